// Numeric constants of the host math library.
#pragma once

inline constexpr double VekPI = 3.14159265358979323846;
