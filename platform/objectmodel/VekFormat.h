// The host's clipboard formats, registered by name. A format object lives for the process; a name that is not
// registered yields no format, so a caller skips it. Tests withdraw a name to see what happens without it.
//   GetRegisteredFormat(name)     the format registered under that name, null when none
//   RegisterFormat(name)          registers the name (again) and answers its format
//   UnregisterFormat(name)        the name yields no format from then on (its object stays valid)
//   IsEqual(name) / IsEqual(f)    the format's own comparison: same name
// The platform registers the formats of the host's containers at load: "VekSpecCont" (what every container of
// features offers), "VekPrtCont", "VekMoxDrwCont", "VekDrwMoxCont", "MORVA_RESULT", "MORVA_SPEC", and the two of
// the insertion binding, "Embed Source" and "Link Source" (SpecBindOleInsertionFormat answers only those two).
#pragma once
#include <string>

class VekFormat {
public:
    static constexpr const char* FeatureFormatName = "VekSpecCont";

    static const VekFormat* GetRegisteredFormat(const char* name);
    static const VekFormat* RegisterFormat(const char* name);
    static void UnregisterFormat(const char* name);

    const std::string& GetName() const { return name_; }
    bool IsEqual(const char* name) const { return name != nullptr && name_ == name; }
    bool IsEqual(const VekFormat* other) const { return other != nullptr && other->name_ == name_; }

    explicit VekFormat(std::string name) : name_(std::move(name)) {}
    VekFormat(const VekFormat&) = delete;
    VekFormat& operator=(const VekFormat&) = delete;

private:
    std::string name_;
};

// The format bound to an insertion name ("Embed Source", "Link Source") while it is registered; null otherwise.
const VekFormat* SpecBindOleInsertionFormat(const char* name);
