// Stand-in for the profile owner of layout views (VekIMoxProfileOwner on "ViewMox") until the view's profile factory
// answers it: it lists, from the document as it stands, the profiles, planes and axes made on the subsets under the
// view (the features pointing at each subset that answer VekIMoxProfileAccess, VekIMoxPlaneAccess or
// VekIMoxAxisAccess), subset by subset, one profile per subset. It is registered with a precondition, so that the
// profile factory's own entry, once the library has one, is taken first and not refused at load. The tests and the
// demo use it.
#pragma once

namespace profile_owner_standin {

// Registers the stand-in, once per process.
void Register();
// When set, every listing fails with E_FAIL (and lists nothing).
void FailListing(bool fail);

}  // namespace profile_owner_standin
