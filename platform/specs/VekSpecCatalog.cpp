#include "VekSpecCatalog.h"

#include <deque>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "VekAssert.h"
#include "VekSharedNames.h"
#include "VekSpecTypeSchema.h"

#ifndef VEK_CATALOG_DIR
#define VEK_CATALOG_DIR "catalogs"
#endif

namespace {

// The platform's own late types: parts, planes, sketches, bodies, products, drafting views and details,
// use-edge geometry, the layout proxy.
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
type Body
  attr Faces list feature aggregating
type Face
  attr FacePlane list double
  attr FacePoints list double
type BRepFeature
  attr BRep brep input
type ASMPRODUCT
  attr Position list double
type DrwDetail
type ProjectedGeometryMox
  attr Imported3DElem external input
type IntersectedGeometryMox
  attr Imported3DElem external input
type OffsetGeometryMox
  attr Imported3DElem external input
type SilhouetteGeometryMox
  attr Imported3DElem external input
type R21SilhouetteGeometryMox : SilhouetteGeometryMox
type R21ProjectedGeometryMox : ProjectedGeometryMox
type R21IntersectedGeometryMox : IntersectedGeometryMox
type Imported3DArc
  attr Imported3DElem external input
type LayoutProxy
  attr FBRepList list feature aggregating
startup MechanicalPart MechanicalPart
startup Plane Plane
startup SketchSupport SketchSupport
startup Sketch Sketch
startup View View
startup Body Body
startup Face Face
startup BRepFeature BRepFeature
startup ASMPRODUCT ASMPRODUCT
startup DrwDetail DrwDetail
startup ProjectedGeometryMox ProjectedGeometryMox
startup IntersectedGeometryMox IntersectedGeometryMox
startup OffsetGeometryMox OffsetGeometryMox
startup SilhouetteGeometryMox SilhouetteGeometryMox
startup Imported3DArc Imported3DArc
startup LayoutProxy LayoutProxy
)";

inline constexpr const char* HostCatalogName = VekCatalogName::VekHost;

struct CatalogRegistry {
    std::deque<std::unique_ptr<VekSpecCatalog>> owned;
    std::unordered_map<std::string, const VekSpecCatalog*> byName;
    std::string folder = VEK_CATALOG_DIR;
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
    bool quoted = false;
};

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

bool ParseInt(const std::string& s, long long& out) {
    try {
        std::size_t used = 0;
        out = std::stoll(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

bool ParseDouble(const std::string& s, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

struct ParsedType {
    std::string name;
    std::string super;
    std::vector<VekSpecAttrDef> attrs;
    int line = 0;
};

}  // namespace

class VekSpecCatalogParser {
public:
    static const VekSpecCatalog* Parse(const std::string& name, std::istream& in);
};

const VekSpecCatalog* VekSpecCatalogParser::Parse(const std::string& name, std::istream& in) {
    auto& reg = CatalogRegistry::Get();
    std::vector<ParsedType> types;
    std::vector<std::pair<std::string, std::string>> startUps;
    std::vector<int> startUpLines;
    std::string error;
    int lineNo = 0;
    std::string line;
    auto fail = [&](int at, const std::string& why) {
        reg.lastError = name + ":" + std::to_string(at) + ": " + why;
        VEK_ASSERT_MSG(reg.lastError.c_str());
        return nullptr;
    };
    auto declaredHere = [&](const std::string& t) {
        for (const auto& p : types)
            if (p.name == t) return true;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        std::vector<Word> w;
        if (!Split(line, w, error)) return fail(lineNo, error);
        if (w.empty()) continue;
        const std::string& head = w[0].text;
        if (head == "type") {
            if (w.size() != 2 && !(w.size() == 4 && w[2].text == ":"))
                return fail(lineNo, "expected 'type <Name> [: <Super>]'");
            ParsedType t;
            t.name = w[1].text;
            t.line = lineNo;
            t.super = w.size() == 4 ? w[3].text : (t.name == VekSpecRootType ? "" : VekSpecRootType);
            if (declaredHere(t.name)) return fail(lineNo, "type '" + t.name + "' declared twice");
            if (const VekMetaClass* lt = VekFindLateType(t.name); lt && VekSpecTypeSchema::Find(lt))
                return fail(lineNo, "type '" + t.name + "' already declared by catalog " +
                                        VekSpecTypeSchema::Find(lt)->GetCatalogName());
            if (!t.super.empty() && !declaredHere(t.super)) {
                const VekMetaClass* st = VekFindLateType(t.super);
                if (st == nullptr || VekSpecTypeSchema::Find(st) == nullptr)
                    return fail(lineNo, "unknown super type '" + t.super + "'");
            }
            types.push_back(std::move(t));
        } else if (head == "attr") {
            if (types.empty()) return fail(lineNo, "attribute outside a type");
            if (w.size() < 3) return fail(lineNo, "expected 'attr <Name> [list] <kind> ...'");
            VekSpecAttrDef def;
            def.name = w[1].text;
            std::size_t i = 2;
            if (w[i].text == "list") {
                def.isList = true;
                ++i;
            }
            if (i >= w.size()) return fail(lineNo, "attribute without kind");
            const std::string& kind = w[i].text;
            if (kind == "integer") def.type = VekSpecAttrType::Integer;
            else if (kind == "boolean") def.type = VekSpecAttrType::Boolean;
            else if (kind == "double") def.type = VekSpecAttrType::Double;
            else if (kind == "string") def.type = VekSpecAttrType::String;
            else if (kind == "feature") def.type = VekSpecAttrType::Feature, def.link = VekSpecAttrLink::Reference;
            else if (kind == "external") def.type = VekSpecAttrType::External, def.link = VekSpecAttrLink::ExternalLink;
            else if (kind == "brep") def.type = VekSpecAttrType::BRep, def.link = VekSpecAttrLink::ExternalLink;
            else return fail(lineNo, "unknown attribute kind '" + kind + "'");
            ++i;
            for (; i < w.size() && w[i].text != "="; ++i) {
                const std::string& q = w[i].text;
                if (q == "aggregating" || q == "reference") {
                    if (def.type != VekSpecAttrType::Feature)
                        return fail(lineNo, "'" + q + "' applies to feature attributes only");
                    def.link = q == "aggregating" ? VekSpecAttrLink::Aggregating : VekSpecAttrLink::Reference;
                } else if (q == "input") {
                    def.quality = VekSpecAttrQuality::Input;
                } else if (q == "output") {
                    def.quality = VekSpecAttrQuality::Output;
                } else {
                    return fail(lineNo, "unknown attribute qualifier '" + q + "'");
                }
            }
            if (i < w.size()) {
                ++i;
                if (i == w.size()) return fail(lineNo, "missing initial value");
                if (def.type == VekSpecAttrType::Feature || def.type == VekSpecAttrType::External ||
                    def.type == VekSpecAttrType::BRep)
                    return fail(lineNo, "link attributes take no initial value");
                if (!def.isList && w.size() - i != 1) return fail(lineNo, "one initial value expected");
                if (def.type == VekSpecAttrType::String && (def.isList || !w[i].quoted))
                    return fail(lineNo, "a string value is one quoted text");
                def.hasInitial = true;
                for (; i < w.size(); ++i) {
                    const std::string& v = w[i].text;
                    long long n = 0;
                    double d = 0;
                    switch (def.type) {
                        case VekSpecAttrType::Integer:
                            if (!ParseInt(v, n)) return fail(lineNo, "bad integer '" + v + "'");
                            def.isList ? def.initialInts.push_back(n) : void(def.initialInt = n);
                            break;
                        case VekSpecAttrType::Boolean:
                            if (v != "true" && v != "false") return fail(lineNo, "bad boolean '" + v + "'");
                            def.isList ? def.initialInts.push_back(v == "true") : void(def.initialInt = v == "true");
                            break;
                        case VekSpecAttrType::Double:
                            if (!ParseDouble(v, d)) return fail(lineNo, "bad double '" + v + "'");
                            def.isList ? def.initialDoubles.push_back(d) : void(def.initialDouble = d);
                            break;
                        default:
                            def.initialString = v;
                            break;
                    }
                }
            }
            for (const auto& a : types.back().attrs)
                if (a.name == def.name) return fail(lineNo, "attribute '" + def.name + "' declared twice");
            types.back().attrs.push_back(std::move(def));
        } else if (head == "startup") {
            if (w.size() != 3) return fail(lineNo, "expected 'startup <Name> <Type>'");
            if (!declaredHere(w[2].text)) {
                const VekMetaClass* lt = VekFindLateType(w[2].text);
                if (lt == nullptr || VekSpecTypeSchema::Find(lt) == nullptr)
                    return fail(lineNo, "start-up of unknown type '" + w[2].text + "'");
            }
            startUps.emplace_back(w[1].text, w[2].text);
            startUpLines.push_back(lineNo);
        } else {
            return fail(lineNo, "unknown statement '" + head + "'");
        }
    }
    // An attribute may not hide one of its super types' (checked before anything is declared).
    for (const auto& t : types) {
        std::vector<std::string> inherited;
        for (std::string sup = t.super; !sup.empty();) {
            const ParsedType* here = nullptr;
            for (const auto& p : types)
                if (p.name == sup) here = &p;
            if (here != nullptr) {
                for (const auto& a : here->attrs) inherited.push_back(a.name);
                sup = here->super;
                continue;
            }
            if (const VekSpecTypeSchema* ss = VekSpecTypeSchema::Find(VekFindLateType(sup)))
                for (int slot = 0; slot < ss->SlotCount(); ++slot) inherited.push_back(ss->Attr(slot).name);
            break;
        }
        for (const auto& a : t.attrs)
            for (const auto& n : inherited)
                if (n == a.name) return fail(t.line, "attribute '" + a.name + "' hides an inherited one");
    }
    auto catalog = std::unique_ptr<VekSpecCatalog>(new VekSpecCatalog(name));
    for (auto& t : types) {
        const VekMetaClass* super = t.super.empty() ? nullptr : VekDeclareLateType(t.super);
        const VekMetaClass* lt = VekDeclareLateType(t.name, super);
        if (super != nullptr && lt->SuperType() != super) {
            return fail(t.line, "late type '" + t.name + "' already has another super type");
        }
        VekSpecTypeSchema* schema = VekSpecTypeSchema::Declare(lt, super ? VekSpecTypeSchema::Find(super) : nullptr,
                                                               name);
        if (schema == nullptr) return fail(t.line, "type '" + t.name + "' already declared");
        for (auto& a : t.attrs) (void)schema->AddAttribute(std::move(a));
    }
    for (std::size_t i = 0; i < startUps.size(); ++i) {
        if (catalog->startUps_.count(startUps[i].first))
            return fail(startUpLines[i], "start-up '" + startUps[i].first + "' declared twice");
        catalog->startUps_.emplace(startUps[i].first, VekFindLateType(startUps[i].second));
    }
    const VekSpecCatalog* result = catalog.get();
    reg.owned.push_back(std::move(catalog));
    reg.byName.emplace(name, result);
    return result;
}

void VekSpecCatalog::EnsureHostTypes() {
    auto& reg = CatalogRegistry::Get();
    if (reg.hostLoaded) return;
    reg.hostLoaded = true;
    std::istringstream in(HostCatalogText);
    (void)VekSpecCatalogParser::Parse(HostCatalogName, in);
}

const VekSpecCatalog* VekSpecCatalog::Load(const std::string& name) {
    EnsureHostTypes();
    auto& reg = CatalogRegistry::Get();
    if (auto it = reg.byName.find(name); it != reg.byName.end()) return it->second;
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        reg.lastError = "bad catalog name '" + name + "'";
        VEK_ASSERT_MSG("bad catalog name");
        return nullptr;
    }
    std::ifstream in(reg.folder + "/" + name);
    if (!in) {
        reg.lastError = name + ": catalog not found in " + reg.folder;
        VEK_ASSERT_MSG(reg.lastError.c_str());
        return nullptr;
    }
    return VekSpecCatalogParser::Parse(name, in);
}

const VekSpecCatalog* VekSpecCatalog::LoadText(const std::string& name, const std::string& text) {
    EnsureHostTypes();
    auto& reg = CatalogRegistry::Get();
    if (auto it = reg.byName.find(name); it != reg.byName.end()) return it->second;
    std::istringstream in(text);
    return VekSpecCatalogParser::Parse(name, in);
}

const std::string& VekSpecCatalog::LastError() { return CatalogRegistry::Get().lastError; }
void VekSpecCatalog::SetCatalogFolder(const std::string& folder) { CatalogRegistry::Get().folder = folder; }
const std::string& VekSpecCatalog::GetCatalogFolder() { return CatalogRegistry::Get().folder; }

const VekMetaClass* VekSpecCatalog::FindStartUp(const std::string& startUp) const {
    auto it = startUps_.find(startUp);
    return it == startUps_.end() ? nullptr : it->second;
}
