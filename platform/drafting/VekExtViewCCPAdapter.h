// The host's clipboard protocol of a drafting view (late type "View" and below), on the feature's default: a view
// travels with its make-up and lands, with it, on the sheet it is pasted onto.
//   BoundaryExtract   the view and what it aggregates, its make-up, then the ExtractViewBoundary hook; answers
//                     the hook's answer
//   BoundaryRemove    the view and its make-up; 1
//   Create            only when AcceptsFormat(view, format) answers 1; otherwise no copy (0)
//   Update            outside a clipboard, a copy that is on no sheet yet is put on the target sheet with its
//                     make-up (a single target that is a sheet, or a view of one), its 2D elements are announced to
//                     its sketch's application; a copy that can land nowhere is deleted with its make-up (logged
//                     "A pasted view lands on no sheet") and the answer is 0
// Hooks: ExtractViewBoundary (objects, already, format) and AcceptsFormat (object, format), 1 by default.
#pragma once
#include "ObjectCCP_SPEC.h"
#include "VekClass.h"

class VekExtViewCCPAdapter : public ObjectCCP_SPEC {
    VEK_DECLARE_CLASS(VekExtViewCCPAdapter)
public:
    VekExtViewCCPAdapter() = default;

    int BoundaryExtract(VekListValVekBaseUnknown_var& objects, const VekListValVekBaseUnknown_var* already,
                        const VekFormat* format) override;
    int Create(VekBaseUnknown* container, const VekFormat* format, VekBaseUnknown_var& copy) override;
    int Update(VekBaseUnknown_Associations& associations, const VekFormat* format,
               VekListValVekBaseUnknown_var* targets) override;
    // The view and its make-up: a make-up left behind would place nothing.
    int BoundaryRemove(VekListValVekBaseUnknown_var& objects, const VekListValVekBaseUnknown_var* already,
                       const VekFormat* format) override;

    virtual int ExtractViewBoundary(VekListValVekBaseUnknown_var& objects, const VekListValVekBaseUnknown_var* already,
                                    const VekFormat* format);
    virtual int AcceptsFormat(VekBaseUnknown* object, const VekFormat* format);

protected:
    ~VekExtViewCCPAdapter() override = default;
};
