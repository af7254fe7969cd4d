// Host interface of the observable of a view's positioning links: listeners answer VekIDbiLinkViewObserver.
#pragma once
#include "VekBaseUnknown.h"
#include "VekMetaClass.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDbiLinkViewObservable = VekIID::Parse("{6C852AE5-AF3C-4C91-94F2-058B207A9520}");

class VekIDbiLinkViewObservable : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDbiLinkViewObservable)
public:
    virtual HRESULT AddLinkViewObserver(VekBaseUnknown* observer) = 0;
    virtual HRESULT RemoveLinkViewObserver(VekBaseUnknown* observer) = 0;
};
VEK_DECLARE_HANDLE(VekIDbiLinkViewObservable);
