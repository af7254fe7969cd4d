// Collects, for the export toolbox's walk over a feature's attributes, the objects the feature points to that an
// export or a collaborative share must leave out: features of the same document that lie outside the feature's
// logical location. Visit reads one attribute value (type code 11, 23 or 24 at a position; 0 for a single value),
// keeps an external link (24) only into the feature's own document, and appends the object when its location
// differs. A location test that fails is a failed visit (E_FAIL), nothing appended; missing arguments or list:
// E_UNEXPECTED.
#pragma once
#include "VekExport.h"
#include "VekISpecAttrAccess.h"
#include "VekList.h"
#include "VekStatus.h"

class VEK_TESTED_INTERNAL VekMoxPDFIgnoredObjectVisitor {
public:
    // The list is the caller's; it must outlive the visitor.
    explicit VekMoxPDFIgnoredObjectVisitor(VekListValVekBaseUnknown_var* targets) : targets_(targets) {}
    virtual ~VekMoxPDFIgnoredObjectVisitor() = default;
    VekMoxPDFIgnoredObjectVisitor(const VekMoxPDFIgnoredObjectVisitor&) = delete;
    VekMoxPDFIgnoredObjectVisitor& operator=(const VekMoxPDFIgnoredObjectVisitor&) = delete;

    virtual HRESULT Visit(VekBaseUnknown* feature, VekISpecAttrAccess* access, VekISpecAttrKey* key, int type,
                          int position);

private:
    VekListValVekBaseUnknown_var* targets_;
};
