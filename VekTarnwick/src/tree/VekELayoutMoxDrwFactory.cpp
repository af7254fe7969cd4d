/*
 * Gives a layout root a VekIDrwFactory whose operations all end in a refusal, without looking at
 * their arguments. CreateSheet reports its own message and returns E_NOTIMPL by itself; the others
 * return what the shared VekNotImplemented helper gives, so a change to that helper changes them
 * together but not CreateSheet. No method keeps state or calls another, so they can be called in
 * any order and repeated with the same result.
 */
#include "VekELayoutMoxDrwFactory.h"

#include "VekAssert.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

// Binds the factory to the layout type alone. Sheet and view types are not named here, so this
// registration gives them no such factory.
VEK_DEFINE_LAYOUT_CLASS(VekELayoutMoxDrwFactory, VekMetaClass::KindDataExtension, VekIDrwFactory::MetaObject(),
                        VekTypeName::LayoutMox)

HRESULT VekELayoutMoxDrwFactory::CreateDrwDressUp(const VekIID&, void**) { return VekNotImplemented(); }
// The odd one out: its message names both the interface and the object type, so a refused sheet
// can be told apart in the log.
HRESULT VekELayoutMoxDrwFactory::CreateSheet(const VekIID&, void**) {
    VEK_ASSERT_MSG("VekIDrwFactory::CreateSheet on layoutmox Not Implemented");
    // The code is spelled out because this method does not go through VekNotImplemented. Keep the
    // two in step, so that callers see one answer for the whole interface.
    return E_NOTIMPL;
}
HRESULT VekELayoutMoxDrwFactory::CreateViewName(const VekIID&, void**) { return VekNotImplemented(); }
// The parent handle is not tested, so a null parent and a valid one get the same refusal.
HRESULT VekELayoutMoxDrwFactory::CreateView(VekBaseUnknown_var, const VekIID&, void**) { return VekNotImplemented(); }
HRESULT VekELayoutMoxDrwFactory::CreateViewMakeUp(VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateDetailSheet(const VekIID&, void**) { return VekNotImplemented(); }
// The output pointer is unnamed and cannot be written: a caller's variable keeps the value it had
// before the call. Callers must test the HRESULT, or set the variable to null first.
HRESULT VekELayoutMoxDrwFactory::CreateText(VekBaseUnknown_var, const VekUnicodeString&, const VekIID&, void**) {
    return VekNotImplemented();
}
// The two coordinates are ignored, so no range or unit applies to them here.
HRESULT VekELayoutMoxDrwFactory::CreateTextWithLeader(VekBaseUnknown_var, const VekUnicodeString&, double, double,
                                                      const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateLeader(VekBaseUnknown_var, double, double, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateArrow(VekBaseUnknown_var, double, double, double, double, const VekIID&,
                                             void**) {
    return VekNotImplemented();
}
// Dimensions between two elements take two handles. Neither is read, so passing the same element
// twice is not detected.
HRESULT VekELayoutMoxDrwFactory::CreateLinearDimension(VekBaseUnknown_var, VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateAngularDimension(VekBaseUnknown_var, VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateRadiusDimension(VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateDiameterDimension(VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateChamferDimension(VekBaseUnknown_var, VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateCoordinateDimension(VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
// The list is not walked: an empty list gets the same answer as a full one.
HRESULT VekELayoutMoxDrwFactory::CreateCumulatedDimension(VekListValVekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateStackedDimension(VekListValVekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateDimensionSystem(VekListValVekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateCallout(VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateSectionCallout(VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateDetailCallout(VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateAuxiliaryCallout(VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
// Annotations follow the same pattern as dimensions: nothing is added to the parent, so there is
// nothing to undo after a refusal.
HRESULT VekELayoutMoxDrwFactory::CreateBalloon(VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateDatumFeature(VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateDatumTarget(VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateGeometricTolerance(VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateRoughnessSymbol(VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateWeldingSymbol(VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
// One parent is enough for a centre line, while CreateAxisLine below takes two elements.
HRESULT VekELayoutMoxDrwFactory::CreateCenterLine(VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateAxisLine(VekBaseUnknown_var, VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateThreadRepresentation(VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateAreaFill(VekListValVekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
// The two counts are not checked: 0 by 0 is refused exactly like 3 by 4.
HRESULT VekELayoutMoxDrwFactory::CreateTable(VekBaseUnknown_var, int, int, const VekIID&, void**) {
    return VekNotImplemented();
}
// The string is not opened as a file or looked up, so a wrong name gives no separate error.
HRESULT VekELayoutMoxDrwFactory::CreatePicture(VekBaseUnknown_var, const VekUnicodeString&, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateOleSite(VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateTitleBlock(VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
HRESULT VekELayoutMoxDrwFactory::CreateFrame(VekBaseUnknown_var, const VekIID&, void**) { return VekNotImplemented(); }
// To support an operation, name its parameters and replace its body here; the registration and the
// other methods need no change.
HRESULT VekELayoutMoxDrwFactory::CreateDitto(VekBaseUnknown_var, VekBaseUnknown_var, const VekIID&, void**) {
    return VekNotImplemented();
}
