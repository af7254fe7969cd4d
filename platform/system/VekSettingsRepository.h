// Named settings repositories holding typed entries (integer, double, string, boolean), as the host's options.
// A repository exists only once something created it; readers ask whether it exists before reading.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "VekStatus.h"

class VekSettingsRepository {
public:
    // The repository of that name, or null when none was created.
    static std::shared_ptr<VekSettingsRepository> Find(std::string_view name);
    // The repository of that name, created empty when missing; null for an empty name.
    static std::shared_ptr<VekSettingsRepository> Create(std::string_view name);
    // Forgets every repository (tests); handles still held keep their own repository but it is no longer found.
    static void ResetAll();

    const std::string& GetName() const { return name_; }

    // Reads: S_OK; E_FAIL when the key has no entry; E_INVALIDARG when the entry holds another type.
    // The output is left untouched on failure.
    HRESULT GetInt(std::string_view key, int& value) const;
    HRESULT GetDouble(std::string_view key, double& value) const;
    HRESULT GetString(std::string_view key, std::string& value) const;
    HRESULT GetBool(std::string_view key, bool& value) const;

    // Writes: S_OK, creating the entry; an existing entry keeps its type, so writing another type is E_INVALIDARG.
    HRESULT SetInt(std::string_view key, int value);
    HRESULT SetDouble(std::string_view key, double value);
    HRESULT SetString(std::string_view key, std::string_view value);
    HRESULT SetBool(std::string_view key, bool value);

    // S_OK when the entry went, E_FAIL when there was none.
    // Every read, write and removal refuses an empty key with E_INVALIDARG and a failed check.
    HRESULT Remove(std::string_view key);

    explicit VekSettingsRepository(std::string name) : name_(std::move(name)) {}

private:
    using Value = std::variant<int, double, std::string, bool>;
    template <class T>
    HRESULT Get(std::string_view key, T& value) const;
    template <class T>
    HRESULT Set(std::string_view key, T value);

    std::string name_;
    std::map<std::string, Value, std::less<>> entries_;
};
