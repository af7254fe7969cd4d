// Stand-ins for what the section subsystems give layout views and profile views, used until those subsystems exist
// (the demo uses them too). Each records its calls in the journal, in order, and can be made to fail:
// - the drawing subscriber of views ("ViewMox") and of profile views ("ProfileView"): a subscription is recorded
//   once ("Subscribe <name>"), a second call answers S_OK and does nothing; a view's subscription also makes it a
//   link-view observer of the view it is positioned on, when both answer those interfaces, until it is
//   unsubscribed;
// - the plane definition and cutting profile of an auxiliary view, answered only by a view whose "AssocManager"
//   holds its profile view: the profile is the profile view's 2D points and line ends in order, on the profile
//   view's plane (none while "GetSectionProfile" fails);
// - the profile view's link to the view it follows ("AssocView", undoable) and its association manager, which
//   refreshes from its sketch and fills an update operation with its profile;
// - the auxiliary update of views, which applies an operation ("Apply <operation> to <name>");
// - an association parameter holding a profile, which fills an update operation with it.
// Failing calls answer E_FAIL: "Subscribe", "UpdateAssocManager", "InitializeSectionUpdateOperation",
// "ApplyUpdateOperation", "ProfileStep"; a failing "GetSectionProfile" answers no profile.
#pragma once
#include <string>
#include <vector>

#include "VekISpecObject.h"
#include "VekMoxSectionProfile.h"
#include "VekVar.h"

namespace view_standin {

// Registers the stand-ins, once per process.
void Register();
// Subscriptions made, by view name, in order; cleared by the caller.
std::vector<std::string>& Subscriptions();
// When set, every subscription fails with E_FAIL.
void FailSubscriptions(bool fail);

// The calls the profile-view stand-ins saw, in order; cleared by the caller.
std::vector<std::string>& Journal();
// Makes the named call of every stand-in fail (E_FAIL) until told otherwise.
void Fail(const std::string& call, bool fail = true);
// Stops every failure, subscriptions' included.
void FailNothing();

// Gives the view a profile view as the views creation toolbox makes one (held in its "AssocManager"), on this plane,
// with a point at each of these 2D positions: the view then answers its plane definition and that profile. The
// profile view; null when the view cannot hold one or a point is refused.
VekISpecObject_var GiveProfileView(VekBaseUnknown* view, const VekMathPlane& plane,
                                   const std::vector<VekMathPoint2D>& points);

// An association parameter of an auxiliary view, holding this profile (a free-standing object).
VekBaseUnknown_var MakeParameter(const VekMoxSectionProfile& profile);

}  // namespace view_standin
