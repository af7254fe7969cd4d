// Interface of a capture's observers of its hidden objects (VekIMoxCaptureObserver), held weakly.
//   AddCaptureObserver(observer)      S_OK, also when it is already listed; E_INVALIDARG for null (logged)
//   RemoveCaptureObserver(observer)   S_OK, or S_FALSE when it was not listed
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxCaptureObservable = VekIID::Parse("{6A1E3C58-B27D-4F94-8C05-D93F1A6E2B47}");

class VekIMoxCaptureObservable : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxCaptureObservable)
public:
    virtual HRESULT AddCaptureObserver(VekBaseUnknown* observer) = 0;
    virtual HRESULT RemoveCaptureObserver(VekBaseUnknown* observer) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxCaptureObservable);
