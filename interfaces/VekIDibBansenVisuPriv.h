// Visualization of a reference-line grid; implemented outside the library, which forwards requests to it.
#pragma once
#include "VekIDibBansenDisplayEditor.h"
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIDibBansenVisuPriv;

class VEK_EXPORT VekIDibBansenVisuPriv : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDibBansenVisuPriv)
public:
    virtual HRESULT SetDisplayEditor(const VekIDibBansenDisplayEditor_var& editor) = 0;
    virtual HRESULT VisuRequest1() = 0;
    virtual HRESULT VisuRequest2() = 0;
};

VEK_DECLARE_HANDLE(VekIDibBansenVisuPriv);
