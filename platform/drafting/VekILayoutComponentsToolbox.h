// Host interface of the layout components toolbox object, the object the host creates by name to give a part its
// layout or to find it; the host reaches the layout library through it without knowing the library's classes.
//   CreateLayoutMox(part, name, iid, out)   creates the layout of the part and hands out its root asked for iid
//   GetLayoutMox(part, iid, out)            hands out the root of the part's layout asked for iid
// The out object carries a reference for the caller.
#pragma once
#include "VekBaseUnknown.h"
#include "VekString.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekILayoutComponentsToolbox = VekIID::Parse("{4B2A69D9-3C9D-45AB-93E6-8DCCF2CE3361}");

class VekILayoutComponentsToolbox : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekILayoutComponentsToolbox)
public:
    virtual HRESULT CreateLayoutMox(VekBaseUnknown* part, const VekUnicodeString& name, const VekIID& iid,
                                    VekBaseUnknown** out) = 0;
    virtual HRESULT GetLayoutMox(VekBaseUnknown* part, const VekIID& iid, VekBaseUnknown** out) = 0;
};
VEK_DECLARE_HANDLE(VekILayoutComponentsToolbox);
