// The host's reordering of a sheet's views and sections (VekIDftReorderViews). The children in tree order are the
// sheet's views and sections (VekIDftSheetViews::GetViewsAndSections of the sheet, so library sheets give theirs).
//   ReorderViewsAndSections(objects, target, flag, out)   appends the children in the order the move gives: the
//       objects, in the order given, before (flag 0) or after (flag 1) the target, or last when the target is
//       null. An object or target that is no child, an object given twice, a target among the objects or another
//       flag: E_INVALIDARG, logged "Objects to move are not sheet children", nothing appended
//   GetReorderedViews                                     by default that same order
//   ReorderObjects(objects, target, flag)                 the views GetReorderedViews gives (the library's when it
//                                                         overrides it) go to the sheet's VekISheet::ReorderViews
//   ValidateObjectsOrder(objects)                         the objects hold each child once, and the views they
//                                                         give in that order pass the sheet's ValidateViewOrder
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIDftReorderViews.h"

class VekDftReorderViewsAdapter : public VekImplements<VekExtension, VekIDftReorderViews> {
    VEK_DECLARE_CLASS(VekDftReorderViewsAdapter)
public:
    HRESULT ValidateObjectsOrder(const VekListValVekISpecObject_var& objects) override;
    HRESULT ReorderObjects(const VekListValVekISpecObject_var& objects, const VekBaseUnknown_var& target,
                           unsigned char flag) override;
    HRESULT GetSpecsTreeOrderedChildren(VekListValVekISpecObject_var& children) override;
    HRESULT GetReorderedViews(const VekListValVekISpecObject_var& objects, const VekBaseUnknown_var& target,
                              unsigned char flag, VekListValVekISpecObject_var& views) override;

    HRESULT ReorderViewsAndSections(const VekListValVekISpecObject_var& objects, const VekBaseUnknown_var& target,
                                    unsigned char flag, VekListValVekISpecObject_var& ordered);

private:
    // The views GetReorderedViews gives for a move, as implementation objects.
    HRESULT ViewsOf(const VekListValVekISpecObject_var& objects, const VekBaseUnknown_var& target, unsigned char flag,
                    VekListValVekBaseUnknown_var& views);

protected:
    VekDftReorderViewsAdapter() = default;
    ~VekDftReorderViewsAdapter() override = default;
};
