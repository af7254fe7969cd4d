// The view sets of a sheet: creates them, finds the set of a view and lists them.
#pragma once
#include "VekLayoutInterface.h"

// Kept inside the library: the identifier and the meta-class are not offered, the handle cast is.
extern const VekIID IID_VekIViewSetManager;

class VekIViewSetManager : public VekBaseUnknown {
public:
    VEK_EXPORT static const VekIID& ClassId();
    VEK_EXPORT static const char* ClassName();
    static const VekMetaClass* MetaObject();

    // The out object is the set asked for iid; the caller owns that reference.
    virtual HRESULT CreateViewSet(const VekIID& iid, void** viewSet) = 0;
    virtual HRESULT CreateViewSetForView(VekBaseUnknown* view, const VekIID& iid, void** viewSet) = 0;
    virtual HRESULT GetViewSetOfView(VekBaseUnknown* view, const VekIID& iid, void** viewSet) = 0;
    virtual HRESULT GetViewSets(VekListValVekISpecObject_var& viewSets) = 0;
};

VEK_DECLARE_HANDLE(VekIViewSetManager);
