// The demo driver: loads the layout library as the host does and prints what it registered, in a stable text form.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "VekAssert.h"
#include "VekDictionary.h"
#include "VekLibraryLoader.h"

namespace {

const char* BindingName(VekBinding b) {
    switch (b) {
        case VekBinding::Direct: return "direct";
        case VekBinding::TieLinked: return "tie 7";
        case VekBinding::TieUnlinked: return "tie 6";
    }
    return "?";
}

void PrintRegistrations(std::size_t platformEntries, std::size_t platformInterfaces) {
    auto& dictionary = VekDictionary::Instance();
    const auto entries = dictionary.Entries();
    const auto interfaces = dictionary.Interfaces();
    // Interfaces the host registers on first use may join meanwhile: keep those of the library's frameworks.
    std::vector<std::string> names;
    for (std::size_t i = platformInterfaces; i < interfaces.size(); ++i) {
        const std::string& fw = interfaces[i]->FWName();
        if (fw == "Tarnwick" || fw == "VekNuxInterfaces") names.push_back(interfaces[i]->Name() + " (" + fw + ")");
    }
    std::sort(names.begin(), names.end());
    std::printf("Interfaces registered by the layout library: %zu\n", names.size());
    for (const auto& n : names) std::printf("  %s\n", n.c_str());
    std::printf("Extension entries registered by the layout library: %zu\n", entries.size() - platformEntries);
    for (std::size_t i = platformEntries; i < entries.size(); ++i) {
        const VekDictEntry* e = entries[i];
        std::string types;
        for (const VekMetaClass* t : e->classMeta->ExtendedTypes()) types += (types.empty() ? "" : ", ") + t->Name();
        if (types.empty()) types = e->classMeta->LateTypeName();
        std::printf("  %s on [%s]: %s, %s, kind %d\n", e->classMeta->Name().c_str(), types.c_str(),
                    e->interfaceMeta->Name().c_str(), BindingName(e->binding), e->classMeta->Kind());
    }
}

}  // namespace

int main() {
    auto& dictionary = VekDictionary::Instance();
    const std::size_t platformEntries = dictionary.Entries().size();
    const std::size_t platformInterfaces = dictionary.Interfaces().size();

    VekLibraryLoader loader;
    if (FAILED(loader.Load(VEK_LAYOUT_LIBRARY_PATH))) {
        std::fprintf(stderr, "cannot load the layout library: %s\n", loader.LastError().c_str());
        return 1;
    }
    PrintRegistrations(platformEntries, platformInterfaces);

    const auto& log = VekAssertionLog::Instance().Records();
    std::printf("Failed checks logged: %zu\n", log.size());
    for (const auto& r : log) std::printf("  %s", r.line.c_str());
    return log.empty() ? 0 : 2;
}
