/*
 * Keeps the top-level containers in two lists: those in use, which lookup and listing read, and
 * those taken out, which stay alive so that undo can put them back. Withdrawing moves a container
 * from the first list to the second, and restoring moves it back while the document is open.
 * Closing tears down the model data, detaches the containers of both lists and then releases them
 * all.
 */
#include "VekDocument.h"

#include "VekAssert.h"
#include "VekContainer.h"

namespace {
inline constexpr VekIID CLSID_VekDocument = VekIID::Parse("{5C1A0E21-7B3D-4A10-9E61-0B2F4C6D8AF1}");
}

const VekMetaClass* VekDocument::MetaObject() {
    static const VekMetaClass* cache = nullptr;
    return fct_RetrieveMetaObject(cache, "VekDocument", VekMetaClass::KindFreeStanding, VekBaseObject::MetaObject(),
                                  VekNullLateType, "VekObjectModel", sizeof(VekDocument));
}
const VekMetaClass* VekDocument::GetMetaObject() const { return MetaObject(); }
const VekIID& VekDocument::ClassId() { return CLSID_VekDocument; }

VekDocument* VekDocument::FromUnknown(VekBaseUnknown* object) {
    if (object == nullptr) return nullptr;
    VekBaseUnknown* impl = object->GetImpl();
    return impl ? static_cast<VekDocument*>(impl->CastToInterface(CLSID_VekDocument)) : nullptr;
}

// lookupType_ reads the member kind_, not the parameter, which has been moved from by then; this
// relies on kind_ being declared before lookupType_ in the class.
VekDocument::VekDocument(std::string kind, bool clipboard)
    : kind_(std::move(kind)),
      clipboard_(clipboard),
      lookupType_(VekDeclareLateType(kind_, VekDeclareLateType("VekDocument"))) {}

VekVar<VekDocument> VekDocument::Create(const std::string& kind) {
    VEK_ENSURE(!kind.empty(), "document without kind", nullptr);
    auto doc = VekVar<VekDocument>::Adopt(new VekDocument(kind, false));
    if (kind == "Part") doc->CreateContainer(PartContainerType, PartContainerType, nullptr);
    return doc;
}

VekVar<VekDocument> VekDocument::CreateClipboard() {
    return VekVar<VekDocument>::Adopt(new VekDocument("Clipboard", true));
}

VekDocument::~VekDocument() { Close(); }

void VekDocument::Close() {
    if (closed_) return;
    // Set before the teardown so that a nested Close returns at once and no container can be
    // created or restored while the loops below walk the lists.
    closed_ = true;
    // The model goes first: it breaks the links between features that the containers would otherwise keep.
    if (modelData_) modelData_->Teardown();
    for (auto& c : containers_) c->Detach();
    for (auto& c : removedContainers_) c->Detach();
    containers_.clear();
    removedContainers_.clear();
    modelData_.reset();
}

void* VekDocument::CastToInterface(const VekIID& iid) {
    if (iid == CLSID_VekDocument) return this;
    return VekImplements::CastToInterface(iid);
}

HRESULT VekDocument::CreateContainer(const std::string& type, const std::string& name, VekContainer** out) {
    if (out) *out = nullptr;
    if (type.empty() || closed_) return E_INVALIDARG;
    // An empty name falls back to the type: type "VekPrtCont" without a name gives a container
    // found as "VekPrtCont", and a second such call answers E_FAIL.
    const std::string& key = name.empty() ? type : name;
    if (FindContainer(key) != nullptr) return E_FAIL;
    auto c = VekVar<VekContainer>::Adopt(new VekContainer(this, nullptr, type, key));
    containers_.push_back(c);
    dirty_ = true;
    if (out) {
        *out = c.get();
        // A reference besides the list's own; the caller has to release it.
        c->AddRef();
    }
    return S_OK;
}

VekContainer* VekDocument::FindContainer(const std::string& name) const {
    for (const auto& c : containers_)
        if (c->GetName() == name) return c.get();
    return nullptr;
}

std::vector<VekContainer*> VekDocument::ListContainers() const {
    std::vector<VekContainer*> all;
    for (const auto& c : containers_) all.push_back(c.get());
    return all;
}

HRESULT VekDocument::RemoveContainer(VekContainer* container) {
    for (auto it = containers_.begin(); it != containers_.end(); ++it) {
        if (it->get() != container) continue;
        // remove can take the container out of containers_, which invalidates the iterator and
        // drops the list's reference; keep holds the container alive until the call is over.
        VekVar<VekContainer> keep = *it;
        keep->remove(0);
        return S_OK;
    }
    return E_INVALIDARG;
}

HRESULT VekDocument::WithdrawContainer(VekContainer* container) {
    for (auto it = containers_.begin(); it != containers_.end(); ++it) {
        if (it->get() != container) continue;
        ForgetContainer(container);
        return S_OK;
    }
    return E_INVALIDARG;
}

HRESULT VekDocument::RestoreContainer(VekContainer* container) {
    // The name may have been taken again since the container left, because FindContainer looks
    // only at the containers in use; restoring is then refused so that names stay unique.
    if (closed_ || container == nullptr || FindContainer(container->GetName()) != nullptr) return E_INVALIDARG;
    for (auto it = removedContainers_.begin(); it != removedContainers_.end(); ++it) {
        if (it->get() != container) continue;
        containers_.push_back(*it);
        removedContainers_.erase(it);
        dirty_ = true;
        return S_OK;
    }
    return E_INVALIDARG;
}

void VekDocument::ForgetContainer(VekContainer* container) {
    for (auto it = containers_.begin(); it != containers_.end(); ++it) {
        if (it->get() != container) continue;
        // Copied to the other list before the erase, so the reference count cannot drop to zero in
        // between.
        removedContainers_.push_back(*it);
        containers_.erase(it);
        dirty_ = true;
        return;
    }
}

const std::string& VekDocument::GetEndUndoRedoEventName() { return endUndoRedoName_; }

VekCallbackHandle VekDocument::AddCallback(const std::string& eventName, VekCallbackFunction function,
                                           void* clientData) {
    return callbacks_.AddCallback(eventName, function, clientData);
}

HRESULT VekDocument::RemoveCallback(VekCallbackHandle handle) {
    return callbacks_.RemoveCallback(handle) ? S_OK : S_FALSE;
}

void VekDocument::SetModelData(std::unique_ptr<ModelData> data) {
    VEK_ENSURE(!closed_, "model data for a closed document", );
    modelData_ = std::move(data);
}
