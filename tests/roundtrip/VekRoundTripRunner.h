// Plays sequences of steps on a fresh part and checks after every step:
//   - the answer, and the failed checks logged, are those the step's entry expects (nothing else is logged);
//   - a refusal changes nothing (tree, statuses, undo and redo histories);
//   - every node of the drawing-update graph answers what a recomputation from the tree gives;
//   - an update leaves its node, and everything under it, up to date;
//   - undo, redo and abort give back the state recorded when the undo history last had that many steps, tell no
//     node while they replay, tell each node at most once after, and no deleted node;
//   - no end-of-undo callback is left pending.
// At the end the open transaction is committed, every step is undone (giving back the start) and redone (giving
// back the end), each under the same checks. The sanitizers of the test build watch all of it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "VekRoundTripStep.h"

namespace roundtrip {

struct Failure {
    int step = 0;  // 1-based position of the step that failed; past the sequence: the final undo and redo
    std::string check;
    std::string detail;
    explicit operator bool() const { return step != 0; }
};

// Plays the steps, then undoes and redoes them all.
Failure Play(const Sequence& steps);

struct Budget {
    int sequences = 200;
    int steps = 50;
    std::uint64_t firstSeed = 1;
    // Test-only entries that may be drawn beside the ordinary ones.
    std::vector<std::string> testOnly;
};

// The short budget, or what VEK_ROUNDTRIP_SEQUENCES, VEK_ROUNDTRIP_STEPS and VEK_ROUNDTRIP_SEED ask for.
Budget BudgetFromEnvironment();

struct Found {
    std::uint64_t seed = 0;
    Sequence drawn;   // every step drawn up to the failure
    Sequence shrunk;  // the shortest sequence found that still fails the same check
    Failure failure;  // the shrunk sequence's failure
    std::string Report() const;
};

// Draws and plays one sequence from a seed, stopping at the first failure.
Failure Draw(std::uint64_t seed, int steps, const std::vector<std::string>& testOnly, Sequence& drawn);
// Drops steps while the sequence still fails the same check.
Sequence Shrink(const Sequence& steps, const Failure& failure, Failure& last);
// Runs the budget; the first failure found, shrunk (an empty seed-0 result when every sequence held).
Found RunBudget(const Budget& budget);

}  // namespace roundtrip
