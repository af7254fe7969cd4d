// The engine of the feature modeler, used by the platform's default extensions and services: creation, recorded
// writes, fathers, invalidation, update, deletion. Library code goes through the interfaces instead.
//   CreateFeature(type, container, name)   a new feature (one reference for the caller), creation recorded
//   Write(feature, slot, value)            replaces a slot's value: equal values do nothing; otherwise records,
//                                          keeps fathers and the pointing index, stamps and invalidates
//   InsertAt/Append/ReplaceAt/RemoveAt     one element of a list slot, with the answers and effects of a Write
//                                          of the edited list; their cost does not grow with the list
//   Invalidate(feature)                    the feature and, transitively, its input dependents go out of date,
//                                          each through its VekISpecObject::SetUpToDate(false)
//   SetUpToDateFlag(feature, flag)         the recorded flag change, with the change notification
//   BeginUpdate/UpdateInputs/FinishUpdate/EndUpdate   the base update, in that order
//   Delete(feature, context)               the deletion (hooks, children, states, detachment), recorded
//   Rename(feature, name)                  recorded
//   SetQuality(feature, slot, quality)     the slot's quality on this feature alone, recorded; an input link then
//                                          makes the feature depend on its target, and stops doing so when unset
//   SetUpdateError(feature, error)
//   Fire(feature, event)                   dispatches a feature event
#pragma once
#include <cstddef>
#include <string>

#include "VekSpecAttrType.h"
#include "VekSpecValue.h"
#include "VekStatus.h"
#include "VekString.h"

class VekFeature;
class VekContainer;
class VekMetaClass;
class VekMfErrUpdate;
class VekDocument;

class VekSpecModeler {
public:
    static HRESULT CreateFeature(const VekMetaClass* lateType, VekContainer* container, const VekUnicodeString& name,
                                 VekFeature** out);
    static HRESULT Write(VekFeature* feature, int slot, VekSpecValue value);
    // Positional edits of a list slot, positions counted from 1: InsertAt takes 1..n+1 (n+1 appends), ReplaceAt
    // and RemoveAt 1..n. The element is in its single-value form (an int for a list of integers, a feature handle
    // for a list of features, ...). Only the element is checked and indexed, and the record keeps the position
    // and the element, not the list.
    static HRESULT InsertAt(VekFeature* feature, int slot, int pos, VekSpecValue element);
    static HRESULT Append(VekFeature* feature, int slot, VekSpecValue element);
    static HRESULT ReplaceAt(VekFeature* feature, int slot, int pos, VekSpecValue element);
    static HRESULT RemoveAt(VekFeature* feature, int slot, int pos);
    // Elements of a list value; 0 for a slot without value, -1 for a single value.
    static int ListSize(const VekSpecValue& value);
    static void Invalidate(VekFeature* feature);
    static void SetUpToDateFlag(VekFeature* feature, bool upToDate);
    // Pieces of the base update: guard against re-entry (false on a cycle), inputs first, then the end.
    static bool BeginUpdate(VekFeature* feature);
    static void EndUpdate(VekFeature* feature);
    static void UpdateInputs(VekFeature* feature);
    static void FinishUpdate(VekFeature* feature);
    static HRESULT Delete(VekFeature* feature, int context);
    static HRESULT Rename(VekFeature* feature, const VekUnicodeString& name);
    static HRESULT SetQuality(VekFeature* feature, int slot, VekSpecAttrQuality quality);
    static void SetUpdateError(VekFeature* feature, const VekMfErrUpdate* error);
    static void Fire(VekFeature* feature, const char* eventName);
    // Whether a value fits a slot (type, list-ness, document and aggregation rules).
    static HRESULT Check(VekFeature* feature, int slot, const VekSpecValue& value);
    // Breaks the feature's links when its document closes (values, fathers, extensions).
    static void Teardown(VekFeature* feature);
    // Replay of the modeler's own records: swap the saved state with the current one, nothing else.
    static void RestoreValue(VekFeature* feature, int slot, VekSpecValue& saved, int& stamp);
    static void RestoreFlag(VekFeature* feature, bool& saved);
    static void RestoreName(VekFeature* feature, VekUnicodeString& saved);
    static void RestoreQuality(VekFeature* feature, int slot, VekSpecAttrQuality& saved);
    static void SetAlive(VekFeature* feature, bool alive);
    // True while the document replays an undo or redo step.
    static bool IsReplaying(VekDocument* document);

private:
    // Whether the element may join the list slot, replacing the one at `replaced` (0-based; none when past the end).
    static HRESULT CheckElement(VekFeature* feature, int slot, const VekSpecValue& element, std::size_t replaced);
    // What follows every positional edit: stamp, record (the element the list gave up, if any), invalidation.
    static void AfterEdit(VekFeature* feature, int slot, int edit, std::size_t index, VekSpecValue given,
                          bool wasUnset);
};
