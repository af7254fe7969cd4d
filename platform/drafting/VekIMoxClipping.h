// 2D clipping of a view, section or section sub-view: a circle, a polygon and a rectangle, each defined or not, the
// clip mode that picks one of them (refused when that shape is not defined on the object), the display of the clip
// profile, and the back and front clip depths with their active flags. Is*Defined answer through the flag. Clip
// modes: 0 none, 1 circle, 2 polygon, 3 rectangle.
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekMathPoint2D.h"
#include "VekMoxClipProfileVP.h"
#include "VekVar.h"

using VekListValVekMathPoint2D = VekListVal<VekMathPoint2D>;

inline constexpr VekIID IID_VekIMoxClipping = VekIID::Parse("{042E8F0F-3081-49E4-A310-D863F482444E}");

class VekIMoxClipping : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxClipping)
public:
    virtual HRESULT IsClipCircleDefined(bool& defined) = 0;
    virtual HRESULT GetClipCircle(VekMathPoint2D& center, double& radius) = 0;
    virtual HRESULT SetClipCircle(const VekMathPoint2D& center, double radius) = 0;
    virtual HRESULT IsClipPolygonDefined(bool& defined) = 0;
    virtual HRESULT GetClipPolygon(VekListValVekMathPoint2D& points) = 0;
    virtual HRESULT SetClipPolygon(const VekListValVekMathPoint2D& points) = 0;
    virtual HRESULT IsClipRectangleDefined(bool& defined) = 0;
    virtual HRESULT GetClipRectangle(double& xmin, double& xmax, double& ymin, double& ymax) = 0;
    virtual HRESULT SetClipRectangle(double xmin, double xmax, double ymin, double ymax) = 0;
    virtual HRESULT GetClipMode(int& mode) = 0;
    virtual HRESULT SetClipMode(int mode) = 0;
    virtual HRESULT GetClipProfileVP(VekMoxClipProfileVP& properties) = 0;
    virtual HRESULT SetClipProfileVP(const VekMoxClipProfileVP& properties) = 0;
    virtual HRESULT IsBackClipDepthDefined(bool& defined) = 0;
    virtual HRESULT GetBackClipDepth(double& depth) = 0;
    virtual HRESULT SetBackClipDepth(double depth) = 0;
    virtual HRESULT IsBackClipActive(bool& active) = 0;
    virtual HRESULT SetBackClipActive(bool active) = 0;
    virtual HRESULT IsFrontClipDepthDefined(bool& defined) = 0;
    virtual HRESULT GetFrontClipDepth(double& depth) = 0;
    virtual HRESULT SetFrontClipDepth(double depth) = 0;
    virtual HRESULT IsFrontClipActive(bool& active) = 0;
    virtual HRESULT SetFrontClipActive(bool active) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxClipping);
