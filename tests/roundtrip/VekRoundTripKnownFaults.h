// Faults of the library whose mends are under way elsewhere. While a fault is listed here the round trip steps
// around it where it shows (each entry is consulted at exactly one place, under the fault's own precondition)
// and counts how often it did; everything else is still checked. This list is temporary: an entry goes as soon
// as its mend is in. VEK_ROUNDTRIP_CHECK=all (or a comma-separated list of names) checks the faults named as if
// they were mended, which is how a shrunk sequence of each one is found again.
#pragma once
#include <string>

namespace roundtrip {

enum class KnownFault {
    // A view answers no use-edge owner: its update node stops there, so it never depends on its sketch's support or
    // its axis manager...
    ViewNodeStopsWithoutUseEdgeOwner,
    // ... and it logs "NULL handler" when its node starts and "Could not retrieve use-edges" at each update.
    ViewLogsWithoutUseEdgeOwner,
    // Undo or redo that deletes or revives a node tells the nodes that depend on it while the step is replayed.
    DeletionToldDuringReplay,
    // An aborted transaction fires no end-of-undo notification: the restored nodes' callbacks stay pending.
    AbortLeavesCallbacks,
    // An update skips a view whose own feature is up to date while one of its imported arcs is not, and answers
    // success with the view still out of date.
    UpdateSkipsStaleView,
    Count
};

// True when the fault is listed and the list is not switched off.
bool Allowed(KnownFault fault);
// Notes that a check stepped around the fault once.
void Met(KnownFault fault);
const char* Name(KnownFault fault);
// "name: n" for every fault met since the last reset, one per line.
std::string MetSummary();
void ResetMet();

}  // namespace roundtrip
