/*
 * Keeps, as an extension on each container, a list of weak references to its drawings, so that
 * noting a drawing does not keep it alive. Remember creates the extension on first use and adds to
 * the list; Find reads it and binds nothing.
 */
#include "VekContainerDrawings.h"

#include <algorithm>

#include "VekContainer.h"
#include "VekFeature.h"

// Bound by the drafting layer itself, never through the dictionary.
VEK_DEFINE_CLASS(VekContainerDrawings, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), VekNullLateType,
                 "VekDrafting")

void VekContainerDrawings::Remember(VekBaseUnknown* drawing) {
    VekFeature* feature = VekFeature::FromUnknown(drawing);
    if (feature == nullptr || feature->GetContainer() == nullptr) return;
    auto* self = static_cast<VekContainerDrawings*>(VekFindOrBindExtension(
        feature->GetContainer(), MetaObject(), []() -> VekExtension* { return new VekContainerDrawings(); }));
    if (self == nullptr) return;
    auto& noted = self->drawings_;
    // Dead references are dropped here, on each new note, so the list does not grow with drawings
    // that are gone.
    noted.erase(std::remove_if(noted.begin(), noted.end(), [](const VekBaseUnknown_WR& w) { return !w.IsAlive(); }),
                noted.end());
    // The same base pointer is stored and compared, so a drawing noted twice is found in the list
    // and kept once.
    VekBaseUnknown* impl = static_cast<VekBaseObject*>(feature);
    for (const VekBaseUnknown_WR& w : noted)
        if (w.Peek() == impl) return;
    noted.emplace_back(impl);
}

VekBaseUnknown_var VekContainerDrawings::Find(VekContainer* container) {
    if (container == nullptr) return nullptr;
    auto* self = static_cast<VekContainerDrawings*>(container->FindExtension(MetaObject()));
    if (self == nullptr) return nullptr;
    VekFeature* found = nullptr;
    for (const VekBaseUnknown_WR& w : self->drawings_) {
        VekFeature* f = VekFeature::FromUnknown(w.Peek());
        // Deletion and aggregation can change after a drawing was noted, so they are tested at
        // each search. With serials 7 (deleted), 12 and 9, the result is 9.
        if (f == nullptr || f->IsDeleted() || f->GetFather() != nullptr) continue;
        // Serials follow creation, which is the order features join their container.
        if (found == nullptr || f->GetSerial() < found->GetSerial()) found = f;
    }
    return found ? VekBaseUnknown_var(static_cast<VekBaseObject*>(found)) : nullptr;
}
