// Interface of a container's drawing factory: makes the drafting objects of a drawing, thirty-nine operations.
//   CreateDrwDressUp(iid, out)   a new dress-up feature ("DrwDressUp") in the container, answered for iid
//   CreateViewName(iid, out)     a new view-name feature ("DrwViewName") in the container, answered for iid
//   the others                   sheets, views, annotations, dimensions, callouts, symbols and sheet dress-up are
//                                not modelled on this platform: E_NOTIMPL, "Not Implemented" logged, outputs
//                                untouched (VekDrwFactoryRefusals answers them so)
// A null out pointer answers E_INVALIDARG (logged); the out pointer carries a reference.
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekString.h"
#include "VekVar.h"

// Creation goes through one abstract interface, so a caller depends on interface ids and not on
// the classes of the drafting objects. Each operation takes what the new object is built on first,
// if anything, then the iid wanted on the result, then the address that receives it; success or
// refusal comes back as the HRESULT. Nothing here holds state. The id differs from those of
// VekIGenerSpec, VekIDrwLock and VekIDrwSubscriber only in its final byte, so a declaration copied
// from one of them must change that byte to stay distinct.
inline constexpr VekIID IID_VekIDrwFactory = VekIID::Parse("{9F5B7D20-4C6E-4A32-8B84-6E2F3A4B5C0E}");

// Every operation is pure virtual, so an implementing class stays abstract until it answers them
// all, including those it refuses. Callers reach them by position in the virtual table: inserting
// or reordering operations requires rebuilding callers and implementers together.
class VekIDrwFactory : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDrwFactory)
public:
    // out is untyped, so the compiler cannot check it against iid: the pointer passed must be of
    // the interface type that iid names, or the caller will use the result through the wrong
    // table.
    virtual HRESULT CreateDrwDressUp(const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateSheet(const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateViewName(const VekIID& iid, void** out) = 0;
    // The sheet arrives as a general handle, as views do below, so passing a view here compiles;
    // only a run-time query can tell them apart.
    virtual HRESULT CreateView(VekBaseUnknown_var sheet, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateViewMakeUp(VekBaseUnknown_var view, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateDetailSheet(const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateText(VekBaseUnknown_var view, const VekUnicodeString& text, const VekIID& iid,
                               void** out) = 0;
    virtual HRESULT CreateTextWithLeader(VekBaseUnknown_var view, const VekUnicodeString& text, double x, double y,
                                         const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateLeader(VekBaseUnknown_var annotation, double x, double y, const VekIID& iid, void** out) = 0;
    // Coordinates go point by point: (0, 0) and (10, 5) are passed as 0, 0, 10, 5. Grouping them
    // as 0, 10, 0, 5 also compiles but describes the points (0, 10) and (0, 5).
    virtual HRESULT CreateArrow(VekBaseUnknown_var view, double x1, double y1, double x2, double y2, const VekIID& iid,
                                void** out) = 0;
    virtual HRESULT CreateLinearDimension(VekBaseUnknown_var first, VekBaseUnknown_var second, const VekIID& iid,
                                          void** out) = 0;
    virtual HRESULT CreateAngularDimension(VekBaseUnknown_var first, VekBaseUnknown_var second, const VekIID& iid,
                                           void** out) = 0;
    virtual HRESULT CreateRadiusDimension(VekBaseUnknown_var curve, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateDiameterDimension(VekBaseUnknown_var curve, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateChamferDimension(VekBaseUnknown_var first, VekBaseUnknown_var second, const VekIID& iid,
                                           void** out) = 0;
    virtual HRESULT CreateCoordinateDimension(VekBaseUnknown_var point, const VekIID& iid, void** out) = 0;
    // A list replaces the fixed pair of handles used by the linear dimension, so the signature
    // sets no minimum: an empty list or a single element can reach the implementation.
    virtual HRESULT CreateCumulatedDimension(VekListValVekBaseUnknown_var elements, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateStackedDimension(VekListValVekBaseUnknown_var elements, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateDimensionSystem(VekListValVekBaseUnknown_var dimensions, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateCallout(VekBaseUnknown_var view, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateSectionCallout(VekBaseUnknown_var view, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateDetailCallout(VekBaseUnknown_var view, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateAuxiliaryCallout(VekBaseUnknown_var view, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateBalloon(VekBaseUnknown_var element, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateDatumFeature(VekBaseUnknown_var element, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateDatumTarget(VekBaseUnknown_var element, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateGeometricTolerance(VekBaseUnknown_var element, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateRoughnessSymbol(VekBaseUnknown_var element, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateWeldingSymbol(VekBaseUnknown_var element, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateCenterLine(VekBaseUnknown_var circle, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateAxisLine(VekBaseUnknown_var first, VekBaseUnknown_var second, const VekIID& iid,
                                   void** out) = 0;
    virtual HRESULT CreateThreadRepresentation(VekBaseUnknown_var circle, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateAreaFill(VekListValVekBaseUnknown_var boundary, const VekIID& iid, void** out) = 0;
    // Rows come before columns, and both are plain signed integers: 2, 5 means two rows of five
    // columns, and zero or negative counts can be passed.
    virtual HRESULT CreateTable(VekBaseUnknown_var view, int rows, int columns, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreatePicture(VekBaseUnknown_var view, const VekUnicodeString& path, const VekIID& iid,
                                  void** out) = 0;
    virtual HRESULT CreateOleSite(VekBaseUnknown_var view, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateTitleBlock(VekBaseUnknown_var sheet, const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateFrame(VekBaseUnknown_var sheet, const VekIID& iid, void** out) = 0;
    // Both handles have the same type, so swapping view and detail is not caught at compile time.
    virtual HRESULT CreateDitto(VekBaseUnknown_var view, VekBaseUnknown_var detail, const VekIID& iid, void** out) = 0;
};
VEK_DECLARE_HANDLE(VekIDrwFactory);
