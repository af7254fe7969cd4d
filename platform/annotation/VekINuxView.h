// Interface of a view of the 3D annotation framework (a capture's view of the part), as far as the layout asks it.
//   GetPlane(out)   a new plane (the caller deletes it) with the view's origin and directions; the pointer stays
//                   null when the view holds no valid plane. S_OK either way; E_INVALIDARG for a null pointer
// The layout library builds and registers the meta-class of this interface itself; the platform gives it the same
// name and framework, so that both reach one meta-class.
#pragma once
#include "VekBaseUnknown.h"
#include "VekMathPlane.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekINuxView = VekIID::Parse("{83AC740F-1500-11D4-949B-0004AC96129F}");
inline constexpr const char* VekNuxInterfacesFramework = "VekNuxInterfaces";

class VekINuxView : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekINuxView)
public:
    virtual HRESULT GetPlane(VekMathPlane** plane) = 0;
};
VEK_DECLARE_HANDLE(VekINuxView);
