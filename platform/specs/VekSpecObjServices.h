// Transactions, undo and redo of a document, and deletion of features.
// Model: a document has at most one open transaction (its current one); every change made while it is open is
// recorded in it; committing closes it into the undo history (an empty transaction leaves no step) and clears the
// redo history. Changes made while no transaction is open are not undoable. Undo takes back the last committed
// step (an open transaction is committed first), redo replays the last undone one; neither updates or recomputes
// anything, and during them no transaction is current. After all values of a step are restored the document fires
// its end-of-undo/redo notification (VekIDocEvents) once; an abort ends the same way.
//   GetCurrentTransaction(object)   the open transaction of the object's document (object: a feature, container or
//                                   document); null when none, during undo/redo, or for an object outside documents
//   OpenTransaction(doc, name)      E_FAIL when one is already open
//   CommitTransaction(doc)          S_FALSE when none was open
//   AbortTransaction(doc)           takes the open transaction's changes back, then the end-of-step notification
//   Undo(doc) / Redo(doc)           S_FALSE when there is nothing to undo / redo
// A closed document has no model any more: the five calls above refuse it with E_UNEXPECTED and a failed check.
//   GetUndoCount / GetRedoCount
//   Delete(object, context)         deletes a feature through its LifeCycleObject::remove (library overrides run)
//   AddEndOfStepHook(hook)          a process-wide function called at the end of every undo, redo and abort, with
//                                   the document, before its end-of-step notification: where the host lets drawing
//                                   objects drop what they cached of the document
#pragma once
#include <string>

#include "VekStatus.h"

class VekBaseUnknown;
class VekDocument;
class VekSpecTransaction;

class VekSpecObjServices {
public:
    static VekSpecTransaction* GetCurrentTransaction(VekBaseUnknown* object);
    static HRESULT OpenTransaction(VekDocument* document, const std::string& name = "");
    static HRESULT CommitTransaction(VekDocument* document);
    static HRESULT AbortTransaction(VekDocument* document);
    static HRESULT Undo(VekDocument* document);
    static HRESULT Redo(VekDocument* document);
    static int GetUndoCount(VekDocument* document);
    static int GetRedoCount(VekDocument* document);
    static bool IsUndoRedoRunning(VekDocument* document);
    static HRESULT Delete(VekBaseUnknown* object, int context = 0);
    using EndOfStepHook = void (*)(VekDocument* document);
    static void AddEndOfStepHook(EndOfStepHook hook);
};
