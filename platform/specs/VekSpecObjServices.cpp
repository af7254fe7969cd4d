#include "VekSpecObjServices.h"

#include <algorithm>
#include <vector>

#include "LifeCycleObject.h"
#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDocument.h"
#include "VekExceptionScope.h"
#include "VekFeature.h"
#include "VekILinkableObject.h"
#include "VekSpecDocData.h"

namespace {

VekDocument* DocumentOf(VekBaseUnknown* object) {
    if (object == nullptr) return nullptr;
    if (VekFeature* f = VekFeature::FromUnknown(object)) return f->GetDocument();
    if (VekContainer* c = VekContainer::FromUnknown(object)) return c->GetDocument();
    if (VekDocument* d = VekDocument::FromUnknown(object)) return d;
    VekILinkableObject_var linkable(object);
    return linkable ? linkable->GetDocument() : nullptr;
}

// Replaying flag held for the length of one undo or redo, however it ends.
class ReplayScope {
public:
    explicit ReplayScope(VekSpecDocData* d) : d_(d) { d_->replaying_ = true; }
    ~ReplayScope() { d_->replaying_ = false; }
    ReplayScope(const ReplayScope&) = delete;
    ReplayScope& operator=(const ReplayScope&) = delete;

private:
    VekSpecDocData* d_;
};

bool IsClosed(VekDocument* document) { return document != nullptr && document->IsClosed(); }

std::vector<VekSpecObjServices::EndOfStepHook>& Hooks() {
    static std::vector<VekSpecObjServices::EndOfStepHook> hooks;
    return hooks;
}

void NotifyEndOfStep(VekDocument* document) {
    VekBaseUnknown_var keep(static_cast<VekBaseObject*>(document));
    VekFirstException failure;
    for (VekSpecObjServices::EndOfStepHook hook : Hooks()) failure.Run([&] { hook(document); });
    failure.Run([&] {
        (void)document->GetCallbackManager()->DispatchCallbacks(document->GetEndUndoRedoEventName(), nullptr,
                                                                static_cast<VekBaseObject*>(document));
    });
    failure.Rethrow();
}

}  // namespace

VekSpecTransaction* VekSpecObjServices::GetCurrentTransaction(VekBaseUnknown* object) {
    VekDocument* doc = DocumentOf(object);
    if (doc == nullptr || doc->GetModelData() == nullptr) return nullptr;
    VekSpecDocData* d = VekSpecDocData::Of(doc);
    if (d == nullptr || d->replaying_ || d->tornDown_) return nullptr;
    return d->open_.get();
}

void VekSpecObjServices::AddEndOfStepHook(EndOfStepHook hook) {
    if (hook != nullptr && std::find(Hooks().begin(), Hooks().end(), hook) == Hooks().end()) Hooks().push_back(hook);
}

HRESULT VekSpecObjServices::OpenTransaction(VekDocument* document, const std::string& name) {
    VEK_ENSURE(!IsClosed(document), "The document is closed", E_UNEXPECTED);
    VekSpecDocData* d = VekSpecDocData::Of(document);
    VEK_ENSURE_POINTER(d, E_INVALIDARG);
    if (d->replaying_ || d->tornDown_) return E_ACCESSDENIED;
    if (d->open_) return E_FAIL;
    d->open_ = std::make_unique<VekSpecTransaction>(document, name);
    d->ForgetSaved();
    return S_OK;
}

HRESULT VekSpecObjServices::CommitTransaction(VekDocument* document) {
    VEK_ENSURE(!IsClosed(document), "The document is closed", E_UNEXPECTED);
    VekSpecDocData* d = VekSpecDocData::Of(document);
    if (d == nullptr) return E_INVALIDARG;
    if (!d->open_) return S_FALSE;
    std::unique_ptr<VekSpecTransaction> t = std::move(d->open_);
    d->ForgetSaved();
    t->Close();
    if (t->GetRecordCount() == 0) return S_OK;
    for (auto& r : d->redo_) r->Discard();
    d->redo_.clear();
    d->undo_.push_back(std::move(t));
    return S_OK;
}

HRESULT VekSpecObjServices::AbortTransaction(VekDocument* document) {
    VEK_ENSURE(!IsClosed(document), "The document is closed", E_UNEXPECTED);
    VekSpecDocData* d = VekSpecDocData::Of(document);
    if (d == nullptr) return E_INVALIDARG;
    if (!d->open_) return S_FALSE;
    std::unique_ptr<VekSpecTransaction> t = std::move(d->open_);
    d->ForgetSaved();
    t->Close();
    VekFirstException failure;
    {
        ReplayScope scope(d);
        failure.Run([&] { t->UndoAll(); });
    }
    t->Discard();
    // What the replay restored waits for the end of the step, as after an undo.
    failure.Run([&] { NotifyEndOfStep(document); });
    failure.Rethrow();
    return S_OK;
}

namespace {

// One undo (from the undo history to the redo history) or one redo (the other way): values restored without any
// update, then the end-of-step notification once.
HRESULT ReplayStep(VekDocument* document, bool undo) {
    VEK_ENSURE(!IsClosed(document), "The document is closed", E_UNEXPECTED);
    VekSpecDocData* d = VekSpecDocData::Of(document);
    if (d == nullptr) return E_INVALIDARG;
    if (d->replaying_) return E_ACCESSDENIED;
    if (d->open_) (void)VekSpecObjServices::CommitTransaction(document);
    auto& from = undo ? d->undo_ : d->redo_;
    auto& to = undo ? d->redo_ : d->undo_;
    if (from.empty()) return S_FALSE;
    // Room first: once taken out of its history the step must reach the other one.
    to.reserve(to.size() + 1);
    std::unique_ptr<VekSpecTransaction> t = std::move(from.back());
    from.pop_back();
    // Listeners reached by the replay or by the end-of-step notification may throw: the step is replayed whole
    // and moved, the notification still goes out, and the caller gets the first exception once, after both.
    VekFirstException failure;
    {
        ReplayScope scope(d);
        failure.Run([&] {
            if (undo)
                t->UndoAll();
            else
                t->RedoAll();
        });
    }
    to.push_back(std::move(t));
    failure.Run([&] { NotifyEndOfStep(document); });
    failure.Rethrow();
    return S_OK;
}

}  // namespace

HRESULT VekSpecObjServices::Undo(VekDocument* document) { return ReplayStep(document, true); }

HRESULT VekSpecObjServices::Redo(VekDocument* document) { return ReplayStep(document, false); }

int VekSpecObjServices::GetUndoCount(VekDocument* document) {
    VekSpecDocData* d = VekSpecDocData::Of(document);
    return d ? static_cast<int>(d->undo_.size()) : 0;
}

int VekSpecObjServices::GetRedoCount(VekDocument* document) {
    VekSpecDocData* d = VekSpecDocData::Of(document);
    return d ? static_cast<int>(d->redo_.size()) : 0;
}

bool VekSpecObjServices::IsUndoRedoRunning(VekDocument* document) {
    VekSpecDocData* d = VekSpecDocData::Of(document);
    return d != nullptr && d->replaying_;
}

HRESULT VekSpecObjServices::Delete(VekBaseUnknown* object, int context) {
    VekFeature* f = VekFeature::FromUnknown(object);
    VEK_ENSURE_POINTER(f, E_INVALIDARG);
    if (f->IsDeleted()) return S_FALSE;
    VekBaseUnknown_var keep(static_cast<VekBaseObject*>(f));
    LifeCycleObject_var life(static_cast<VekBaseObject*>(f));
    VEK_ENSURE_HANDLE(life, E_UNEXPECTED);
    life->remove(context);
    return f->IsDeleted() ? S_OK : E_FAIL;
}
