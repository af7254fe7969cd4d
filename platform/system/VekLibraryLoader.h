// Loads a shared library by path, as the host loads its plug-in libraries: their static initialisers run then.
#pragma once
#include <string>

#include "VekStatus.h"

class VekLibraryLoader {
public:
    VekLibraryLoader() = default;
    VekLibraryLoader(const VekLibraryLoader&) = delete;
    VekLibraryLoader& operator=(const VekLibraryLoader&) = delete;
    // The library stays loaded: the dictionary keeps what it registered for the life of the process.
    ~VekLibraryLoader() = default;

    // S_OK when loaded now, S_FALSE when this loader already holds it; a library that cannot be loaded is a
    // failed check and E_FAIL (the reason in LastError()), a null or empty path E_INVALIDARG.
    HRESULT Load(const char* path);
    // Gives the loader's hold back. The library is never unmapped before the process ends (its creators stay in
    // the dictionary), so its statics go at exit, in reverse order. E_UNEXPECTED when nothing is held.
    HRESULT Unload();

    bool IsLoaded() const { return handle_ != nullptr; }
    // Address of an exported symbol of the loaded library; null when not loaded or not exported.
    void* FindSymbol(const char* name) const;
    const std::string& LastError() const { return lastError_; }

private:
    void* handle_ = nullptr;
    std::string lastError_;
};
