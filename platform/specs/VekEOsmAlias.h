// The platform's naming of a feature (VekIAlias), registered on "VekSpecFeature"; library alias extensions derive
// from it.
//   GetAlias()   the feature's name when it has one, else "<LateType>.<n>" with n its creation number in the document
//   SetAlias(s)  renames the feature (recorded)
#pragma once
#include "VekExtension.h"
#include "VekIAlias.h"

class VekEOsmAlias : public VekImplements<VekExtension, VekIAlias> {
public:
    static const VekMetaClass* MetaObject();
    const VekMetaClass* GetMetaObject() const override { return MetaObject(); }
    void SetAlias(const VekUnicodeString& name) override;
    VekUnicodeString GetAlias() override;

protected:
    VekEOsmAlias() = default;
    ~VekEOsmAlias() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
