/*
 * Hooks into the end of a step at load, then gathers the layout container's members by type and
 * calls those that answer the undo interface.
 */
#include "VekDrwUndoRedoDispatch.h"

#include "VekContainer.h"
#include "VekDictionary.h"
#include "VekDocument.h"
#include "VekIDrwUndoRedo.h"
#include "VekSharedNames.h"
#include "VekSpecObjServices.h"

namespace {

// The comma expression runs the registration during static initialization; the bool only gives it
// a place to run.
const bool hooked = (VekSpecObjServices::AddEndOfStepHook(
                         [](VekDocument* document) { (void)VekDrwUndoRedoDispatch::Dispatch(document); }),
                     true);

}  // namespace

int VekDrwUndoRedoDispatch::Dispatch(VekDocument* document) {
    if (document == nullptr || document->IsClosed()) return 0;
    VekContainer* container = document->FindContainer(VekTypeName::VekMoxCont);
    if (container == nullptr) return 0;
    VekVar<VekContainer> keep(container);
    // Everything is gathered before the first call, so a callback that changes the container does
    // not disturb the walk.
    VekListValVekBaseUnknown_var objects;
    for (const VekMetaClass* type : container->ListMemberTypes())
        if (!VekDictionary::Instance().Candidates(type, IID_VekIDrwUndoRedo).empty())
            container->ListMembersOfType(type, objects);
    int called = 0;
    for (const VekBaseUnknown_var& object : objects) {
        VekIDrwUndoRedo_var undoRedo(object);
        if (!undoRedo) continue;
        undoRedo->OnUndoRedo();
        ++called;
    }
    return called;
}
