/*
 * Reads attribute catalogs, a line-based text language of type, attr and startup statements, and
 * turns them into late types with attribute schemas. Each line is split into words and read into
 * plain records; the records are then checked together, and only after that are they declared and
 * the catalog registered under its name. The registry is shared by the whole process and holds the
 * catalogs, the folder and the last error. Both load functions declare the built-in host types
 * first, so that other catalogs can build on them.
 */
#include "VekSpecCatalog.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <deque>
#include <memory>
#include <sstream>
#include <vector>

#include "VekAssert.h"
#include "VekFileText.h"
#include "VekSharedNames.h"
#include "VekSpecTypeSchema.h"

#ifndef VEK_CATALOG_DIR
// A build may define its own folder; this default is relative, so it depends on the working
// directory until SetCatalogFolder replaces it.
#define VEK_CATALOG_DIR "catalogs"
#endif

namespace {

// The platform's own late types: parts, planes, sketches, bodies, products, drafting views and details, imported
// 3D arcs, the layout proxy.
const char* const HostCatalogText = R"(# Types of the host.
type VekSpecFeature
  attr VekChildren list feature aggregating
type MechanicalPart
  attr Bodies list feature aggregating
  attr PlaneList list feature aggregating
  attr SketchList list feature aggregating
type Plane
  attr PlaneData list double
type SketchSupport
  attr Support external input
type Sketch
  attr SketchPlanarSupport feature aggregating input
  attr SketchSolveManager feature reference
  attr SketchOutputManager feature reference
  attr AbsoluteAxis list double
type View : Sketch
  attr DrwDataVersion integer
type PRTSketch : Sketch
type Body
  attr Faces list feature aggregating
type Face
  attr FacePlane list double
  attr FacePoints list double
  attr FaceOrigin external input
type InversePlane
  attr InversedPlane external input
  attr Orientation integer = -1
type CurvedFace
  attr CurvedAxis list double
  attr CurvedRadius double
type BRepFeature
  attr BRep brep input
  attr BRepMode integer
  attr BRepOptions list integer
type ASMPRODUCT
  attr Position list double
type DrwDetail
type Imported3DArc
  attr Imported3DElem external input
type LayoutProxy
  attr FBRepList list feature aggregating
startup MechanicalPart MechanicalPart
startup Plane Plane
startup InversePlane InversePlane
startup CurvedFace CurvedFace
startup SketchSupport SketchSupport
startup Sketch Sketch
startup PRTSketch PRTSketch
startup View View
startup Body Body
startup Face Face
startup BRepFeature BRepFeature
startup ASMPRODUCT ASMPRODUCT
startup DrwDetail DrwDetail
startup Imported3DArc Imported3DArc
startup LayoutProxy LayoutProxy
)";

// The host text is registered under this name like any other catalog, so Load with this name
// returns it without reading a file.
inline constexpr const char* HostCatalogName = VekCatalogName::VekHost;

struct CatalogRegistry {
    // Owns the catalogs for the life of the process. The map below holds plain pointers into it,
    // which stay valid because nothing is ever removed.
    std::deque<std::unique_ptr<VekSpecCatalog>> owned;
    std::unordered_map<std::string, const VekSpecCatalog*> byName;
    std::string folder = VEK_CATALOG_DIR;
    // Overwritten by each failure and never cleared by a success, so it means something only after
    // a load answered null.
    std::string lastError;
    bool hostLoaded = false;
    static CatalogRegistry& Get() {
        static CatalogRegistry registry;
        return registry;
    }
};

// Splits a line into words; a double-quoted word keeps its blanks (no escapes) and is marked as quoted.
struct Word {
    std::string text;
    // Needed for string initial values, which must be quoted; names and numbers are taken either
    // way.
    bool quoted = false;
};

// A '#' starts a comment anywhere outside quotes, even directly after a word: Plane#x gives the
// word Plane. A quote opens a quoted word only at the start of a word, so ab"c is a single plain
// word. On failure the words found so far stay in the list.
bool Split(const std::string& line, std::vector<Word>& words, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '#') break;
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '"') {
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                error = "unterminated string";
                return false;
            }
            // The text between the quotes may be empty, so "" gives an empty word; this is why the
            // statement readers test names for emptiness.
            words.push_back({line.substr(i + 1, end - i - 1), true});
            i = end + 1;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' && line[end] != '#')
            ++end;
        words.push_back({line.substr(i, end - i), false});
        i = end;
    }
    return true;
}

// Numbers are whole words read as strtoll and strtod read them: leading blanks, one optional sign, decimal digits
// for an integer; for a double also hexadecimal ("0x"), and no result outside the normal range. An integer must fit
// the 32 bits an integer attribute holds, and a double must be finite: "inf" and "nan" are refused.
const char* SkipBlanks(const char* p, const char* end) {
    while (p != end && std::isspace(static_cast<unsigned char>(*p))) ++p;
    return p;
}

// Accepts 5, +5 and -5 but refuses +-5, 12a and trailing blanks. The output stays untouched on
// failure.
bool ParseInt(const std::string& s, long long& out) {
    const char* end = s.data() + s.size();
    const char* p = SkipBlanks(s.data(), end);
    // from_chars reads a minus but no plus; a plus is followed by digits only.
    if (p != end && *p == '+' && ++p != end && *p == '-') return false;
    // Parsing into an int, not the long long of the output, is what enforces the 32-bit limit:
    // 2147483648 comes back as out of range.
    int value = 0;
    const auto [stop, ec] = std::from_chars(p, end, value);
    // An empty word, or a sign with no digits after it, ends here as well, since from_chars
    // reports an error when it finds no number.
    if (ec != std::errc{} || stop != end) return false;
    out = value;
    return true;
}

// The sign is taken off first, the magnitude is parsed and range-checked, and the sign is put back
// at the end. As with integers, the whole word must be used and the output is written only on
// success.
bool ParseDouble(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    const char* p = SkipBlanks(s.data(), end);
    // The sign is read here, so that it may precede a hexadecimal number as well.
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '+' || *p == '-')) ++p;
    // A second sign must be refused here because from_chars accepts a minus of its own: without
    // this test --1 would be read as 1.
    if (p != end && (*p == '+' || *p == '-')) return false;
    std::chars_format format = std::chars_format::general;
    if (end - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        // The hexadecimal format of from_chars expects no prefix, so 0x is skipped: 0x1p4 is
        // parsed as 1p4 and gives 16. A bare 0x leaves nothing to parse and fails.
        p += 2;
        format = std::chars_format::hex;
        if (p != end && (*p == '+' || *p == '-')) return false;
    }
    double value = 0;
    const auto [stop, ec] = std::from_chars(p, end, value, format);
    if (ec != std::errc{} || stop != end) return false;
    // Below the normal range counts as out of range: a subnormal result, or one that rounds up to the smallest
    // normal number from a value that, rounded to 53 bits, is still below it.
    if (value != 0 && std::fpclassify(value) == FP_SUBNORMAL) return false;
    if (value == DBL_MIN) {
        // The word is read again in long double, because the double no longer tells whether it was
        // rounded up to DBL_MIN.
        long double wide = 0;
        if (std::from_chars(p, end, wide, format).ec != std::errc{}) return false;
        // Scaling by 2^1075 turns DBL_MIN, 2^-1022, into 2^53, and makes one step of a 53-bit
        // number just below it equal to 1. Rounding to an integer is then rounding to 53 bits:
        // 2^-1022 - 2^-1075 becomes 2^53 - 1 and is refused, although as a double it rounds to
        // DBL_MIN.
        if (std::nearbyint(std::ldexp(wide, 1075)) < std::ldexp(1.0L, 53)) return false;
    }
    // from_chars reads inf and nan as valid numbers, so they get this far and are refused here.
    if (!std::isfinite(value)) return false;
    out = negative ? -value : value;
    return true;
}

struct ParsedType {
    std::string name;
    // Empty only for the root type declared without a super type; this ends the walk up the super
    // types in CheckNothingHidden.
    std::string super;
    std::vector<VekSpecAttrDef> attrs;
    // Kept for the checks that run after the last line was read, when line_ no longer points at
    // the statement.
    int line = 0;
};

struct ParsedStartUp {
    std::string name;
    std::string type;
    int line = 0;
};

}  // namespace

// Reads a catalog statement by statement, checks it as a whole, then declares its types and start-ups: nothing is
// refused once the first type is declared, so a catalog is declared whole or not at all. A refused catalog names
// its file and line in LastError, and its failed check carries them in place of the code's.
class VekSpecCatalogParser {
public:
    static const VekSpecCatalog* Parse(const std::string& name, std::istream& in);

private:
    explicit VekSpecCatalogParser(const std::string& name) : name_(name) {}

    // Each answers false once Fail has said why.
    bool ReadLine(const std::string& line);
    bool ReadType(const std::vector<Word>& w);
    bool ReadAttr(const std::vector<Word>& w);
    bool ReadInitialValues(const std::vector<Word>& w, std::size_t i, VekSpecAttrDef& def);
    bool ReadStartUp(const std::vector<Word>& w);
    bool CheckNothingHidden();
    bool CheckKnownSuperTypes();
    const VekSpecCatalog* Declare();

    // Always answers false, so a reader can report and leave in one return statement.
    bool Fail(int at, const std::string& why);
    bool DeclaredHere(const std::string& type) const;
    static bool KnownElsewhere(const std::string& type);

    // A reference to the argument of Parse, which outlives the parser because the parser is local
    // to that call.
    const std::string& name_;
    std::vector<ParsedType> types_;
    std::vector<ParsedStartUp> startUps_;
    int line_ = 0;
};

// Reading stops at the first bad line. The two whole-catalog checks need every type to be read,
// and they must come before Declare, which has no way to undo a declaration.
const VekSpecCatalog* VekSpecCatalogParser::Parse(const std::string& name, std::istream& in) {
    VekSpecCatalogParser parser(name);
    std::string line;
    while (std::getline(in, line)) {
        // Counted before the line is read, so messages number lines from 1.
        ++parser.line_;
        if (!parser.ReadLine(line)) return nullptr;
    }
    if (!parser.CheckNothingHidden() || !parser.CheckKnownSuperTypes()) return nullptr;
    return parser.Declare();
}

bool VekSpecCatalogParser::Fail(int at, const std::string& why) {
    auto& reg = CatalogRegistry::Get();
    reg.lastError = name_ + ":" + std::to_string(at) + ": " + why;
    VekAssertFailed("", why.c_str(), name_.c_str(), at);
    return false;
}

// Sees only the types read so far. A super type must therefore stand above the types derived from
// it, and no type can name itself or a later one, which keeps the super type chains free of
// cycles.
bool VekSpecCatalogParser::DeclaredHere(const std::string& type) const {
    for (const auto& p : types_)
        if (p.name == type) return true;
    return false;
}

// The schema is what counts: a late type may exist because a class was registered on it, and
// without a schema it is still unknown as a super type or start-up type.
bool VekSpecCatalogParser::KnownElsewhere(const std::string& type) {
    const VekMetaClass* lt = VekFindLateType(type);
    return lt != nullptr && VekSpecTypeSchema::Find(lt) != nullptr;
}

bool VekSpecCatalogParser::ReadLine(const std::string& line) {
    std::vector<Word> w;
    std::string error;
    if (!Split(line, w, error)) return Fail(line_, error);
    // Blank lines and lines holding just a comment give no words and are skipped.
    if (w.empty()) return true;
    const std::string& head = w[0].text;
    if (head == "type") return ReadType(w);
    if (head == "attr") return ReadAttr(w);
    if (head == "startup") return ReadStartUp(w);
    return Fail(line_, "unknown statement '" + head + "'");
}

bool VekSpecCatalogParser::ReadType(const std::vector<Word>& w) {
    // The colon must be a word of its own: "type View : Sketch" has four words, while "type View
    // :Sketch" has three and is refused.
    if (w.size() != 2 && !(w.size() == 4 && w[2].text == ":")) return Fail(line_, "expected 'type <Name> [: <Super>]'");
    if (w[1].text.empty()) return Fail(line_, "empty type name");
    if (w.size() == 4 && w[3].text.empty()) return Fail(line_, "empty super type name");
    ParsedType t;
    t.name = w[1].text;
    t.line = line_;
    // A type without a stated super type derives from the root type; the root itself gets none, or
    // it would be its own super type.
    t.super = w.size() == 4 ? w[3].text : (t.name == VekSpecRootType ? "" : VekSpecRootType);
    if (DeclaredHere(t.name)) return Fail(line_, "type '" + t.name + "' declared twice");
    // A late type that has no schema yet passes, so a catalog can describe a type whose class was
    // registered earlier.
    if (const VekMetaClass* lt = VekFindLateType(t.name); lt && VekSpecTypeSchema::Find(lt))
        return Fail(line_, "type '" + t.name + "' already declared by catalog " +
                               VekSpecTypeSchema::Find(lt)->GetCatalogName());
    if (!t.super.empty() && !DeclaredHere(t.super) && !KnownElsewhere(t.super))
        return Fail(line_, "unknown super type '" + t.super + "'");
    types_.push_back(std::move(t));
    return true;
}

// Reads the words in fixed order: name, optional list, kind, qualifiers, then values after "=".
// For "attr Orientation integer = -1" the kind is at index 2, the loop over qualifiers stops at
// once on "=", and the values start at index 4. The attribute goes to the type read last.
bool VekSpecCatalogParser::ReadAttr(const std::vector<Word>& w) {
    if (types_.empty()) return Fail(line_, "attribute outside a type");
    if (w.size() < 3) return Fail(line_, "expected 'attr <Name> [list] <kind> ...'");
    if (w[1].text.empty()) return Fail(line_, "empty attribute name");
    VekSpecAttrDef def;
    def.name = w[1].text;
    std::size_t i = 2;
    if (w[i].text == "list") {
        def.isList = true;
        ++i;
    }
    // Needed for "attr X list", which has the three words required above but no kind after list.
    if (i >= w.size()) return Fail(line_, "attribute without kind");
    const std::string& kind = w[i].text;
    if (kind == "integer")
        def.type = VekSpecAttrType::Integer;
    else if (kind == "boolean")
        def.type = VekSpecAttrType::Boolean;
    else if (kind == "double")
        def.type = VekSpecAttrType::Double;
    else if (kind == "string")
        def.type = VekSpecAttrType::String;
    else if (kind == "feature")
        def.type = VekSpecAttrType::Feature, def.link = VekSpecAttrLink::Reference;
    else if (kind == "external")
        def.type = VekSpecAttrType::External, def.link = VekSpecAttrLink::ExternalLink;
    else if (kind == "brep")
        def.type = VekSpecAttrType::BRep, def.link = VekSpecAttrLink::ExternalLink;
    else
        return Fail(line_, "unknown attribute kind '" + kind + "'");
    ++i;
    // Qualifiers may come in any order and may repeat; of two that set the same field the later
    // wins, so "input output" gives Output.
    for (; i < w.size() && w[i].text != "="; ++i) {
        const std::string& q = w[i].text;
        if (q == "aggregating" || q == "reference") {
            if (def.type != VekSpecAttrType::Feature)
                return Fail(line_, "'" + q + "' applies to feature attributes only");
            def.link = q == "aggregating" ? VekSpecAttrLink::Aggregating : VekSpecAttrLink::Reference;
        } else if (q == "input") {
            def.quality = VekSpecAttrQuality::Input;
        } else if (q == "output") {
            def.quality = VekSpecAttrQuality::Output;
        } else {
            return Fail(line_, "unknown attribute qualifier '" + q + "'");
        }
    }
    if (i < w.size() && !ReadInitialValues(w, i + 1, def)) return false;
    // Compares with the attributes of this type alone; clashes with inherited names wait for
    // CheckNothingHidden.
    for (const auto& a : types_.back().attrs)
        if (a.name == def.name) return Fail(line_, "attribute '" + def.name + "' declared twice");
    types_.back().attrs.push_back(std::move(def));
    return true;
}

// The words after "=", from index i.
bool VekSpecCatalogParser::ReadInitialValues(const std::vector<Word>& w, std::size_t i, VekSpecAttrDef& def) {
    if (i == w.size()) return Fail(line_, "missing initial value");
    if (def.type == VekSpecAttrType::Feature || def.type == VekSpecAttrType::External ||
        def.type == VekSpecAttrType::BRep)
        return Fail(line_, "link attributes take no initial value");
    if (!def.isList && w.size() - i != 1) return Fail(line_, "one initial value expected");
    // Text lists are refused even when their values are quoted, as the definition is given just
    // one string here.
    if (def.type == VekSpecAttrType::String && (def.isList || !w[i].quoted))
        return Fail(line_, "a string value is one quoted text");
    def.hasInitial = true;
    for (; i < w.size(); ++i) {
        const std::string& v = w[i].text;
        long long n = 0;
        double d = 0;
        switch (def.type) {
            case VekSpecAttrType::Integer:
                if (!ParseInt(v, n)) return Fail(line_, "bad integer '" + v + "'");
                // The cast to void gives both branches the same type, since push_back returns
                // nothing and an assignment returns a value.
                def.isList ? def.initialInts.push_back(n) : void(def.initialInt = n);
                break;
            case VekSpecAttrType::Boolean:
                if (v != "true" && v != "false") return Fail(line_, "bad boolean '" + v + "'");
                // Booleans share the integer fields, as 1 for true and 0 for false.
                def.isList ? def.initialInts.push_back(v == "true") : void(def.initialInt = v == "true");
                break;
            case VekSpecAttrType::Double:
                if (!ParseDouble(v, d)) return Fail(line_, "bad double '" + v + "'");
                def.isList ? def.initialDoubles.push_back(d) : void(def.initialDouble = d);
                break;
            // Reached by strings alone: link kinds were refused above and the other kinds have
            // their own cases.
            default: def.initialString = v; break;
        }
    }
    return true;
}

// The type must be declared above this line or have a schema from another catalog. Names need to
// be unique within this catalog only, because each catalog keeps its own start-up table.
bool VekSpecCatalogParser::ReadStartUp(const std::vector<Word>& w) {
    if (w.size() != 3) return Fail(line_, "expected 'startup <Name> <Type>'");
    if (w[1].text.empty() || w[2].text.empty()) return Fail(line_, "empty start-up or type name");
    for (const ParsedStartUp& known : startUps_)
        if (known.name == w[1].text) return Fail(line_, "start-up '" + w[1].text + "' declared twice");
    if (!DeclaredHere(w[2].text) && !KnownElsewhere(w[2].text))
        return Fail(line_, "start-up of unknown type '" + w[2].text + "'");
    startUps_.push_back({w[1].text, w[2].text, line_});
    return true;
}

// An attribute may not hide one of its super types' (checked before anything is declared).
bool VekSpecCatalogParser::CheckNothingHidden() {
    for (const auto& t : types_) {
        std::vector<std::string> inherited;
        for (std::string sup = t.super; !sup.empty();) {
            const ParsedType* here = nullptr;
            for (const auto& p : types_)
                if (p.name == sup) here = &p;
            // Types of this catalog have no schema yet, so their names come from the parsed
            // records and the walk goes on to the next super type.
            if (here != nullptr) {
                for (const auto& a : here->attrs) inherited.push_back(a.name);
                sup = here->super;
                continue;
            }
            // The first super type outside this catalog ends the walk: its names are taken from
            // the slots of its schema.
            if (const VekSpecTypeSchema* ss = VekSpecTypeSchema::Find(VekFindLateType(sup)))
                for (int slot = 0; slot < ss->SlotCount(); ++slot) inherited.push_back(ss->Attr(slot).name);
            break;
        }
        for (const auto& a : t.attrs)
            for (const auto& n : inherited)
                if (n == a.name) return Fail(t.line, "attribute '" + a.name + "' hides an inherited one");
    }
    return true;
}

// A late type the process knows already (a class registered on it) may gain its super type, never change it.
bool VekSpecCatalogParser::CheckKnownSuperTypes() {
    for (const auto& t : types_) {
        const VekMetaClass* known = VekFindLateType(t.name);
        // Nothing can conflict when the late type is new, has no super type so far, or is the root
        // declared without one.
        if (known == nullptr || known->SuperType() == nullptr || t.super.empty()) continue;
        if (known->SuperType()->Name() != t.super)
            return Fail(t.line, "late type '" + t.name + "' already has another super type");
    }
    return true;
}

// Everything was checked: nothing here refuses.
const VekSpecCatalog* VekSpecCatalogParser::Declare() {
    auto catalog = std::unique_ptr<VekSpecCatalog>(new VekSpecCatalog(name_));
    for (auto& t : types_) {
        const VekMetaClass* super = t.super.empty() ? nullptr : VekDeclareLateType(t.super);
        const VekMetaClass* lt = VekDeclareLateType(t.name, super);
        VekSpecTypeSchema* schema =
            VekSpecTypeSchema::Declare(lt, super ? VekSpecTypeSchema::Find(super) : nullptr, name_);
        // The result can be ignored because duplicate and hidden names were refused before.
        for (auto& a : t.attrs) (void)schema->AddAttribute(std::move(a));
    }
    for (const ParsedStartUp& s : startUps_) catalog->startUps_.emplace(s.name, VekFindLateType(s.type));
    auto& reg = CatalogRegistry::Get();
    // Taken before the move below, which empties the unique_ptr but leaves the catalog at the same
    // address.
    const VekSpecCatalog* result = catalog.get();
    reg.owned.push_back(std::move(catalog));
    // Only a declared catalog enters the map, so a refused one can be loaded again under the same
    // name once its text is corrected.
    reg.byName.emplace(name_, result);
    return result;
}

void VekSpecCatalog::EnsureHostTypes() {
    auto& reg = CatalogRegistry::Get();
    if (reg.hostLoaded) return;
    // Set before parsing, so the host text is tried once per process, whatever the outcome.
    reg.hostLoaded = true;
    std::istringstream in(HostCatalogText);
    (void)VekSpecCatalogParser::Parse(HostCatalogName, in);
}

// A name already declared is answered from the registry, so later changes to its file or to the
// folder have no effect. Otherwise the file is read whole before parsing starts.
const VekSpecCatalog* VekSpecCatalog::Load(const std::string& name) {
    EnsureHostTypes();
    auto& reg = CatalogRegistry::Get();
    if (auto it = reg.byName.find(name); it != reg.byName.end()) return it->second;
    // The name is appended to the folder below, so a slash or two dots in a row are refused before
    // a path is built; this also excludes a name such as a..b.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        reg.lastError = "bad catalog name '" + name + "'";
        VEK_ASSERT_MSG("bad catalog name");
        return nullptr;
    }
    // A directory or a read error is no empty catalog.
    std::string text, why;
    if (!VekReadFileText(reg.folder + "/" + name, text, why)) {
        reg.lastError = name + ": catalog " + why + " in " + reg.folder;
        VekAssertFailed("", ("catalog " + why).c_str(), name.c_str(), 0);
        return nullptr;
    }
    std::istringstream in(text);
    return VekSpecCatalogParser::Parse(name, in);
}

// The name serves as registry key and in messages, not as a path, so it is not checked as in Load.
// A second call with the same name returns the first catalog and ignores the new text.
const VekSpecCatalog* VekSpecCatalog::LoadText(const std::string& name, const std::string& text) {
    EnsureHostTypes();
    auto& reg = CatalogRegistry::Get();
    if (auto it = reg.byName.find(name); it != reg.byName.end()) return it->second;
    std::istringstream in(text);
    return VekSpecCatalogParser::Parse(name, in);
}

const std::string& VekSpecCatalog::LastError() { return CatalogRegistry::Get().lastError; }
// Affects only catalogs loaded afterwards; those already declared stay as they are.
void VekSpecCatalog::SetCatalogFolder(const std::string& folder) { CatalogRegistry::Get().folder = folder; }
const std::string& VekSpecCatalog::GetCatalogFolder() { return CatalogRegistry::Get().folder; }

// Looks in this catalog alone, not in the host's or another one, and answers null for a name it
// did not declare.
const VekMetaClass* VekSpecCatalog::FindStartUp(const std::string& startUp) const {
    auto it = startUps_.find(startUp);
    return it == startUps_.end() ? nullptr : it->second;
}
