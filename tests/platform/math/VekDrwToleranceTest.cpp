/*
 * Checks the indexed drafting tolerance lookup. Known indices must give positive bounds in a fixed
 * order of size, both function names must answer alike, and an unknown index must fail, leave the
 * output alone and log once. The assertion log is a shared instance, so it is cleared before each
 * refused lookup and again at the end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "VekAssert.h"
#include "VekDrwTolerance.h"

namespace {

// The preset -1 makes a lookup that fills nothing fail the positive check as well as the status
// check.
double Tolerance(int index) {
    double value = -1.0;
    EXPECT_EQ(GetDrwTolerance(index, value), S_OK) << "index " << index;
    return value;
}

}  // namespace

TEST(VekDrwTolerance, KnownIndicesAreConsistentBounds) {
    for (int index : {0, 1, 2, 3, 6, 7}) {
        EXPECT_GT(Tolerance(index), 0.0) << "index " << index;
    }
    // The smallest distance must be distinguishable inside the coordinate bound, the numeric zero below it,
    // and the scale range must hold the unit scale.
    EXPECT_LT(Tolerance(3), Tolerance(1));
    EXPECT_LT(Tolerance(1), Tolerance(0));
    EXPECT_LT(Tolerance(6), 1.0);
    EXPECT_GT(Tolerance(7), 1.0);
}

TEST(VekDrwTolerance, BothNamesReadTheSameTable) {
    for (int index = 0; index < VekDrwToleranceCount; ++index) {
        // Different starting values keep two untouched outputs from passing as equal.
        double drw = -1.0;
        double dft = -2.0;
        const HRESULT drwResult = GetDrwTolerance(index, drw);
        EXPECT_EQ(GetDftTolerance(index, dft), drwResult) << "index " << index;
        if (SUCCEEDED(drwResult)) {
            EXPECT_EQ(dft, drw) << "index " << index;
        }
    }
}

TEST(VekDrwTolerance, UnknownIndexIsRefusedAndLogged) {
    auto& log = VekAssertionLog::Instance();
    // 4 and 5 lie below the count yet are refused, so the index range has gaps.
    for (int index : {-1, 4, 5, VekDrwToleranceCount, INT_MIN, INT_MAX}) {
        log.Clear();
        double value = 42.0;
        EXPECT_EQ(GetDrwTolerance(index, value), E_INVALIDARG) << "index " << index;
        EXPECT_EQ(value, 42.0) << "index " << index;
        const std::string check = "ON INT VALUE (VAL=" + std::to_string(index) + ")";
        EXPECT_EQ(log.Count(check, "Unknown drafting tolerance index"), 1) << "index " << index;
    }
    log.Clear();
}
