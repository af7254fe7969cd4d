// The drafting tolerances the math types themselves rely on, read from the one table.
#pragma once
#include "VekDrwTolerance.h"

// Lengths, determinants and coefficient differences at or below this count as zero.
inline double VekMathNumericZero() {
    double value = 0.0;
    (void)GetDrwTolerance(3, value);
    return value;
}

// Angle in radians under which two directions count as parallel.
inline double VekMathAngularTolerance() {
    double value = 0.0;
    (void)GetDrwTolerance(2, value);
    return value;
}

// Smallest distinguishable distance.
inline double VekMathDistanceTolerance() {
    double value = 0.0;
    (void)GetDrwTolerance(1, value);
    return value;
}
