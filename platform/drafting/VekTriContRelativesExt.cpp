/*
 * Keeps a flag on each container that tells whether it is still tied to its document's part
 * container, and reports that container as its relative while the flag holds. Cutting the tie
 * clears the flag and registers a modification, which later finds the extension again and sets the
 * flag for undo or redo.
 */
#include "VekTriContRelativesExt.h"

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDocument.h"
#include "VekDraftingRecorder.h"
#include "VekSharedNames.h"
#include "VekSpecModification.h"
#include "VekSpecObjServices.h"
#include "VekSpecTransaction.h"

// A data extension, because the flags are state of the single container.
VEK_DEFINE_CLASS(VekTriContRelativesExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(),
                 VekTypeName::VekMoxCont, "VekDrafting")
VEK_DEFINE_FROM_UNKNOWN(VekTriContRelativesExt, VekImplements, VekITriContRelatives)

namespace {

// Binds the trilogy again on undo, cuts it again on redo.
class CutBinding : public VekSpecModification {
public:
    explicit CutBinding(VekTriContRelativesExt* relatives)
        : relatives_(static_cast<VekITriContRelatives*>(relatives)) {}
    void UndoModification() override { Set(true); }
    void RedoModification() override { Set(false); }

private:
    ~CutBinding() override = default;
    void Set(bool bound) {
        if (VekTriContRelativesExt* ext = VekTriContRelativesExt::FromUnknown(relatives_.get())) ext->SetBound(bound);
    }
    VekITriContRelatives_var relatives_;
};

}  // namespace

HRESULT VekTriContRelativesExt::GetRelatives(VekListValVekBaseUnknown_var& relatives) {
    // A cut binding and a document without part container both answer S_OK with nothing appended,
    // so callers must look at the list and not at the answer.
    if (!bound_) return S_OK;
    VekContainer* container = VekContainer::FromUnknown(GetOwner());
    VekDocument* doc = container ? container->GetDocument() : nullptr;
    VekContainer* part = doc ? doc->FindContainer(VekDocument::PartContainerType) : nullptr;
    if (part != nullptr) relatives.Append(VekBaseUnknown_var(static_cast<VekIContainer*>(part)));
    return S_OK;
}

HRESULT VekTriContRelativesExt::RemoveAssociation(int scope) {
    VEK_ENSURE_INT(scope == 0 || scope == 1, scope, "Unknown trilogy scope", E_INVALIDARG);
    // Recorded ahead of the tests below, so attempts that change nothing show up too; only an
    // unknown scope leaves no entry.
    VekDraftingRecorder::Instance().Add("TriContRelatives", "RemoveAssociation", GetOwner(), nullptr, scope);
    VEK_ENSURE(!failing_, "The trilogy association could not be removed", E_FAIL);
    // A repeated cut registers no second modification: its undo would bind a container that was
    // already cut before it.
    if (!bound_) return S_FALSE;
    bound_ = false;
    // Without an open transaction the cut is made all the same, with no undo record.
    if (VekSpecTransaction* transaction = VekSpecObjServices::GetCurrentTransaction(GetOwner())) {
        auto* record = new CutBinding(this);
        (void)transaction->Register(record);
        record->Release();
    }
    return S_OK;
}

HRESULT VekTriContRelativesExt::SetFailing(VekBaseUnknown* container, bool failing) {
    VekTriContRelativesExt* ext = FromUnknown(container);
    VEK_ENSURE(ext, "No container trilogy", E_INVALIDARG);
    ext->failing_ = failing;
    return S_OK;
}

bool VekTriContRelativesExt::IsBound(VekBaseUnknown* container) {
    VekTriContRelativesExt* ext = FromUnknown(container);
    return ext != nullptr && ext->bound_;
}
