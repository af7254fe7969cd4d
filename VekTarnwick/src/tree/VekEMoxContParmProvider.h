// Provides the layout root's interfaces to the parameter machinery of the mechanical part or of the root product.
// The root is remembered by weak reference, so the cache never keeps it alive.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIParmProvider.h"
#include "VekWeakRef.h"

class VEK_TESTED_INTERNAL VekEMoxContParmProvider : public VekImplements<VekExtension, VekIParmProvider> {
    VEK_DECLARE_CLASS(VekEMoxContParmProvider)
public:
    // Appends the root's implementation of the named interface: S_OK; E_FAIL when the object asking is neither the
    // part nor a root product, or the root does not answer the interface; E_UNEXPECTED on a failed check.
    HRESULT AppendProvidedObjects(const char* interfaceName, VekListValVekBaseUnknown_var* list,
                                  VekBaseUnknown* object) override;

protected:
    ~VekEMoxContParmProvider() override = default;

private:
    VekBaseUnknown_WR root_;
};
