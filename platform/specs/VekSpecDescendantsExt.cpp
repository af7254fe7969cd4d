/*
 * Turns calls on 1-based child positions into edits of one list slot of the owner feature.
 * Children finds the slot and gives its list in place; the changing methods check the position and
 * pass the edit to VekSpecModeler, which keeps index, undo records and invalidation. The two
 * collecting methods filter by interface name and append to the caller's list without emptying it
 * first.
 */
#include "VekSpecDescendantsExt.h"

#include <algorithm>

#include "VekClass.h"
#include "VekFeature.h"
#include "VekSpecAttrKey.h"
#include "VekSpecModeler.h"

VEK_DEFINE_CLASS(VekSpecDescendantsExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "VekSpecFeature",
                 "VekSpecs")

namespace {

// A null or empty name means no filter: the result is null and bad stays false. An unknown name,
// or one that is no interface, sets bad, which the callers turn into E_INVALIDARG.
const VekMetaClass* InterfaceByName(const char* name, bool& bad) {
    bad = false;
    if (name == nullptr || *name == '\0') return nullptr;
    const VekMetaClass* itf = fct_FindMetaObject(name);
    if (itf == nullptr || itf->Kind() != VekMetaClass::KindInterface) bad = true;
    return itf;
}

bool Answers(VekBaseUnknown* object, const VekMetaClass* itf) {
    if (itf == nullptr) return true;
    void* p = nullptr;
    if (FAILED(object->QueryInterface(itf->Iid(), &p)) || p == nullptr) return false;
    // A successful query hands out a reference; only the answer matters here, so it is given back
    // at once.
    static_cast<VekBaseUnknown*>(p)->Release();
    return true;
}

}  // namespace

// The list pointer is set in every case: it points to a shared empty vector until the slot turns
// out to hold a list. False means that the owner is no feature or its schema lacks the attribute;
// a slot without value gives true and an empty list.
bool VekSpecDescendantsExt::Children(VekFeature*& f, int& slot, const std::vector<VekBaseUnknown_var>*& list) const {
    static const std::vector<VekBaseUnknown_var> none;
    list = &none;
    f = VekFeature::FromUnknown(GetOwner());
    if (f == nullptr) return false;
    static VekSpecAttrKey* key = VekSpecAttrKey::Intern("VekChildren");
    slot = f->GetSchema()->Find(key->GetId());
    if (slot < 0) return false;
    const VekSpecValue& v = f->Value(slot);
    if (const auto* held = std::get_if<std::vector<VekBaseUnknown_var>>(&v)) list = held;
    return true;
}

HRESULT VekSpecDescendantsExt::AddChild(VekISpecObject* child, int pos) {
    VekFeature* f = nullptr;
    int slot = -1;
    const std::vector<VekBaseUnknown_var>* list = nullptr;
    if (!Children(f, slot, list)) return E_UNEXPECTED;
    VekFeature* c = VekFeature::FromUnknown(child);
    // One past the end is allowed: with 3 children, positions 1 to 4 pass and 4 appends.
    if (c == nullptr || pos < 1 || pos > static_cast<int>(list->size()) + 1) return E_INVALIDARG;
    return VekSpecModeler::InsertAt(f, slot, pos, VekSpecValue(VekBaseUnknown_var(static_cast<VekBaseObject*>(c))));
}

HRESULT VekSpecDescendantsExt::Append(VekISpecObject* child) { return AddChild(child, GetNumberOfChildren() + 1); }
HRESULT VekSpecDescendantsExt::Prepend(VekISpecObject* child) { return AddChild(child, 1); }

HRESULT VekSpecDescendantsExt::RemoveChild(VekISpecObject* child) {
    VekFeature* f = nullptr;
    int slot = -1;
    const std::vector<VekBaseUnknown_var>* list = nullptr;
    if (!Children(f, slot, list)) return E_UNEXPECTED;
    const int pos = GetPosition(child);
    // Removing what is no child changes nothing and gives S_FALSE, which still counts as success.
    if (pos == 0) return S_FALSE;
    return VekSpecModeler::RemoveAt(f, slot, pos);
}

int VekSpecDescendantsExt::GetPosition(VekISpecObject* child) {
    VekFeature* f = nullptr;
    int slot = -1;
    const std::vector<VekBaseUnknown_var>* list = nullptr;
    VekFeature* c = VekFeature::FromUnknown(child);
    if (c == nullptr || !Children(f, slot, list)) return 0;
    // Identity is compared on the VekBaseObject pointer, the form in which AddChild stores a
    // child; an interface pointer to the same object may have another address.
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == static_cast<VekBaseObject*>(c)) return static_cast<int>(i) + 1;
    return 0;
}

// The position is the child's place after the move. In A B C D, moving A to 3 first leaves B C D
// and then inserts at index 2, giving B C A D. Moving a child to its own place ends in Write,
// which finds the list equal and changes nothing.
HRESULT VekSpecDescendantsExt::ChangePosition(VekISpecObject* child, int pos) {
    VekFeature* f = nullptr;
    int slot = -1;
    const std::vector<VekBaseUnknown_var>* current = nullptr;
    if (!Children(f, slot, current)) return E_UNEXPECTED;
    const int from = GetPosition(child);
    if (from == 0 || pos < 1 || pos > static_cast<int>(current->size())) return E_INVALIDARG;
    // A move is one change of the list: one record, one stamp.
    std::vector<VekBaseUnknown_var> list = *current;
    VekBaseUnknown_var moved = list[static_cast<std::size_t>(from - 1)];
    list.erase(list.begin() + (from - 1));
    list.insert(list.begin() + (pos - 1), moved);
    return VekSpecModeler::Write(f, slot, VekSpecValue(std::move(list)));
}

HRESULT VekSpecDescendantsExt::GetChildAtPosition(int pos, VekISpecObject** child) {
    if (child == nullptr) return E_INVALIDARG;
    *child = nullptr;
    VekFeature* f = nullptr;
    int slot = -1;
    const std::vector<VekBaseUnknown_var>* list = nullptr;
    if (!Children(f, slot, list)) return E_UNEXPECTED;
    if (pos < 1 || pos > static_cast<int>(list->size())) return E_INVALIDARG;
    // Detach passes the handle's reference to the caller, who has to release it.
    VekISpecObject_var spec((*list)[static_cast<std::size_t>(pos - 1)].get());
    *child = spec.Detach();
    return S_OK;
}

int VekSpecDescendantsExt::GetNumberOfChildren() {
    VekFeature* f = nullptr;
    int slot = -1;
    const std::vector<VekBaseUnknown_var>* list = nullptr;
    return Children(f, slot, list) ? static_cast<int>(list->size()) : 0;
}

HRESULT VekSpecDescendantsExt::GetDirectChildren(const char* interfaceName, VekListValVekISpecObject_var& out) {
    bool bad = false;
    const VekMetaClass* itf = InterfaceByName(interfaceName, bad);
    if (bad) return E_INVALIDARG;
    VekFeature* f = nullptr;
    int slot = -1;
    const std::vector<VekBaseUnknown_var>* current = nullptr;
    if (!Children(f, slot, current)) return E_UNEXPECTED;
    // A copy: the queries below may run code that changes the list.
    const std::vector<VekBaseUnknown_var> list = *current;
    for (const auto& c : list)
        if (Answers(c.get(), itf)) out.Append(VekISpecObject_var(c.get()));
    return S_OK;
}

HRESULT VekSpecDescendantsExt::GetAllChildren(const char* interfaceName, VekListValVekISpecObject_var& out) {
    bool bad = false;
    const VekMetaClass* itf = InterfaceByName(interfaceName, bad);
    if (bad) return E_INVALIDARG;
    VekFeature* f = VekFeature::FromUnknown(GetOwner());
    if (f == nullptr) return E_UNEXPECTED;
    static VekSpecAttrKey* key = VekSpecAttrKey::Intern("VekChildren");
    // Depth first with an explicit stack: wide or deep trees never recurse.
    std::vector<VekBaseUnknown_var> stack;
    auto push = [&](VekFeature* node) {
        const int slot = node->GetSchema()->Find(key->GetId());
        if (slot < 0 || !std::holds_alternative<std::vector<VekBaseUnknown_var>>(node->Value(slot))) return;
        const auto& kids = std::get<std::vector<VekBaseUnknown_var>>(node->Value(slot));
        // Pushed in reverse, so the first child comes off first and the result is in preorder. If
        // the owner has A and B, and A has C, the stack holds B, A; A is taken and pushes C, so
        // the order is A, C, B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    };
    // Only the children of the owner go on the stack, so the owner itself is not in the result.
    push(f);
    while (!stack.empty()) {
        // Taken as a handle before the pop, so the child stays alive while the query below runs
        // its code.
        VekBaseUnknown_var c = std::move(stack.back());
        stack.pop_back();
        if (Answers(c.get(), itf)) out.Append(VekISpecObject_var(c.get()));
        // A child that fails the filter is still opened, so matching features below it are found.
        if (VekFeature* cf = VekFeature::FromUnknown(c.get())) push(cf);
    }
    return S_OK;
}
