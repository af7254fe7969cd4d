// Environment switches: each variable is read once per process, for presence only, and the answer is kept.
// Tests choose a switch with Override before its first read; an override is not a way to change the process
// environment mid-run: once a name has been read, its answer is fixed for the rest of the process.
#pragma once
#include <string>

#include "VekStatus.h"

class VekEnvironment {
public:
    // True when the variable exists (any value, also empty). The first call for a name reads the process
    // environment (or the override), later calls answer the kept value. A null or empty name answers false.
    static bool IsSet(const char* name);

    // Fixes the answer for a name that has not been read yet: S_OK; E_ACCESSDENIED once the name has been read
    // (the earlier answer stays); E_INVALIDARG for a null or empty name.
    static HRESULT Override(const char* name, bool present);
};

// The host's environment reader: presence of the variable, read once per process.
inline bool VekGetEnv(const char* name) { return VekEnvironment::IsSet(name); }
