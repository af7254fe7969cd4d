// A view set (or a section): makes the views that belong to it and lists them.
#pragma once
#include "VekLayoutInterface.h"

// Kept inside the library: the identifier and the meta-class are not offered, the handle cast is.
extern const VekIID IID_VekIViewSet;

class VekIViewSet : public VekBaseUnknown {
public:
    VEK_EXPORT static const VekIID& ClassId();
    VEK_EXPORT static const char* ClassName();
    static const VekMetaClass* MetaObject();

    // The out object of every add is the new view asked for iid; the caller owns that reference.
    virtual HRESULT AddPrimaryView(const VekIID& iid, void** view) = 0;
    // 1: nothing to create, the out object untouched.
    virtual HRESULT AddRelatedView(VekIView* reference, int side, const VekIID& iid, void** view) = 0;
    virtual HRESULT AddCalloutView(VekIView* reference, VekMoxBasicCallout callout, const VekIID& iid, void** view) = 0;
    virtual HRESULT AddViewFromReference(VekIView* reference, const VekIID& iid, void** view) = 0;
    virtual HRESULT GetViewsInSet(VekListValVekISpecObject_var& views) = 0;
};

VEK_DECLARE_HANDLE(VekIViewSet);
