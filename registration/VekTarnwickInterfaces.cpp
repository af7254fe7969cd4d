// The interfaces defined with the infrastructure module, registered in one run at load (with VekINuxView).
#include "VekIDib3DBoxClippingPrivate.h"
#include "VekIDib3DClippingBoxObjectDescription.h"
#include "VekIDibBansenDisplayEditor.h"
#include "VekIDibBansenOwnerPriv.h"
#include "VekIDibBansenPriv.h"
#include "VekIDibBansenVisuPriv.h"
#include "VekIDibGridManager.h"
#include "VekIMoxAuxiliaryProfileView.h"
#include "VekIMoxExternImportSync.h"
#include "VekIMoxImportInput.h"
#include "VekIMoxImportReplace.h"
#include "VekIMoxProfileOwner.h"
#include "VekINuxView.h"
#include "VekIViewSet.h"
#include "VekIViewSetManager.h"
#include "VekIViewSetMox.h"
#include "VekIZandorImports.h"
#include "VekIZandorRemove.h"
#include "VekInterfaceRun.h"

namespace {

const VekInterfaceRun tarnwickInterfaces({
    &VekIDib3DBoxClippingPrivate::MetaObject,
    &VekIDib3DClippingBoxObjectDescription::MetaObject,
    &VekIDibBansenDisplayEditor::MetaObject,
    &VekIDibBansenOwnerPriv::MetaObject,
    &VekIDibBansenPriv::MetaObject,
    &VekIDibBansenVisuPriv::MetaObject,
    &VekIDibGridManager::MetaObject,
    &VekIMoxAuxiliaryProfileView::MetaObject,
    &VekIMoxExternImportSync::MetaObject,
    &VekIMoxImportInput::MetaObject,
    &VekIMoxImportReplace::MetaObject,
    &VekIMoxProfileOwner::MetaObject,
    &VekINuxView::MetaObject,
    &VekIViewSet::MetaObject,
    &VekIViewSetManager::MetaObject,
    &VekIViewSetMox::MetaObject,
    &VekIZandorImports::MetaObject,
    &VekIZandorRemove::MetaObject,
});

}  // namespace
