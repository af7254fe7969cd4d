#include "VekOsmSUHandler.h"

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekFeature.h"
#include "VekSpecCatalog.h"
#include "VekSpecModeler.h"

VekOsmSUHandler::VekOsmSUHandler(const VekUnicodeString& startUpName, const char* clientId,
                                 const VekUnicodeString& catalogName)
    : startUp_(startUpName), clientId_(clientId ? clientId : ""), catalog_(catalogName) {}

HRESULT VekOsmSUHandler::Instanciate(VekISpecObject_var& out, VekBaseUnknown* container, const VekUnicodeString& name) {
    out = nullptr;
    VekContainer* target = VekContainer::FromUnknown(container);
    if (target == nullptr)
        if (VekFeature* f = VekFeature::FromUnknown(container)) target = f->GetContainer();
    VEK_ENSURE_POINTER_MSG(target, "no container to instantiate into", E_INVALIDARG);
    const VekSpecCatalog* catalog = VekSpecCatalog::Load(catalog_.str());
    if (catalog == nullptr) return E_FAIL;  // Load has logged why
    const VekMetaClass* type = catalog->FindStartUp(startUp_.str());
    VEK_ENSURE(type != nullptr, "unknown start-up in catalog", E_FAIL);
    VekBaseUnknown_var held;
    const HRESULT r = VekSpecModeler::CreateFeature(type, target, name, VekOut<VekFeature, VekBaseObject>(held));
    if (FAILED(r) || !held) return FAILED(r) ? r : E_FAIL;
    out = held.get();
    return out ? S_OK : E_FAIL;
}
