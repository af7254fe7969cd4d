// A sheet format ("DftFormat" feature): its name is the attribute "FormatName".
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIDftFormat.h"

class VekDftFormatExt : public VekImplements<VekExtension, VekIDftFormat> {
    VEK_DECLARE_CLASS(VekDftFormatExt)
public:
    VekDftFormatExt() = default;
    HRESULT GetName(VekUnicodeString& name) override;

protected:
    ~VekDftFormatExt() override = default;
};
