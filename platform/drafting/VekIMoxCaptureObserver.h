// Interface of an observer of a 3D annotation capture's hidden objects.
//   OnHiddenObjectsChanged(capture, hidden)   the capture now hides exactly the objects of the list
//   OnObjectHidden(capture, object)           the capture hides one more object
#pragma once
#include "VekBaseUnknown.h"
#include "VekIUnknownList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxCaptureObserver = VekIID::Parse("{9D2E4B71-0A3C-4F58-86B9-C14E7F2A3D05}");

class VekIMoxCaptureObserver : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxCaptureObserver)
public:
    virtual void OnHiddenObjectsChanged(VekBaseUnknown* capture, VekIUnknownList* hidden) = 0;
    virtual void OnObjectHidden(VekBaseUnknown* capture, VekBaseUnknown* object) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxCaptureObserver);
