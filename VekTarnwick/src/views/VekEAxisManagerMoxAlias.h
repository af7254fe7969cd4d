// The name an axis manager shows: its view's alias followed by " plane"; it cannot be renamed.
#pragma once
#include "VekClass.h"
#include "VekEOsmAlias.h"
#include "VekExport.h"

class VEK_TESTED_INTERNAL VekEAxisManagerMoxAlias : public VekEOsmAlias {
    VEK_DECLARE_CLASS(VekEAxisManagerMoxAlias)
public:
    void SetAlias(const VekUnicodeString& name) override;
    VekUnicodeString GetAlias() override;

protected:
    VekEAxisManagerMoxAlias() = default;
    ~VekEAxisManagerMoxAlias() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
