/*
 * Keeps the members of a container in two indexes that must agree: members_ finds a member by
 * implementation object and holds its handle, order number and type, and byType_ groups the same
 * members by type and order. AddMemberAt and RemoveMember update both together and mark the
 * document dirty. document_ also tells whether the container is still attached: once Detach clears
 * it, additions are refused and remove does nothing. Removal runs from the members up to the
 * container itself, then informs the model data.
 */
#include "VekContainer.h"

#include <algorithm>

#include "VekAssert.h"
#include "VekDictionary.h"
#include "VekDocument.h"

namespace {
inline constexpr VekIID CLSID_VekContainer = VekIID::Parse("{5C1A0E21-7B3D-4A10-9E61-0B2F4C6D8AF2}");
}

const VekMetaClass* VekContainer::MetaObject() {
    static const VekMetaClass* cache = nullptr;
    return fct_RetrieveMetaObject(cache, "VekContainer", VekMetaClass::KindFreeStanding, VekBaseObject::MetaObject(),
                                  VekNullLateType, "VekObjectModel", sizeof(VekContainer));
}
const VekMetaClass* VekContainer::GetMetaObject() const { return MetaObject(); }
const VekIID& VekContainer::ClassId() { return CLSID_VekContainer; }

VekContainer* VekContainer::FromUnknown(VekBaseUnknown* object) {
    if (object == nullptr) return nullptr;
    // Going through the implementation object lets any interface pointer of a container be
    // recognised, not just the container pointer itself.
    VekBaseUnknown* impl = object->GetImpl();
    return impl ? static_cast<VekContainer*>(impl->CastToInterface(CLSID_VekContainer)) : nullptr;
}

VekContainer::VekContainer(VekDocument* document, VekContainer* parent, std::string type, std::string name)
    : document_(document),
      parent_(parent),
      type_(std::move(type)),
      name_(std::move(name)),
      lookupType_(VekDeclareLateType(type_, VekDeclareLateType("VekContainer"))) {}

VekContainer::~VekContainer() { Detach(); }

// Can run more than once, as the destructor calls it again: the second time there are no members
// left to visit.
void VekContainer::Detach() {
    // Sub-containers first: they may be members here and hold members of their own.
    std::vector<VekBaseUnknown_var> held;
    held.reserve(members_.size());
    // The handles move to a local list before the indexes are cleared, so objects released at the
    // end of this function find the container already empty. Sub-containers need their own Detach
    // because a handle elsewhere may keep them alive after the document is gone.
    for (auto& [ptr, m] : members_) held.push_back(m.object);
    members_.clear();
    byType_.clear();
    for (auto& object : held)
        if (VekContainer* sub = FromUnknown(object.get())) sub->Detach();
    document_ = nullptr;
}

void* VekContainer::CastToInterface(const VekIID& iid) {
    // The pointer travels as void* and FromUnknown casts it straight back to VekContainer, so it
    // must be this itself and not one of its bases.
    if (iid == CLSID_VekContainer) return this;
    return VekImplements::CastToInterface(iid);
}

HRESULT VekContainer::AddMember(VekBaseUnknown* object) {
    const HRESULT rc = AddMemberAt(object, nextOrder_);
    // Only a real insertion uses up a number. With nextOrder_ at 7, a new object gets 7 and the
    // counter goes to 8; adding it again answers S_FALSE and leaves 8.
    if (rc == S_OK) ++nextOrder_;
    return rc;
}

// Puts a member back at the place GetMemberOrder gave before it left: with 2 and 5 remaining,
// order 3 lists it between them again. The order must not be in use by another member of the same
// type, since byType_ keeps one member per order. The counter does not move.
HRESULT VekContainer::ReinsertMember(VekBaseUnknown* object, std::uint64_t order) { return AddMemberAt(object, order); }

bool VekContainer::GetMemberOrder(VekBaseUnknown* object, std::uint64_t& order) const {
    if (object == nullptr || object->GetImpl() == nullptr) return false;
    auto it = members_.find(object->GetImpl());
    if (it == members_.end()) return false;
    order = it->second.order;
    return true;
}

HRESULT VekContainer::AddMemberAt(VekBaseUnknown* object, std::uint64_t order) {
    if (object == nullptr || object->GetImpl() == nullptr) return E_INVALIDARG;
    if (document_ == nullptr) return E_ACCESSDENIED;
    VekBaseUnknown* impl = object->GetImpl();
    if (members_.count(impl)) return S_FALSE;
    VekBaseObject* base = VekBaseObject::FromUnknown(impl);
    // The type is read once and stored with the member, so RemoveMember looks in the group where
    // the member was filed even if the object would answer another type by then. Objects that are
    // not a VekBaseObject are filed under null.
    const VekMetaClass* type = base != nullptr ? base->GetLookupType() : nullptr;
    members_.emplace(impl, Member{order, VekBaseUnknown_var(impl), type});
    byType_[type][order] = impl;
    document_->SetDirty(1);
    return S_OK;
}

HRESULT VekContainer::RemoveMember(VekBaseUnknown* object) {
    if (object == nullptr || object->GetImpl() == nullptr) return E_INVALIDARG;
    auto it = members_.find(object->GetImpl());
    if (it == members_.end()) return S_FALSE;
    VekBaseUnknown_var keep = it->second.object;  // the caller's object outlives its erasure
    if (auto byType = byType_.find(it->second.type); byType != byType_.end()) {
        byType->second.erase(it->second.order);
        // Empty groups are dropped so that ListMemberTypes names only types that have members.
        if (byType->second.empty()) byType_.erase(byType);
    }
    members_.erase(it);
    if (document_) document_->SetDirty(1);
    return S_OK;
}

bool VekContainer::ContainsMember(VekBaseUnknown* object) const {
    return object != nullptr && object->GetImpl() != nullptr && members_.count(object->GetImpl()) != 0;
}

HRESULT VekContainer::CreateSubContainer(const std::string& type, const std::string& name, VekContainer** out) {
    if (out) *out = nullptr;
    if (type.empty()) return E_INVALIDARG;
    if (document_ == nullptr) return E_ACCESSDENIED;
    // Adopt takes over the reference from new, so a failed AddMember releases the new container on
    // return.
    auto sub = VekVar<VekContainer>::Adopt(new VekContainer(document_, this, type, name.empty() ? type : name));
    const HRESULT r = AddMember(static_cast<VekBaseObject*>(sub.get()));
    if (FAILED(r)) return r;
    if (out) {
        *out = sub.get();
        // The caller receives a reference of its own to release, apart from the one the member
        // table holds.
        sub->AddRef();
    }
    return S_OK;
}

std::vector<const VekMetaClass*> VekContainer::ListMemberTypes() const {
    std::vector<const VekMetaClass*> types;
    types.reserve(byType_.size());
    for (const auto& [type, members] : byType_)
        if (type != nullptr) types.push_back(type);
    return types;
}

void VekContainer::ListMembersOfType(const VekMetaClass* lateType, VekListValVekBaseUnknown_var& out) const {
    auto it = byType_.find(lateType);
    // The null group exists for untyped members but is not listed here, just as ListMemberTypes
    // leaves it out.
    if (lateType == nullptr || it == byType_.end()) return;
    for (const auto& [order, member] : it->second) out.Append(VekBaseUnknown_var(member));
}

HRESULT VekContainer::ListMembers(const char* interfaceName, VekListValVekBaseUnknown_var& out) {
    std::vector<const Member*> ordered;
    ordered.reserve(members_.size());
    for (const auto& [ptr, m] : members_) ordered.push_back(&m);
    // Sorting by order number lists members as they were added, with reinserted ones back in their
    // former place.
    std::sort(ordered.begin(), ordered.end(), [](const Member* a, const Member* b) { return a->order < b->order; });
    const VekMetaClass* itf = nullptr;
    if (interfaceName != nullptr && *interfaceName != '\0') {
        itf = fct_FindMetaObject(interfaceName);
        // An unknown name, or one that is not an interface, is refused before anything is
        // appended.
        if (itf == nullptr || itf->Kind() != VekMetaClass::KindInterface) return E_INVALIDARG;
    }
    for (const Member* m : ordered) {
        if (itf != nullptr) {
            VekBaseUnknown_var answer;
            const HRESULT rc = m->object->QueryInterface(itf->Iid(), VekOut(answer));
            if (FAILED(rc) || !answer) continue;
            // With a filter the list receives the interface pointer that was answered; without
            // one, the stored handle. Members lacking the interface are skipped.
            out.Append(answer);
        } else {
            out.Append(m->object);
        }
    }
    return S_OK;
}

void VekContainer::remove(int context) {
    if (document_ == nullptr) return;
    // The loop walks a snapshot because each removal changes members_, and one removal may take
    // other members along.
    VekListValVekBaseUnknown_var all;
    (void)ListMembers(nullptr, all);
    // Members leave through their own removal, so features are deleted as the modeler deletes them.
    for (const auto& object : all) {
        if (!ContainsMember(object.get())) continue;  // gone with an earlier member
        LifeCycleObject_var life(object.get());
        // Guards against endless recursion should the container be listed among its own members.
        if (life && life.get() != static_cast<LifeCycleObject*>(this))
            life->remove(context);
        else
            (void)RemoveMember(object.get());
    }
    // The model data hears of the departure only when it happened, so a second removal records nothing.
    VekBaseObject* self = static_cast<VekBaseObject*>(this);
    if (parent_ != nullptr) {
        std::uint64_t order = 0;
        // The order must be read before RemoveMember erases it, and OnContainerRemoved needs it to
        // report the former place. A container that already left its parent stops here.
        if (!parent_->GetMemberOrder(self, order)) return;
        // The parent's handle may be the last one, so this reference keeps the container alive
        // until the model data has been told.
        VekVar<VekContainer> keep(this);
        (void)parent_->RemoveMember(self);
        if (document_ && document_->GetModelData()) document_->GetModelData()->OnContainerRemoved(this, parent_, order);
    } else if (document_ != nullptr) {
        // Compares the object found and not just the name, so another container now registered
        // under that name is left alone.
        if (document_->FindContainer(name_) != this) return;
        VekVar<VekContainer> keep(this);
        document_->ForgetContainer(this);
        // A root container has no parent and no member order, hence null and 0.
        if (document_->GetModelData()) document_->GetModelData()->OnContainerRemoved(this, nullptr, 0);
    }
}
