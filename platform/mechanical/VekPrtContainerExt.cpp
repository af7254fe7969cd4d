#include "VekPrtContainerExt.h"

#include <unordered_set>

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekIProduct.h"
#include "VekSharedNames.h"

VEK_DEFINE_CLASS(VekPrtContainerExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "VekPrtCont",
                 "VekMechanical")

namespace {

bool SameObject(VekBaseUnknown* a, VekBaseUnknown* b) { return a && b && a->GetImpl() == b->GetImpl(); }

// The identifier of the interface named; null name or "" means every object. False for an unknown name.
bool ResolveInterface(const char* name, const VekIID*& iid) {
    iid = nullptr;
    if (name == nullptr || *name == '\0') return true;
    const VekMetaClass* meta = fct_FindMetaObject(name);
    if (meta == nullptr || meta->Kind() != VekMetaClass::KindInterface) return false;
    iid = &meta->Iid();
    return true;
}

void AppendAnswering(const VekListValVekBaseUnknown_var& objects, const VekIID* iid,
                     VekListValVekBaseUnknown_var& out) {
    for (const auto& o : objects) {
        if (iid == nullptr) {
            out.Append(o);
            continue;
        }
        VekBaseUnknown_var answer;
        const HRESULT rc = o->QueryInterface(*iid, VekOut(answer));
        if (SUCCEEDED(rc) && answer) out.Append(answer);
    }
}

}  // namespace

VekISpecObject_var VekPrtContainerExt::FindRoot(const char* lateType) {
    VekContainer* container = VekContainer::FromUnknown(GetOwner());
    if (container == nullptr) return nullptr;
    VekListValVekBaseUnknown_var members;
    (void)container->ListMembers("VekISpecObject", members);
    for (const auto& m : members) {
        VekISpecObject_var spec(m);
        if (spec && spec->IsAKindOfType(lateType) && !spec->GetFather()) return spec;
    }
    return nullptr;
}

HRESULT VekPrtContainerExt::GetPart(VekISpecObject_var& part) {
    part = FindRoot(VekTypeName::MechanicalPart);
    return part ? S_OK : E_FAIL;
}

VekIParmPublisher_var VekPrtContainerExt::GetLiteralsPublisher() {
    return VekIParmPublisher_var(static_cast<VekIParmPublisher*>(this));
}

VekString VekPrtContainerExt::GetRootIdentifier() {
    VekISpecObject_var root = FindRoot(VekTypeName::MechanicalPart);
    if (!root) root = FindRoot(VekTypeName::ASMPRODUCT);
    return root ? VekString(root->GetName().str()) : VekString();
}

HRESULT VekPrtContainerExt::Append(VekBaseUnknown* child) {
    VEK_ENSURE_POINTER(child, E_INVALIDARG);
    // The root never holds itself: that would keep the container alive for ever.
    VEK_ENSURE(!SameObject(child, GetImpl()), "A publisher cannot publish itself", E_INVALIDARG);
    for (const auto& c : children_)
        if (SameObject(c.get(), child)) return S_FALSE;
    // Nor a publisher that already reaches this one: the two would hold each other for ever.
    if (VekIParmPublisher_var nested(child); nested) {
        VekListValVekBaseUnknown_var reached;
        (void)nested->GetAllChildren(nullptr, reached);
        for (const auto& r : reached)
            VEK_ENSURE(!SameObject(r.get(), GetImpl()), "Publishers would publish each other", E_INVALIDARG);
    }
    children_.emplace_back(child);
    return S_OK;
}

HRESULT VekPrtContainerExt::RemoveChild(VekBaseUnknown* child) {
    VEK_ENSURE_POINTER(child, E_INVALIDARG);
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (!SameObject(it->get(), child)) continue;
        children_.erase(it);
        return S_OK;
    }
    return S_FALSE;
}

void VekPrtContainerExt::Collect(bool recursive, VekListValVekBaseUnknown_var& out) {
    std::unordered_set<VekBaseUnknown*> seen{GetImpl()};
    // Depth first, without recursion: a stack of publishers still to read, each read in order.
    struct Frame {
        std::vector<VekBaseUnknown_var> items;
        std::size_t next = 0;
    };
    std::vector<Frame> stack;
    stack.push_back({children_, 0});
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.items.size()) {
            stack.pop_back();
            continue;
        }
        VekBaseUnknown_var item = top.items[top.next++];
        if (!item || item->IsNull() || !seen.insert(item->GetImpl()).second) continue;
        out.Append(item);
        if (!recursive) continue;
        VekIParmPublisher_var nested(item.get());
        if (!nested) continue;
        VekListValVekBaseUnknown_var inner;
        (void)nested->GetDirectChildren(nullptr, inner);
        Frame frame;
        for (const auto& i : inner) frame.items.push_back(i);
        stack.push_back(std::move(frame));
    }
}

HRESULT VekPrtContainerExt::GetDirectChildren(const char* interfaceName, VekListValVekBaseUnknown_var& out) {
    const VekIID* iid = nullptr;
    VEK_ENSURE(ResolveInterface(interfaceName, iid), "Unknown interface name", E_INVALIDARG);
    VekListValVekBaseUnknown_var all;
    Collect(false, all);
    AppendAnswering(all, iid, out);
    return S_OK;
}

HRESULT VekPrtContainerExt::GetAllChildren(const char* interfaceName, VekListValVekBaseUnknown_var& out) {
    const VekIID* iid = nullptr;
    VEK_ENSURE(ResolveInterface(interfaceName, iid), "Unknown interface name", E_INVALIDARG);
    VekListValVekBaseUnknown_var all;
    Collect(true, all);
    AppendAnswering(all, iid, out);
    return S_OK;
}

VekBaseUnknown_var VekPrtContainerExt::GetContainer() { return VekBaseUnknown_var(GetOwner()); }

HRESULT VekPrtContainerExt::VisitChildren(VekIParmVisitor* visitor, int recursive) {
    VEK_ENSURE_POINTER(visitor, E_INVALIDARG);
    VekListValVekBaseUnknown_var all;
    Collect(recursive != 0, all);
    HRESULT result = S_OK;
    for (const auto& c : all) {
        const HRESULT rc = visitor->Visit(c.get());
        if (FAILED(rc) && SUCCEEDED(result)) result = rc;
    }
    return result;
}
