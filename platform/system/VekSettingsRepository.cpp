#include "VekSettingsRepository.h"

#include "VekAssert.h"

namespace {

// An entry without a key could never be told from another program's missing entry.
constexpr const char* EmptyKey = "empty settings key";

std::map<std::string, std::shared_ptr<VekSettingsRepository>, std::less<>>& Repositories() {
    static std::map<std::string, std::shared_ptr<VekSettingsRepository>, std::less<>> repositories;
    return repositories;
}

}  // namespace

std::shared_ptr<VekSettingsRepository> VekSettingsRepository::Find(std::string_view name) {
    auto& all = Repositories();
    auto it = all.find(name);
    return it == all.end() ? nullptr : it->second;
}

std::shared_ptr<VekSettingsRepository> VekSettingsRepository::Create(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& all = Repositories();
    auto it = all.find(name);
    if (it == all.end())
        it = all.emplace(std::string(name), std::make_shared<VekSettingsRepository>(std::string(name))).first;
    return it->second;
}

void VekSettingsRepository::ResetAll() { Repositories().clear(); }

template <class T>
HRESULT VekSettingsRepository::Get(std::string_view key, T& value) const {
    VEK_ENSURE(!key.empty(), EmptyKey, E_INVALIDARG);
    auto it = entries_.find(key);
    if (it == entries_.end()) return E_FAIL;
    const T* held = std::get_if<T>(&it->second);
    if (held == nullptr) return E_INVALIDARG;
    value = *held;
    return S_OK;
}

template <class T>
HRESULT VekSettingsRepository::Set(std::string_view key, T value) {
    VEK_ENSURE(!key.empty(), EmptyKey, E_INVALIDARG);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), Value(std::move(value)));
        return S_OK;
    }
    if (!std::holds_alternative<T>(it->second)) return E_INVALIDARG;
    it->second = std::move(value);
    return S_OK;
}

HRESULT VekSettingsRepository::GetInt(std::string_view key, int& value) const { return Get(key, value); }
HRESULT VekSettingsRepository::GetDouble(std::string_view key, double& value) const { return Get(key, value); }
HRESULT VekSettingsRepository::GetString(std::string_view key, std::string& value) const { return Get(key, value); }
HRESULT VekSettingsRepository::GetBool(std::string_view key, bool& value) const { return Get(key, value); }

HRESULT VekSettingsRepository::SetInt(std::string_view key, int value) { return Set(key, value); }
HRESULT VekSettingsRepository::SetDouble(std::string_view key, double value) { return Set(key, value); }
HRESULT VekSettingsRepository::SetString(std::string_view key, std::string_view value) {
    return Set(key, std::string(value));
}
HRESULT VekSettingsRepository::SetBool(std::string_view key, bool value) { return Set(key, value); }

HRESULT VekSettingsRepository::Remove(std::string_view key) {
    VEK_ENSURE(!key.empty(), EmptyKey, E_INVALIDARG);
    auto it = entries_.find(key);
    if (it == entries_.end()) return E_FAIL;
    entries_.erase(it);
    return S_OK;
}
