// The attribute schema of one late type: its own attributes after those of its super types, the start-up
// values, and a table from key number to slot so that an access is one index.
//   GetLateType(), GetSuper(), GetCatalogName()
//   Find(keyId)        the slot of an attribute, -1 when the type does not declare it
//   Attr(slot)         the definition; SlotCount()
//   VekSpecTypeSchema::Of(lateType)   the schema of a late type or of its nearest super type that has one
#pragma once
#include <string>
#include <vector>

#include "VekList.h"
#include "VekMetaClass.h"
#include "VekSpecAttrType.h"
#include "VekString.h"

struct VekSpecAttrDef {
    std::string name;
    int keyId = -1;
    VekSpecAttrType type = VekSpecAttrType::Integer;
    bool isList = false;
    VekSpecAttrLink link = VekSpecAttrLink::None;
    VekSpecAttrQuality quality = VekSpecAttrQuality::Neutral;
    // Initial value written at instantiation, when hasInitial.
    bool hasInitial = false;
    long long initialInt = 0;
    double initialDouble = 0.0;
    std::string initialString;
    std::vector<long long> initialInts;
    std::vector<double> initialDoubles;
};

class VekSpecTypeSchema {
public:
    VekSpecTypeSchema(const VekMetaClass* lateType, const VekSpecTypeSchema* super, std::string catalog);

    const VekMetaClass* GetLateType() const { return lateType_; }
    const VekSpecTypeSchema* GetSuper() const { return super_; }
    const std::string& GetCatalogName() const { return catalog_; }

    int Find(int keyId) const {
        return keyId >= 0 && keyId < static_cast<int>(slotByKey_.size()) ? slotByKey_[keyId] : -1;
    }
    const VekSpecAttrDef& Attr(int slot) const { return attrs_[static_cast<std::size_t>(slot)]; }
    int SlotCount() const { return static_cast<int>(attrs_.size()); }

    // Adds an own attribute; false when the name is already declared on this type or a super type.
    bool AddAttribute(VekSpecAttrDef def);

    // Registry of schemas by late type; the platform's own types come first.
    static VekSpecTypeSchema* Find(const VekMetaClass* lateType);
    static const VekSpecTypeSchema* Of(const VekMetaClass* lateType);
    static VekSpecTypeSchema* Declare(const VekMetaClass* lateType, const VekSpecTypeSchema* super,
                                      const std::string& catalog);

private:
    const VekMetaClass* lateType_;
    const VekSpecTypeSchema* super_;
    std::string catalog_;
    std::vector<VekSpecAttrDef> attrs_;
    std::vector<int> slotByKey_;
};
