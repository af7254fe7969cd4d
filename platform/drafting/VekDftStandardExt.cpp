/*
 * Packs a standard's parameters and format names into text attributes, with ';' between the
 * entries. Reads split the whole text, and a parameter write rebuilds it with one value changed or
 * added. Nothing is cached, so each call works on the attributes as they stand.
 */
#include "VekDftStandardExt.h"

#include <sstream>

#include "VekAssert.h"
#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekDftStandardExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "DftStandard",
                 "VekDrafting")

namespace {

// Empty pieces are dropped, so "a;;b;" gives a and b.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ';');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// The separator is added once text holds something, which relies on the parts not being empty; a
// and b give "a;b".
std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& p : parts) text += (text.empty() ? "" : ";") + p;
    return text;
}

}  // namespace

VekUnicodeString VekDftStandardExt::GetName() {
    VekUnicodeString name;
    (void)VekSpecAttrByName::GetString(GetOwner(), "StandardName", name);
    return name;
}

HRESULT VekDftStandardExt::GetIntegerParameter(const char* name, int& value) {
    VEK_ENSURE_POINTER(name, E_INVALIDARG);
    VekUnicodeString text;
    if (FAILED(VekSpecAttrByName::GetString(GetOwner(), "IntParameters", text))) return E_FAIL;
    // The '=' belongs to the prefix so that "Size" does not match "SizeMax=3". For "Size=12" the
    // prefix is 5 characters long and the rest, "12", is converted.
    const std::string prefix = std::string(name) + "=";
    for (const auto& entry : Split(text.str()))
        if (entry.compare(0, prefix.size(), prefix) == 0) {
            value = std::stoi(entry.substr(prefix.size()));
            return S_OK;
        }
    return E_FAIL;
}

HRESULT VekDftStandardExt::SetIntegerParameter(const char* name, int value) {
    // The null test must come first, as a std::string cannot be built from null. A ';' or '='
    // inside the name would move the boundaries that Split and the prefix search rely on.
    VEK_ENSURE(name != nullptr && *name != '\0' && std::string(name).find_first_of("=;") == std::string::npos,
               "Bad standard parameter name", E_INVALIDARG);
    VekUnicodeString text;
    (void)VekSpecAttrByName::GetString(GetOwner(), "IntParameters", text);
    const std::string prefix = std::string(name) + "=";
    std::vector<std::string> entries = Split(text.str());
    bool replaced = false;
    for (auto& entry : entries)
        if (entry.compare(0, prefix.size(), prefix) == 0) {
            entry = prefix + std::to_string(value);
            replaced = true;
        }
    // From "A=1;B=2", setting A to 5 gives "A=5;B=2" in place, while setting C to 3 appends and
    // gives "A=1;B=2;C=3".
    if (!replaced) entries.push_back(prefix + std::to_string(value));
    return VekSpecAttrByName::SetString(GetOwner(), "IntParameters", Join(entries));
}

HRESULT VekDftStandardExt::GetFormatNames(std::vector<std::string>& names) {
    VekUnicodeString text;
    const HRESULT rc = VekSpecAttrByName::GetString(GetOwner(), "FormatNames", text);
    if (FAILED(rc)) return rc;
    names = Split(text.str());
    return S_OK;
}

HRESULT VekDftStandardExt::SetFormatNames(const std::vector<std::string>& names) {
    // All names are checked before the write, so one bad name leaves the stored list as it was.
    for (const auto& n : names)
        VEK_ENSURE(!n.empty() && n.find(';') == std::string::npos, "Bad format name", E_INVALIDARG);
    return VekSpecAttrByName::SetString(GetOwner(), "FormatNames", Join(names));
}
