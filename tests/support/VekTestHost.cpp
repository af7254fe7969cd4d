/*
 * Both the load and the later lookups go through one function-local static loader, and a failed
 * load is never tried again.
 */
#include "VekTestHost.h"

namespace {

VekLibraryLoader& Loader() {
    static VekLibraryLoader loader;
    return loader;
}

}  // namespace

const char* VekTestHost::LayoutLibraryPath() { return VEK_LAYOUT_LIBRARY_PATH; }

HRESULT VekTestHost::LoadLayoutLibrary() {
    static const HRESULT result = Loader().Load(LayoutLibraryPath());
    return result;
}

const VekLibraryLoader& VekTestHost::LayoutLibrary() { return Loader(); }
