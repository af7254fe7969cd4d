// An axis manager in the layout container's cut, copy and paste: copied with its view, it takes along the B-rep
// feature made for an associated face; pasted, the copied face stays only in its own part, listed in the layout
// proxy again, and an association with a face is never carried into another part.
#pragma once
#include "ObjectCCP_SPEC.h"
#include "VekClass.h"
#include "VekExport.h"

class VEK_TESTED_INTERNAL VekEAxisManagerMoxCCP : public ObjectCCP_SPEC {
    VEK_DECLARE_CLASS(VekEAxisManagerMoxCCP)
public:
    // 1 when done (outside the layout container's format nothing is done, not even the base's); 0 refused.
    int BoundaryExtract(VekListValVekBaseUnknown_var& objects, const VekListValVekBaseUnknown_var* already,
                        const VekFormat* format) override;
    // The base's answer outside the layout container's format; else 1, 0 when refused, or E_UNEXPECTED when the
    // copied face cannot be listed in the proxy.
    int Update(VekBaseUnknown_Associations& associations, const VekFormat* format,
               VekListValVekBaseUnknown_var* targets) override;

protected:
    VekEAxisManagerMoxCCP() = default;
    ~VekEAxisManagerMoxCCP() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
