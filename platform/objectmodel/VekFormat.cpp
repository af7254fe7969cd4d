/*
 * Maps each name to one format object plus a flag that says whether the name currently yields it;
 * lookups read the flag, and registering or unregistering switches it.
 */
#include "VekFormat.h"

#include <memory>
#include <unordered_map>

namespace {

struct Entry {
    std::unique_ptr<VekFormat> format;
    bool registered = false;
};

std::unordered_map<std::string, Entry>& Registry() {
    // Filled on the first call, so the built-in names are present whichever function runs first,
    // even during static initialisation of another source file.
    static std::unordered_map<std::string, Entry> registry = [] {
        std::unordered_map<std::string, Entry> r;
        for (const char* name : {VekFormat::FeatureFormatName, "VekPrtCont", "VekMoxDrwCont", "VekDrwMoxCont",
                                 "MORVA_RESULT", "MORVA_SPEC", "Embed Source", "Link Source"})
            r[name] = Entry{std::make_unique<VekFormat>(name), true};
        return r;
    }();
    return registry;
}

}  // namespace

const VekFormat* VekFormat::GetRegisteredFormat(const char* name) {
    if (name == nullptr) return nullptr;
    auto it = Registry().find(name);
    return it != Registry().end() && it->second.registered ? it->second.format.get() : nullptr;
}

const VekFormat* VekFormat::RegisterFormat(const char* name) {
    if (name == nullptr || *name == '\0') return nullptr;
    Entry& e = Registry()[name];
    if (!e.format) e.format = std::make_unique<VekFormat>(name);
    e.registered = true;
    return e.format.get();
}

void VekFormat::UnregisterFormat(const char* name) {
    if (name == nullptr) return;
    auto it = Registry().find(name);
    // The entry stays in the map: pointers handed out earlier remain valid, and registering the
    // name again answers the same object.
    if (it != Registry().end()) it->second.registered = false;
}

const VekFormat* SpecBindOleInsertionFormat(const char* name) {
    if (name == nullptr) return nullptr;
    const std::string n(name);
    if (n != "Embed Source" && n != "Link Source") return nullptr;
    return VekFormat::GetRegisteredFormat(name);
}
