// Undo record of a layout container entering or leaving its part document: the host records the features of a
// layout, not its container, so a layout created (or a failed creation taken back) inside a transaction would
// otherwise leave the container behind on undo, or lose it on redo.
#pragma once
#include "VekContainer.h"
#include "VekDocument.h"
#include "VekExport.h"
#include "VekSpecModification.h"

class VEK_TESTED_INTERNAL VekLayoutContainerModification : public VekSpecModification {
public:
    enum class Change { Created, Withdrawn };

    // Records the change in the container's current transaction, if any; S_FALSE when none is open.
    static HRESULT Record(VekContainer* container, Change change);

    void UndoModification() override;
    void RedoModification() override;

private:
    VekLayoutContainerModification(VekContainer* container, Change change);
    ~VekLayoutContainerModification() override = default;
    void Apply(bool present);

    VekVar<VekContainer> container_;
    Change change_;
};
