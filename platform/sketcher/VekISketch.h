// Interface of a sketch: a planar feature holding 2D elements, placed in 3D by its axis (an origin and two
// directions) and attached to a planar support feature.
//   GetAxisData(o, d1, d2)       three coordinates each; the values written last, exactly
//   SetAxisData(o, d1, d2)       E_INVALIDARG (nothing written) for null pointers, non-finite values, null or
//                                parallel directions; recorded in the current transaction
//   GetPlanarSupport(out)        the aggregated "SketchSupport" child; S_FALSE and null when there is none
//   Isolate(elements)            the imported elements among them lose their link to 3D
//   ListComponents(out)          the 2D elements of the sketch, in creation order
// Operations the stand-in does not model answer E_NOTIMPL and log "Not Implemented".
#pragma once
#include "VekBaseUnknown.h"
#include "VekISpecObject.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekISketch = VekIID::Parse("{8E4A6C10-3B5D-4F21-9A73-5D1E2F3A4B01}");

class VekISketch : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekISketch)
public:
    virtual HRESULT OpenEdition() = 0;
    virtual HRESULT SaveEdition() = 0;
    virtual HRESULT CloseEdition() = 0;
    virtual HRESULT GetEditionState(int& state) = 0;
    virtual HRESULT ListGroups(VekListValVekBaseUnknown_var& groups) = 0;
    virtual HRESULT Evaluate() = 0;
    virtual HRESULT Transform(const double* coefficients) = 0;
    virtual HRESULT IsEmpty(bool& empty) = 0;
    virtual HRESULT GetAxisData(double* origin, double* firstDirection, double* secondDirection) = 0;
    virtual HRESULT SetAxisData(const double* origin, const double* firstDirection, const double* secondDirection) = 0;
    virtual HRESULT GetPlanarSupport(VekISpecObject_var& support) = 0;
    virtual HRESULT AttachToPlane(VekBaseUnknown* plane) = 0;
    virtual HRESULT GetCenterLine(VekBaseUnknown_var& line) = 0;
    virtual HRESULT GetAbsolute2DAxis(VekBaseUnknown_var& axis) = 0;
    virtual HRESULT GetCurrentAxis(VekBaseUnknown_var& axis) = 0;
    virtual HRESULT Isolate(const VekListValVekBaseUnknown_var& elements) = 0;
    virtual HRESULT GetSupport(VekBaseUnknown_var& support) = 0;
    virtual HRESULT ListComponents(VekListValVekBaseUnknown_var& components) = 0;
    virtual HRESULT GetProfile(VekBaseUnknown_var& profile) = 0;
    virtual HRESULT ResetOrientation() = 0;
    virtual HRESULT GetSolvingStatus(int& status) = 0;
};
VEK_DECLARE_HANDLE(VekISketch);
