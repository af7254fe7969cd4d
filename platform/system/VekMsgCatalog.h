// Message catalogs: texts by (catalog name, key), with parameters substituted into /P1, /P2, ... placeholders.
// Texts are data: a module registers its catalog texts at load (VekMsgCatalogTexts) or loads a catalog file
// of "key = text" lines. A later text for the same (catalog, key) replaces the earlier one.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "VekStatus.h"
#include "VekString.h"

class VekMsgCatalog {
public:
    // The text of key in catalog with the parameters substituted; the default text (substituted the same way)
    // when the catalog or the key is unknown. "/Pn" (n = 1 or more digits, read greedily) stands for the n-th
    // parameter; a placeholder without such a parameter stays as it is.
    static VekUnicodeString BuildMessage(std::string_view catalog, std::string_view key,
                                         const std::vector<VekUnicodeString>& parameters = {},
                                         const VekUnicodeString& defaultText = VekUnicodeString());

    // True when catalog has a text for key.
    static bool HasText(std::string_view catalog, std::string_view key);
    static bool IsCatalogKnown(std::string_view catalog);

    // Enters one text; E_INVALIDARG for an empty catalog name or a key that is empty or holds blanks or '='.
    static HRESULT SetText(std::string_view catalog, std::string_view key, std::string_view text);

    // Reads catalog texts from lines "key = text": blank lines and lines starting with '#' are skipped; the key
    // is trimmed and must be a non-empty word without blanks; the text is the rest of the line after the first
    // '=', trimmed of surrounding blanks (it may hold '='). A malformed line refuses the whole input with
    // E_INVALIDARG and logs one failed check naming the source and the line; nothing is entered then.
    static HRESULT LoadText(std::string_view catalog, std::string_view text, const char* sourceName);
    // The same from a file; E_FAIL (logged) when the file is missing, is a directory or cannot be read whole.
    static HRESULT LoadFile(std::string_view catalog, const std::string& path);

    // Substitutes /P1, /P2, ... in text.
    static std::string Substitute(std::string_view text, const std::vector<VekUnicodeString>& parameters);
};
