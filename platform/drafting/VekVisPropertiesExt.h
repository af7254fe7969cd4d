// The host's visualization properties of a feature ("VekSpecFeature"): the values of each property type that was
// set, kept per feature; a change is recorded in the document's current transaction, so that undo and redo bring
// the values back.
#pragma once
#include <map>

#include "VekClass.h"
#include "VekExtension.h"
#include "VekFromUnknown.h"
#include "VekIVisProperties.h"

inline constexpr VekIID CLSID_VekVisPropertiesExt = VekIID::Parse("{6C1E0B8A-52D4-4F7B-9A31-D08E47B2C6F5}");

class VekVisPropertiesExt : public VekImplements<VekExtension, VekIVisProperties> {
    VEK_DECLARE_CLASS(VekVisPropertiesExt)
    VEK_DECLARE_FROM_UNKNOWN(VekVisPropertiesExt)
public:
    HRESULT GetProperties(VekVisPropertiesValues& values, int type, int first, int second, int third) override;
    HRESULT SetProperties(const VekVisPropertiesValues& values, int type, int first, int second, int third) override;

    // The values of one type as they were (absent: the defaults); driven by undo and redo.
    void Restore(int type, bool present, const VekVisPropertiesValues& values);

protected:
    VekVisPropertiesExt() = default;
    ~VekVisPropertiesExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    std::map<int, VekVisPropertiesValues> values_;
};
