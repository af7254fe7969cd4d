// The host fixture of the test programs: loads the layout library once per process, as the host does.
#pragma once
#include "VekAssert.h"
#include "VekLibraryLoader.h"

class VekTestHost {
public:
    // Loads the layout library on the first call (its registrations run then); later calls answer the first
    // answer. Programs that link the library get it already loaded, and loading it again runs nothing twice.
    static HRESULT LoadLayoutLibrary();
    // The loader that holds the library, to look up what it exports.
    static const VekLibraryLoader& LayoutLibrary();
    static const char* LayoutLibraryPath();
    static VekAssertionLog& Log() { return VekAssertionLog::Instance(); }
};
