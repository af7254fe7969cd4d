// Display editor of a reference-line grid; implemented outside the library and only handed on as a handle.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIDibBansenDisplayEditor;

class VEK_EXPORT VekIDibBansenDisplayEditor : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDibBansenDisplayEditor)
public:
    // Its methods belong to the implementation outside the library; the library only passes the handle on.
};

VEK_DECLARE_HANDLE(VekIDibBansenDisplayEditor);
