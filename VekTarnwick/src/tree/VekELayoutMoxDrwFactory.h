// The drawing factory of a layout root: refused as a whole, since sheets and views of a layout are made only by
// the layout's own toolboxes. Every operation logs its refusal, writes no output and answers E_NOTIMPL.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIDrwFactory.h"
#include "VekList.h"
#include "VekString.h"

// Holds no data of its own. Each method is marked override, so a signature that drifts from
// VekIDrwFactory stops the build instead of quietly adding an unrelated overload.
class VEK_TESTED_INTERNAL VekELayoutMoxDrwFactory : public VekImplements<VekExtension, VekIDrwFactory> {
    VEK_DECLARE_CLASS(VekELayoutMoxDrwFactory)
public:
    // Shared shape of all the operations: the identifier says which interface the caller wants,
    // and the void** is where the new object would be returned. Both stay unnamed because no body
    // uses them.
    HRESULT CreateDrwDressUp(const VekIID&, void**) override;
    // Declared like its neighbours, but its body reports a message of its own.
    HRESULT CreateSheet(const VekIID&, void**) override;
    HRESULT CreateViewName(const VekIID&, void**) override;
    // The parent is a handle passed by value, so the call works on its own copy of the handle and
    // cannot redirect the caller's.
    HRESULT CreateView(VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateViewMakeUp(VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateDetailSheet(const VekIID&, void**) override;
    HRESULT CreateText(VekBaseUnknown_var, const VekUnicodeString&, const VekIID&, void**) override;
    // The two doubles are bare numbers with no names to tell them apart, so their order must be
    // taken from VekIDrwFactory.
    HRESULT CreateTextWithLeader(VekBaseUnknown_var, const VekUnicodeString&, double, double, const VekIID&,
                                 void**) override;
    HRESULT CreateLeader(VekBaseUnknown_var, double, double, const VekIID&, void**) override;
    // Four doubles in a row convert silently into one another: swapping two of them still
    // compiles.
    HRESULT CreateArrow(VekBaseUnknown_var, double, double, double, double, const VekIID&, void**) override;
    // Linear, angular and chamfer dimensions take two elements; radius, diameter and coordinate
    // dimensions take one.
    HRESULT CreateLinearDimension(VekBaseUnknown_var, VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateAngularDimension(VekBaseUnknown_var, VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateRadiusDimension(VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateDiameterDimension(VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateChamferDimension(VekBaseUnknown_var, VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateCoordinateDimension(VekBaseUnknown_var, const VekIID&, void**) override;
    // This and the next two take a list instead of single handles, for a dimension built on a
    // variable number of elements.
    HRESULT CreateCumulatedDimension(VekListValVekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateStackedDimension(VekListValVekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateDimensionSystem(VekListValVekBaseUnknown_var, const VekIID&, void**) override;
    // Callouts take a single parent handle, with no position or text in the signature.
    HRESULT CreateCallout(VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateSectionCallout(VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateDetailCallout(VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateAuxiliaryCallout(VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateBalloon(VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateDatumFeature(VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateDatumTarget(VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateGeometricTolerance(VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateRoughnessSymbol(VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateWeldingSymbol(VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateCenterLine(VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateAxisLine(VekBaseUnknown_var, VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateThreadRepresentation(VekBaseUnknown_var, const VekIID&, void**) override;
    // Takes a list, unlike the drawing aids above it, which take one or two handles.
    HRESULT CreateAreaFill(VekListValVekBaseUnknown_var, const VekIID&, void**) override;
    // The two ints have the same type, so exchanging them is not caught by the compiler.
    HRESULT CreateTable(VekBaseUnknown_var, int, int, const VekIID&, void**) override;
    // The string is passed by const reference, so it is neither copied for the call nor changed by
    // it.
    HRESULT CreatePicture(VekBaseUnknown_var, const VekUnicodeString&, const VekIID&, void**) override;
    HRESULT CreateOleSite(VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateTitleBlock(VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateFrame(VekBaseUnknown_var, const VekIID&, void**) override;
    HRESULT CreateDitto(VekBaseUnknown_var, VekBaseUnknown_var, const VekIID&, void**) override;

protected:
    // Protected, so outside code can neither put a factory on the stack nor delete one directly.
    // Its lifetime has to go through the means the base classes offer.
    ~VekELayoutMoxDrwFactory() override = default;
};
