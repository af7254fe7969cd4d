#include "VekDrwTolerance.h"

#include <array>
#include <optional>

#include "VekAssert.h"

namespace {

// The only place these numbers are written; everything else reads them through GetDrwTolerance.
constexpr std::array<std::optional<double>, VekDrwToleranceCount> toleranceTable = {
    1.0e6,         // 0: bound of coordinates
    1.0e-3,        // 1: smallest distinguishable distance
    1.0e-6,        // 2: angular tolerance in radians (parallelism of vectors)
    1.0e-9,        // 3: numeric zero (null vectors, singular matrices, identity coefficients, scale values)
    std::nullopt,  // 4: reserved
    std::nullopt,  // 5: reserved
    1.0e-3,        // 6: lower bound of a sheet or view scale
    1.0e3,         // 7: upper bound of a sheet or view scale
};

}  // namespace

HRESULT GetDrwTolerance(int index, double& value) {
    VEK_ENSURE_INT(index >= 0 && index < VekDrwToleranceCount && toleranceTable[index], index,
                   "Unknown drafting tolerance index", E_INVALIDARG);
    value = *toleranceTable[index];
    return S_OK;
}

HRESULT GetDftTolerance(int index, double& value) { return GetDrwTolerance(index, value); }
