#include "VekSpecToolbox.h"

#include <unordered_map>
#include <vector>

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDocument.h"
#include "VekFeature.h"

namespace {

// The features a feature takes as inputs (its input attributes' live feature targets).
std::vector<VekFeature*> InputsOf(VekFeature* f) {
    std::vector<VekFeature*> inputs;
    const VekSpecTypeSchema* schema = f->GetSchema();
    for (int s = 0; s < schema->SlotCount(); ++s) {
        if (f->QualityOf(s) != VekSpecAttrQuality::Input) continue;
        const VekSpecValue& v = f->Value(s);
        auto add = [&](VekBaseUnknown* o) {
            if (VekFeature* t = VekFeature::FromUnknown(o); t && !t->IsDeleted()) inputs.push_back(t);
        };
        if (std::holds_alternative<VekBaseUnknown_var>(v)) add(std::get<VekBaseUnknown_var>(v).get());
        if (std::holds_alternative<VekBaseUnknown_WR>(v)) add(std::get<VekBaseUnknown_WR>(v).Peek());
        if (std::holds_alternative<std::vector<VekBaseUnknown_var>>(v))
            for (const auto& e : std::get<std::vector<VekBaseUnknown_var>>(v)) add(e.get());
        if (std::holds_alternative<std::vector<VekBaseUnknown_WR>>(v))
            for (const auto& e : std::get<std::vector<VekBaseUnknown_WR>>(v)) add(e.Peek());
    }
    return inputs;
}

}  // namespace

HRESULT VekUpdateFindCycle(VekBaseUnknown* feature, VekListValVekISpecObject_var* cycle) {
    VekFeature* start = VekFeature::FromUnknown(feature);
    VEK_ENSURE_POINTER(start, E_INVALIDARG);
    // Depth-first walk of input links with an explicit stack; a path back to the start is the cycle.
    struct Frame {
        VekFeature* node;
        std::vector<VekFeature*> inputs;
        std::size_t next = 0;
    };
    std::unordered_map<VekFeature*, bool> seen;
    std::vector<Frame> stack;
    stack.push_back({start, InputsOf(start)});
    seen[start] = true;
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.inputs.size()) {
            stack.pop_back();
            continue;
        }
        VekFeature* n = top.inputs[top.next++];
        if (n == start) {
            if (cycle != nullptr)
                for (const Frame& fr : stack) cycle->Append(VekISpecObject_var(static_cast<VekBaseObject*>(fr.node)));
            return S_OK;
        }
        if (seen[n]) continue;
        seen[n] = true;
        stack.push_back({n, InputsOf(n)});
    }
    return S_FALSE;
}

bool VekSpecIsClipSource(VekBaseUnknown* object) {
    VekDocument* doc = nullptr;
    if (VekContainer* c = VekContainer::FromUnknown(object))
        doc = c->GetDocument();
    else if (VekFeature* f = VekFeature::FromUnknown(object))
        doc = f->GetDocument();
    return doc != nullptr && doc->IsClipboard();
}

HRESULT VekGetApplicativeContainer(VekDocument* document, const char* type, const VekIID& iid, void** out) {
    VEK_ENSURE_POINTER(out && document && type, E_UNEXPECTED);
    *out = nullptr;
    for (VekContainer* c : document->ListContainers())
        if (c->GetContainerType() == type) return c->QueryInterface(iid, out);
    return E_FAIL;
}
