// The host's data version of a drafting feature (VekIDftVersion), and the reads and writes of a version attribute
// that the version adapters share. By default the version lives in the integer attribute DefaultVersionAttr
// ("DrwDataVersion", declared by the host's view type); library extensions override GetVersion.
//   GetVersion(out)                the default attribute, as ReadVersionAttr reads it
//   ReadVersionAttr(f, name, out)  out = the integer at position 0, S_OK; a feature whose type does not declare the
//                                  attribute (or an empty name), or whose attribute holds no value, keeps data
//                                  written before it had a version: out = 0, S_FALSE. A feature without attribute
//                                  access: out = 0, E_UNEXPECTED, logged
//   WriteVersionAttr(f, name, v)   writes v at position 0 (recorded like any write); a feature without attribute
//                                  access (E_UNEXPECTED), without the attribute (E_FAIL) or refusing the write
//                                  (the write's answer) is logged
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIDftVersion.h"

class VekDftVersionAdapter : public VekImplements<VekExtension, VekIDftVersion> {
    VEK_DECLARE_CLASS(VekDftVersionAdapter)
public:
    static constexpr const char* DefaultVersionAttr = "DrwDataVersion";

    HRESULT GetVersion(int& version) override;

    static HRESULT ReadVersionAttr(VekBaseUnknown* feature, const char* name, int& version);
    static HRESULT WriteVersionAttr(VekBaseUnknown* feature, const char* name, int version);

    VekDftVersionAdapter() = default;

protected:
    ~VekDftVersionAdapter() override = default;
};
