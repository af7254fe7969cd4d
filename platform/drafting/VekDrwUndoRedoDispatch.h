// The host's call of VekIDrwUndoRedo: every undo, redo and abort of a document that has a layout container ends
// (before the document's end-of-step notification) with OnUndoRedo on each member of the layout container
// ("VekMoxCont") whose late type answers VekIDrwUndoRedo: type by type, each type's members in the order they
// joined the container. Only members of such types are visited, so the call costs what those objects are, not the
// container's size. The drafting area enters it as the feature modeler's end-of-step hook at load.
#pragma once
#include "VekStatus.h"

class VekDocument;

class VekDrwUndoRedoDispatch {
public:
    // Calls OnUndoRedo on the layout container's objects that answer it; how many were called.
    static int Dispatch(VekDocument* document);
};
