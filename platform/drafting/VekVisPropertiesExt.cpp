/*
 * Keeps a value set for each property type that was set and answers defaults for the rest.
 * SetProperties updates the map, then registers a VisPropertiesRecord holding the states before
 * and after; undo and redo come back through Restore, which writes the map without recording
 * again.
 */
#include "VekVisPropertiesExt.h"

#include "VekAssert.h"
#include "VekSpecModification.h"
#include "VekSpecObjServices.h"
#include "VekSpecTransaction.h"
#include "VekWeakRef.h"

// A data extension, since values_ has to last with its feature between calls.
VEK_DEFINE_CLASS(VekVisPropertiesExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "VekSpecFeature",
                 "VekDrafting")
VEK_DEFINE_FROM_UNKNOWN(VekVisPropertiesExt, VekImplements, VekIVisProperties)

namespace {

bool KnownType(int type) {
    return type == VekVisPropertiesValues::TypeShow || type == VekVisPropertiesValues::TypeColor ||
           type == VekVisPropertiesValues::TypeLine;
}

// Copies the fields that belong to one property type.
void CopyFields(const VekVisPropertiesValues& from, VekVisPropertiesValues& to, int type) {
    switch (type) {
        case VekVisPropertiesValues::TypeShow:
            to.shown = from.shown;
            to.pickable = from.pickable;
            break;
        case VekVisPropertiesValues::TypeColor:
            to.red = from.red;
            to.green = from.green;
            to.blue = from.blue;
            to.opacity = from.opacity;
            break;
        // Stands for TypeLine, as both callers check KnownType first. A type added there needs its
        // own case here, or it would copy the line fields.
        default:
            to.lineType = from.lineType;
            to.thickness = from.thickness;
            break;
    }
}

bool InRange(int colour) { return colour >= 0 && colour <= 255; }

// One change of one property type of one feature.
class VisPropertiesRecord : public VekSpecModification {
public:
    VisPropertiesRecord(VekBaseUnknown* feature, int type, bool hadBefore, const VekVisPropertiesValues& before,
                        const VekVisPropertiesValues& after)
        : feature_(feature), type_(type), hadBefore_(hadBefore), before_(before), after_(after) {}
    void UndoModification() override { Apply(hadBefore_, before_); }
    void RedoModification() override { Apply(true, after_); }

private:
    void Apply(bool present, const VekVisPropertiesValues& values) {
        VekBaseUnknown_var feature = feature_.Get();
        if (VekVisPropertiesExt* ext = VekVisPropertiesExt::FromUnknown(feature.get()))
            ext->Restore(type_, present, values);
    }
    // Weak, so a record kept for undo does not hold the feature alive.
    VekBaseUnknown_WR feature_;
    int type_;
    bool hadBefore_;
    VekVisPropertiesValues before_;
    VekVisPropertiesValues after_;
};

}  // namespace

HRESULT VekVisPropertiesExt::GetProperties(VekVisPropertiesValues& values, int type, int first, int second, int third) {
    VEK_ENSURE_INT(KnownType(type), type, "Unknown visualization property type", E_INVALIDARG);
    VEK_ENSURE(first == 0 && second == 0 && third == 0, "Only the feature itself has properties", E_INVALIDARG);
    const auto kept = values_.find(type);
    // Looks up without inserting, so reading does not mark a type as set. Fields of other types in
    // values stay as the caller left them.
    CopyFields(kept == values_.end() ? VekVisPropertiesValues() : kept->second, values, type);
    return S_OK;
}

HRESULT VekVisPropertiesExt::SetProperties(const VekVisPropertiesValues& values, int type, int first, int second,
                                           int third) {
    VEK_ENSURE_INT(KnownType(type), type, "Unknown visualization property type", E_INVALIDARG);
    VEK_ENSURE(first == 0 && second == 0 && third == 0, "Only the feature itself has properties", E_INVALIDARG);
    // Checked whatever the type: a show change carrying red = 300 is refused too.
    VEK_ENSURE(InRange(values.red) && InRange(values.green) && InRange(values.blue) && InRange(values.opacity),
               "Colour out of range", E_INVALIDARG);
    const auto kept = values_.find(type);
    const bool had = kept != values_.end();
    // Copied before the map entry is overwritten below, since kept refers to that entry.
    const VekVisPropertiesValues before = had ? kept->second : VekVisPropertiesValues();
    VekVisPropertiesValues after;
    CopyFields(values, after, type);
    // The had test matters for a first set equal to the defaults: thickness 1 and line type 1 are
    // stored and recorded, while repeating them returns here without a record.
    if (had && before == after) return S_OK;
    values_[type] = after;
    // With no current transaction the new value still stands, but nothing is recorded to undo it.
    if (VekSpecTransaction* transaction = VekSpecObjServices::GetCurrentTransaction(GetOwner())) {
        VekVar<VekSpecModification> record =
            VekVar<VekSpecModification>::Adopt(new VisPropertiesRecord(GetOwner(), type, had, before, after));
        (void)transaction->Register(record.get());
    }
    return S_OK;
}

// Erasing, rather than storing defaults, returns the type to unset, so a later SetProperties again
// finds had false.
void VekVisPropertiesExt::Restore(int type, bool present, const VekVisPropertiesValues& values) {
    if (present)
        values_[type] = values;
    else
        values_.erase(type);
}
