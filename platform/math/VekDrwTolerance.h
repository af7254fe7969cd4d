// Drafting tolerances of the host, read by index from one table.
#pragma once
#include "VekStatus.h"

// Number of indices the table answers; indices 4 and 5 are reserved and refused like any unknown index.
inline constexpr int VekDrwToleranceCount = 8;

// Writes the tolerance of the given index into value and answers S_OK; an unknown or reserved index answers
// E_INVALIDARG, logs a failed check and leaves value untouched.
[[nodiscard]] HRESULT GetDrwTolerance(int index, double& value);

// The same table under the name some drafting callers use.
[[nodiscard]] HRESULT GetDftTolerance(int index, double& value);
