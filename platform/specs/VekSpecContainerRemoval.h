// Undo record of a container that left its document or its parent container. The features it held are recorded
// by their own deletions; this record keeps the container itself, so that undo puts it back where it was listed
// (before the deletions of its features are undone, which then find it) and redo takes it out again.
#pragma once
#include <cstdint>

#include "VekContainer.h"
#include "VekSpecModification.h"
#include "VekVar.h"

class VekSpecContainerRemoval : public VekSpecModification {
public:
    // Records the removal in the document's open transaction; nothing when none is open or a step replays.
    static void Record(VekContainer* container, VekContainer* parent, std::uint64_t order);

    void UndoModification() override;
    void RedoModification() override;

private:
    VekSpecContainerRemoval(VekContainer* container, VekContainer* parent, std::uint64_t order);
    ~VekSpecContainerRemoval() override = default;

    VekVar<VekContainer> container_;
    VekVar<VekContainer> parent_;
    std::uint64_t order_;
};
