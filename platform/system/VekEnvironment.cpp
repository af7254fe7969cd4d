#include "VekEnvironment.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <unordered_map>

namespace {

struct EnvironmentState {
    struct Value {
        bool present = false;
        bool read = false;  // false while only an override is waiting for the first read
    };
    std::mutex mutex;
    std::unordered_map<std::string, Value> values;

    static EnvironmentState& Get() {
        static EnvironmentState state;
        return state;
    }
};

}  // namespace

bool VekEnvironment::IsSet(const char* name) {
    if (name == nullptr || *name == '\0') return false;
    auto& state = EnvironmentState::Get();
    std::lock_guard lock(state.mutex);
    auto [it, inserted] = state.values.try_emplace(name);
    if (inserted) it->second.present = std::getenv(name) != nullptr;
    it->second.read = true;
    return it->second.present;
}

HRESULT VekEnvironment::Override(const char* name, bool present) {
    if (name == nullptr || *name == '\0') return E_INVALIDARG;
    auto& state = EnvironmentState::Get();
    std::lock_guard lock(state.mutex);
    auto [it, inserted] = state.values.try_emplace(name);
    if (!inserted && it->second.read) return E_ACCESSDENIED;
    it->second.present = present;
    return S_OK;
}
