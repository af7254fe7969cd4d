// Interface of the reordering of a sheet's views and sections from the feature tree: objects are moved
// next to a target object.
//   ValidateObjectsOrder(objects)                      whether an order of the sheet's children can be applied
//   ReorderObjects(objects, target, flag)              applies a move
//   GetSpecsTreeOrderedChildren(out)                   appends the sheet's views and sections in tree order
//   GetReorderedViews(objects, target, flag, out)      appends the order of views that a move gives
// flag 0 places the moved objects before the target, 1 after it.
#pragma once
#include "VekBaseUnknown.h"
#include "VekISpecObject.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDftReorderViews = VekIID::Parse("{E9B120E3-8E81-43BF-A748-5AE9DF3BEB71}");

class VekIDftReorderViews : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDftReorderViews)
public:
    virtual HRESULT ValidateObjectsOrder(const VekListValVekISpecObject_var& objects) = 0;
    virtual HRESULT ReorderObjects(const VekListValVekISpecObject_var& objects, const VekBaseUnknown_var& target,
                                   unsigned char flag) = 0;
    virtual HRESULT GetSpecsTreeOrderedChildren(VekListValVekISpecObject_var& children) = 0;
    virtual HRESULT GetReorderedViews(const VekListValVekISpecObject_var& objects, const VekBaseUnknown_var& target,
                                      unsigned char flag, VekListValVekISpecObject_var& views) = 0;
};
VEK_DECLARE_HANDLE(VekIDftReorderViews);
