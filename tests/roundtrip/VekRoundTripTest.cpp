// Randomized round trips over the layout tree: sequences drawn from fixed seeds, every step checked, every
// sequence undone and redone; and the harness's self-test, which plants a fault and expects it found and shrunk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "VekRoundTripRunner.h"

namespace roundtrip {
namespace {

TEST(RoundTrip, SequencesUndoneAndRedoneGiveBackEveryState) {
    const Budget budget = BudgetFromEnvironment();
    const Found found = RunBudget(budget);
    EXPECT_EQ(found.seed, 0u) << found.Report();
    std::printf("round trip: %d sequences of %d steps from seed %llu\n", budget.sequences, budget.steps,
                static_cast<unsigned long long>(budget.firstSeed));
}

bool Holds(const Sequence& steps, const std::string& op) {
    return std::any_of(steps.begin(), steps.end(), [&](const Step& s) { return s.op == op; });
}

// The planted faults are found within the short budget and shrunk to the fault and what it needs.
struct Planted {
    const char* op;
    const char* check;
};

void PrintTo(const Planted& planted, std::ostream* out) { *out << planted.op; }

class RoundTripSelfTest : public ::testing::TestWithParam<Planted> {};

TEST_P(RoundTripSelfTest, APlantedFaultIsFoundAndShrunk) {
    Budget budget;
    budget.testOnly = {GetParam().op};
    const Found found = RunBudget(budget);
    ASSERT_NE(found.seed, 0u) << "the planted fault went unnoticed";
    EXPECT_EQ(found.failure.check, GetParam().check) << found.Report();
    EXPECT_TRUE(Holds(found.shrunk, GetParam().op)) << found.Report();
    EXPECT_LE(found.shrunk.size(), 3u) << found.Report();
    // The shrunk sequence fails again on its own, the same way.
    const Failure again = Play(found.shrunk);
    EXPECT_EQ(again.check, found.failure.check);
}

INSTANTIATE_TEST_SUITE_P(Faults, RoundTripSelfTest,
                         ::testing::Values(Planted{"MoveViewOutsideUndo", "undo levels"},
                                           Planted{"FlipStatusOutsideUndo", "statuses"},
                                           Planted{"RefusalWithoutItsCheck", "failed checks"},
                                           Planted{"MoveCalledRefusal", "refusal"},
                                           Planted{"UpdateDoingNothing", "update"}),
                         [](const auto& info) { return std::string(info.param.op); });

}  // namespace
}  // namespace roundtrip
