// A drafting standard ("DftStandard" feature): name "StandardName", formats "FormatNames" (names separated by
// ';'), integer parameters "IntParameters" ("name=value" separated by ';'); every write is recorded.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIDftStandard.h"

class VekDftStandardExt : public VekImplements<VekExtension, VekIDftStandard> {
    VEK_DECLARE_CLASS(VekDftStandardExt)
public:
    VekDftStandardExt() = default;
    VekUnicodeString GetName() override;
    HRESULT GetIntegerParameter(const char* name, int& value) override;
    HRESULT SetIntegerParameter(const char* name, int value) override;
    HRESULT GetFormatNames(std::vector<std::string>& names) override;
    HRESULT SetFormatNames(const std::vector<std::string>& names) override;

protected:
    ~VekDftStandardExt() override = default;
};
