#include "VekMsgCatalog.h"

#include <map>

#include "VekAssert.h"
#include "VekFileText.h"

namespace {

using Catalog = std::map<std::string, std::string, std::less<>>;

std::map<std::string, Catalog, std::less<>>& Catalogs() {
    static std::map<std::string, Catalog, std::less<>> catalogs;
    return catalogs;
}

const std::string* FindText(std::string_view catalog, std::string_view key) {
    auto& all = Catalogs();
    auto c = all.find(catalog);
    if (c == all.end()) return nullptr;
    auto k = c->second.find(key);
    return k == c->second.end() ? nullptr : &k->second;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool IsValidKey(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key)
        if (IsBlank(c) || c == '=' || c == '\n') return false;
    return true;
}

}  // namespace

std::string VekMsgCatalog::Substitute(std::string_view text, const std::vector<VekUnicodeString>& parameters) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const bool placeholder =
            text[i] == '/' && i + 2 < text.size() && text[i + 1] == 'P' && text[i + 2] >= '0' && text[i + 2] <= '9';
        if (placeholder) {
            std::size_t j = i + 2;
            std::size_t n = 0;
            bool tooBig = false;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
                if (n > 100000)
                    tooBig = true;
                else
                    n = n * 10 + static_cast<std::size_t>(text[j] - '0');
                ++j;
            }
            if (!tooBig && n >= 1 && n <= parameters.size()) {
                out.append(parameters[n - 1].str());
                i = j;
                continue;
            }
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

VekUnicodeString VekMsgCatalog::BuildMessage(std::string_view catalog, std::string_view key,
                                             const std::vector<VekUnicodeString>& parameters,
                                             const VekUnicodeString& defaultText) {
    const std::string* text = FindText(catalog, key);
    return VekUnicodeString(Substitute(text ? std::string_view(*text) : std::string_view(defaultText), parameters));
}

bool VekMsgCatalog::HasText(std::string_view catalog, std::string_view key) {
    return FindText(catalog, key) != nullptr;
}

bool VekMsgCatalog::IsCatalogKnown(std::string_view catalog) { return Catalogs().count(catalog) != 0; }

HRESULT VekMsgCatalog::SetText(std::string_view catalog, std::string_view key, std::string_view text) {
    if (catalog.empty() || !IsValidKey(key)) return E_INVALIDARG;
    Catalogs()[std::string(catalog)][std::string(key)] = std::string(text);
    return S_OK;
}

HRESULT VekMsgCatalog::LoadText(std::string_view catalog, std::string_view text, const char* sourceName) {
    if (catalog.empty()) return E_INVALIDARG;
    std::vector<std::pair<std::string, std::string>> read;
    int lineNo = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        const std::size_t eq = line.find('=');
        const std::string_view key = eq == std::string_view::npos ? std::string_view() : Trim(line.substr(0, eq));
        if (!IsValidKey(key)) {
            // The file and line go where a failed check names its source, so the log points at the bad line.
            VekAssertFailed("", "malformed message catalog line", sourceName ? sourceName : "", lineNo);
            return E_INVALIDARG;
        }
        read.emplace_back(std::string(key), std::string(Trim(line.substr(eq + 1))));
    }
    auto& entries = Catalogs()[std::string(catalog)];
    for (auto& [key, value] : read) entries[key] = std::move(value);
    return S_OK;
}

HRESULT VekMsgCatalog::LoadFile(std::string_view catalog, const std::string& path) {
    // A directory or a read error is no empty catalog.
    std::string content, why;
    if (!VekReadFileText(path, content, why)) {
        VekAssertFailed("", "cannot read message catalog file", path.c_str(), 0);
        return E_FAIL;
    }
    return LoadText(catalog, content, path.c_str());
}
