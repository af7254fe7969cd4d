// Feature catalogs as data: "*.feat" text files of types, attributes and start-ups.
// Format, one statement per line, '#' starts a comment:
//   type <LateType> [: <SuperType>]                 a late type; the super type defaults to "VekSpecFeature"
//     attr <Name> [list] <kind> [aggregating|reference] [input|output] [= <values>]
//                                                   kind: integer boolean double string feature external brep;
//                                                   feature values default to reference; values: numbers,
//                                                   true/false, a "quoted string", or several numbers for a list
//   startup <Name> <LateType>                       a start-up of the catalog
// Attribute lines belong to the last type line. Catalogs load once by name from the catalog folder (the source
// tree's catalogs/ folder unless SetCatalogFolder chose another); the platform's own types load from text
// compiled into the platform.
//   Load(name)              the catalog, null with one failed check when missing, unreadable (a directory, a read
//                           error) or malformed (LastError says why, naming the file and line); a refused
//                           catalog declares nothing, so its corrected text can load later
// Values: integers decimal within 32 bits, doubles finite; names are never empty; a start-up is declared once.
//   FindStartUp(name)       the late type of a start-up, null when absent
//   LoadText(name, text)    parses a catalog given as text (tests, the platform's own catalog)
#pragma once
#include <string>
#include <unordered_map>

#include "VekMetaClass.h"

class VekSpecCatalog {
public:
    static const VekSpecCatalog* Load(const std::string& name);
    static const VekSpecCatalog* LoadText(const std::string& name, const std::string& text);
    static const std::string& LastError();
    static void SetCatalogFolder(const std::string& folder);
    static const std::string& GetCatalogFolder();
    // Makes sure the platform's own late types are declared.
    static void EnsureHostTypes();

    const std::string& GetName() const { return name_; }
    const VekMetaClass* FindStartUp(const std::string& startUp) const;

private:
    explicit VekSpecCatalog(std::string name) : name_(std::move(name)) {}
    friend class VekSpecCatalogParser;
    std::string name_;
    std::unordered_map<std::string, const VekMetaClass*> startUps_;
};

// The late type every feature type derives from; the platform's defaults are registered on it.
inline constexpr const char* VekSpecRootType = "VekSpecFeature";
