// Host interface of a listener of a view's positioning links: told with the view's implementation object.
#pragma once
#include "VekBaseUnknown.h"
#include "VekMetaClass.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDbiLinkViewObserver = VekIID::Parse("{2C06AED3-9B70-42E7-894F-491B842AF32E}");

class VekIDbiLinkViewObserver : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDbiLinkViewObserver)
public:
    virtual HRESULT OnLinkViewModified(VekBaseUnknown* view) = 0;
};
VEK_DECLARE_HANDLE(VekIDbiLinkViewObserver);
