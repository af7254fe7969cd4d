// Properties of the reference-line grid of a view or section, in the grid's own order. On an owner without grid
// the getters answer S_FALSE and the setters create the grid. Get2DBox answers S_FALSE when no box is set.
#pragma once
#include "VekBaseUnknown.h"
#include "VekMathPoint2D.h"
#include "VekString.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDibBansenProperties = VekIID::Parse("{ABE0B332-B46E-4C86-B249-C743967A80AC}");

class VekIDibBansenProperties : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDibBansenProperties)
public:
    virtual HRESULT SetHLabelPosition(int position) = 0;
    virtual HRESULT GetHLabelPosition(int& position) = 0;
    virtual HRESULT SetVLabelPosition(int position) = 0;
    virtual HRESULT GetVLabelPosition(int& position) = 0;
    virtual HRESULT SetLabelFontName(const VekUnicodeString& name) = 0;
    virtual HRESULT GetLabelFontName(VekUnicodeString& name) = 0;
    virtual HRESULT SetLabelHeight(double height) = 0;
    virtual HRESULT GetLabelHeight(double& height) = 0;
    virtual HRESULT Set2DBoxAutoMode(bool automatic) = 0;
    virtual HRESULT Get2DBoxAutoMode(bool& automatic) = 0;
    virtual HRESULT Set2DBox(const VekMathPoint2D& low, const VekMathPoint2D& high) = 0;
    virtual HRESULT Unset2DBox() = 0;
    virtual HRESULT Get2DBox(VekMathPoint2D& low, VekMathPoint2D& high) = 0;
    virtual HRESULT Set2DBoxOverrun(int overrun) = 0;
    virtual HRESULT Get2DBoxOverrun(int& overrun) = 0;
};
VEK_DECLARE_HANDLE(VekIDibBansenProperties);
