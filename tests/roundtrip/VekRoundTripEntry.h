// The generator's entries: one per operation a round trip may play. An entry draws the arguments of a step from the
// state as it stands, and runs a step after saying what the library must answer and log for it in that state,
// including its refusals. Adding an operation of a new subsystem is adding one entry (see docs/architecture.md).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "VekRoundTripHost.h"
#include "VekRoundTripStep.h"
#include "VekStatus.h"

namespace roundtrip {

// Reproducible on every platform: the standard distributions are not.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // 0 .. n-1 (0 when n <= 0).
    int Below(int n);
    // 1 .. n.
    int Position(int n) { return Below(n) + 1; }
    bool Chance(int percent) { return Below(100) < percent; }
    template <class T, std::size_t N>
    const T& Pick(const T (&values)[N]) {
        return values[static_cast<std::size_t>(Below(static_cast<int>(N)))];
    }

private:
    std::uint64_t state_;
};

// A failed check as the log holds it.
struct Check {
    std::string kind;
    std::string message;
};

// What the library must do with a step, said by its entry before the step runs.
struct Expectation {
    HRESULT answer = S_OK;
    // The failed checks the step must log, in any order; nothing else may be logged.
    std::vector<Check> checks;
    // A refusal changes nothing: the tree, the statuses and the undo and redo histories stay as they were.
    bool refusal = false;
    // An update: the node of this name, and everything under it, is up to date afterwards.
    std::string updated;
    // Set by the run after the call when what the call gave back, or left behind, is not what the library must do
    // (a wrong out value, a failed command whose leftovers the observed text cannot tell from the transaction's).
    std::string broken;
};

enum class EntryKind {
    Change,   // a change of the model: it runs in the open transaction, or in one of its own when none is open
    Control,  // transactions, undo and redo: run as they are
    TestOnly  // a deliberate fault of the harness's self-test: run as it is, never drawn unless asked for
};

struct Entry {
    const char* op;
    EntryKind kind;
    int weight;
    // Draws the arguments of a step in the present state; false when the state offers nothing to draw.
    bool (*draw)(Random& random, const Host& host, Args& args);
    // Fills the expectation from the present state, then runs the step and sets its answer. False when the tree
    // has nothing at the positions given (a step left without target by shrinking): then nothing runs.
    bool (*run)(Host& host, const Args& args, Expectation& expect, HRESULT& answer);
};

// Every entry: the layout tree's operations, the views creation toolbox's, the subsets', the copy of view
// properties, the data upgrades, cut, copy and paste, views that follow other views and the association's, the
// transactions, then the test-only ones.
const std::vector<Entry>& Entries();
// Those of the views creation toolbox (VekRoundTripViewsEntries.cpp), of subsets (VekRoundTripSubsetEntries.cpp), of
// the copy of display properties between two views of a sheet (VekRoundTripViewPropertiesEntries.cpp) and of cut,
// copy and paste (VekRoundTripClipboardEntries.cpp).
const std::vector<Entry>& ViewsCreationEntries();
const std::vector<Entry>& SubsetEntries();
// Those of visualization filters (VekRoundTripFilterEntries.cpp).
const std::vector<Entry>& FilterEntries();
const std::vector<Entry>& ViewPropertiesEntries();
// Those of data upgrades of the layout and of views (VekRoundTripUpgradeEntries.cpp).
const std::vector<Entry>& UpgradeEntries();
const std::vector<Entry>& ClipboardEntries();
// Those of views that follow other views (VekRoundTripFollowingEntries.cpp).
const std::vector<Entry>& FollowingEntries();
// Those of the association of views with planes (VekRoundTripAssociationEntries.cpp).
const std::vector<Entry>& AssociationEntries();
const Entry* FindEntry(const std::string& op);

}  // namespace roundtrip
