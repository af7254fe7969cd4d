// Interface through which the host learns how to draw a view's callout in other views.
//   IsCalloutAuthorized()          the callout may be edited from the views it is drawn in
//   GetCalloutDefinition(out)      a new definition owned by the caller (E_INVALIDARG for a null out pointer)
//   GetCalloutText(out)            the object holding the callout's text
//   Add/RemoveCalloutListener(l)   the listener follows what moves the callout
#pragma once
#include "VekBaseUnknown.h"
#include "VekCalloutDefinition.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDrwCalloutSpec = VekIID::Parse("{55ABAD0B-A035-413D-8D01-FA4DDB0AD3CC}");

class VekIDrwCalloutSpec : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDrwCalloutSpec)
public:
    virtual bool IsCalloutAuthorized() = 0;
    virtual HRESULT GetCalloutDefinition(CalloutDefinition** definition) = 0;
    virtual HRESULT GetCalloutText(VekBaseUnknown_var& text) = 0;
    virtual HRESULT AddCalloutListener(VekBaseUnknown* listener) = 0;
    virtual HRESULT RemoveCalloutListener(VekBaseUnknown* listener) = 0;
};
VEK_DECLARE_HANDLE(VekIDrwCalloutSpec);
