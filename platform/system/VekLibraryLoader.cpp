#include "VekLibraryLoader.h"

#include <dlfcn.h>

#include "VekAssert.h"

HRESULT VekLibraryLoader::Load(const char* path) {
    VEK_ENSURE_POINTER_MSG(path && *path != '\0', "no library path", E_INVALIDARG);
    if (handle_ != nullptr) return S_FALSE;
    // RTLD_NODELETE: unloading would leave the dictionary with creators of an unmapped library.
    handle_ = dlopen(path, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle_ == nullptr) {
        const char* reason = dlerror();
        lastError_ = reason ? reason : "unknown reason";
        VEK_ASSERT_MSG("cannot load the shared library");
        return E_FAIL;
    }
    lastError_.clear();
    return S_OK;
}

HRESULT VekLibraryLoader::Unload() {
    if (handle_ == nullptr) return E_UNEXPECTED;
    dlclose(handle_);
    handle_ = nullptr;
    return S_OK;
}

void* VekLibraryLoader::FindSymbol(const char* name) const {
    if (handle_ == nullptr || name == nullptr) return nullptr;
    return dlsym(handle_, name);
}
