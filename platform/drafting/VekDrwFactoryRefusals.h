// The operations of a drawing factory that make no dress-up or view name, answered as this platform answers what
// it does not model: "Not Implemented" logged, E_NOTIMPL, outputs untouched. Base implements VekIDrwFactory.
#pragma once
#include "VekAssert.h"
#include "VekIDrwFactory.h"

template <class Base>
class VekDrwFactoryRefusals : public Base {
public:
    using Base::Base;

    HRESULT CreateSheet(const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateView(VekBaseUnknown_var, const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateViewMakeUp(VekBaseUnknown_var, const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateDetailSheet(const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateText(VekBaseUnknown_var, const VekUnicodeString&, const VekIID&, void**) override {
        return VekNotImplemented();
    }
    HRESULT CreateTextWithLeader(VekBaseUnknown_var, const VekUnicodeString&, double, double, const VekIID&,
                                 void**) override {
        return VekNotImplemented();
    }
    HRESULT CreateLeader(VekBaseUnknown_var, double, double, const VekIID&, void**) override {
        return VekNotImplemented();
    }
    HRESULT CreateArrow(VekBaseUnknown_var, double, double, double, double, const VekIID&, void**) override {
        return VekNotImplemented();
    }
    HRESULT CreateLinearDimension(VekBaseUnknown_var, VekBaseUnknown_var, const VekIID&, void**) override {
        return VekNotImplemented();
    }
    HRESULT CreateAngularDimension(VekBaseUnknown_var, VekBaseUnknown_var, const VekIID&, void**) override {
        return VekNotImplemented();
    }
    HRESULT CreateRadiusDimension(VekBaseUnknown_var, const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateDiameterDimension(VekBaseUnknown_var, const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateChamferDimension(VekBaseUnknown_var, VekBaseUnknown_var, const VekIID&, void**) override {
        return VekNotImplemented();
    }
    HRESULT CreateCoordinateDimension(VekBaseUnknown_var, const VekIID&, void**) override {
        return VekNotImplemented();
    }
    HRESULT CreateCumulatedDimension(VekListValVekBaseUnknown_var, const VekIID&, void**) override {
        return VekNotImplemented();
    }
    HRESULT CreateStackedDimension(VekListValVekBaseUnknown_var, const VekIID&, void**) override {
        return VekNotImplemented();
    }
    HRESULT CreateDimensionSystem(VekListValVekBaseUnknown_var, const VekIID&, void**) override {
        return VekNotImplemented();
    }
    HRESULT CreateCallout(VekBaseUnknown_var, const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateSectionCallout(VekBaseUnknown_var, const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateDetailCallout(VekBaseUnknown_var, const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateAuxiliaryCallout(VekBaseUnknown_var, const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateBalloon(VekBaseUnknown_var, const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateDatumFeature(VekBaseUnknown_var, const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateDatumTarget(VekBaseUnknown_var, const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateGeometricTolerance(VekBaseUnknown_var, const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateRoughnessSymbol(VekBaseUnknown_var, const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateWeldingSymbol(VekBaseUnknown_var, const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateCenterLine(VekBaseUnknown_var, const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateAxisLine(VekBaseUnknown_var, VekBaseUnknown_var, const VekIID&, void**) override {
        return VekNotImplemented();
    }
    HRESULT CreateThreadRepresentation(VekBaseUnknown_var, const VekIID&, void**) override {
        return VekNotImplemented();
    }
    HRESULT CreateAreaFill(VekListValVekBaseUnknown_var, const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateTable(VekBaseUnknown_var, int, int, const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreatePicture(VekBaseUnknown_var, const VekUnicodeString&, const VekIID&, void**) override {
        return VekNotImplemented();
    }
    HRESULT CreateOleSite(VekBaseUnknown_var, const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateTitleBlock(VekBaseUnknown_var, const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateFrame(VekBaseUnknown_var, const VekIID&, void**) override { return VekNotImplemented(); }
    HRESULT CreateDitto(VekBaseUnknown_var, VekBaseUnknown_var, const VekIID&, void**) override {
        return VekNotImplemented();
    }

protected:
    ~VekDrwFactoryRefusals() override = default;
};
