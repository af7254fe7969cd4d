// The callout drawing of a layout view of type 7, 9, 10 or 16: how the host draws the view's callout in other
// views (the two profile points of an auxiliary view, or the plane of the view's sketch), the parameter holding
// its text, and the observables whose changes move it.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIDrwCalloutSpec.h"

class VEK_TESTED_INTERNAL VekEMoxViewCalloutSpec : public VekImplements<VekExtension, VekIDrwCalloutSpec> {
    VEK_DECLARE_CLASS(VekEMoxViewCalloutSpec)
public:
    // True when the view carries an auxiliary profile.
    bool IsCalloutAuthorized() override;
    // S_OK and a new definition; E_INVALIDARG for a null out pointer, E_UNEXPECTED when none can be built (the out
    // pointer is left as it was).
    HRESULT GetCalloutDefinition(CalloutDefinition** definition) override;
    // S_OK and the view name's "Ident" parameter; E_UNEXPECTED (out cleared) when a piece is missing.
    HRESULT GetCalloutText(VekBaseUnknown_var& text) override;
    // The listener joins the view's plane observable, then the sheet's views observable; a refusal of the second
    // takes it out of the first again. E_UNEXPECTED on any missing piece or answer other than S_OK.
    HRESULT AddCalloutListener(VekBaseUnknown* listener) override;
    // The listener leaves the sheet's views observable, then the view's plane observable.
    HRESULT RemoveCalloutListener(VekBaseUnknown* listener) override;

protected:
    VekEMoxViewCalloutSpec() = default;
    ~VekEMoxViewCalloutSpec() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};

// The precondition of the extension's entry: 1 for a view of type 7, 9, 10 or 16, 0 otherwise and for null.
extern "C" VEK_EXPORT int ViewMoxPreCondForVekIDrwCalloutSpec(VekBaseUnknown* object);
