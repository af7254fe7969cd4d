// Meta-classes of classes, interfaces and late types, built once and kept for the life of the process.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "VekIID.h"

struct VekDictEntry;

class VekMetaClass {
public:
    // What a meta-class describes. The values are the host's; tie classes (6 and 7) are the binding forms of
    // VekDictionary.h and get no meta-class here.
    enum ClassKind : int {
        KindLateType = 0,            // the platform's kind for late types
        KindFreeStanding = 1,        // a class the library makes itself, or a base that serves only as base meta-class
        KindDataExtension = 2,       // an extension that keeps data per extended object
        KindTiedExtension = 3,       // an extension without data of its own, bound only by tied forwarders
        KindStatelessExtension = 4,  // an extension without data of its own, bound either way
        KindInterface = 8,
    };

    VekMetaClass(std::string name, ClassKind kind, const VekMetaClass* base, std::string lateType, std::string fwName,
                 std::size_t instanceSize, VekIID iid = {});

    const std::string& Name() const { return name_; }
    ClassKind Kind() const { return kind_; }
    const VekMetaClass* Base() const { return base_; }
    const std::string& LateTypeName() const { return lateType_; }
    const std::string& FWName() const { return fwName_; }
    void SetFWname(std::string fw) { fwName_ = std::move(fw); }
    std::size_t InstanceSize() const { return instanceSize_; }
    const VekIID& Iid() const { return iid_; }

    bool IsAKindOf(const VekMetaClass* other) const;
    bool IsAKindOf(std::string_view name) const;

    // Late types a class extends: its own first, then those declared by SetExtensionOf.
    const std::vector<const VekMetaClass*>& ExtendedTypes() const { return extendedTypes_; }
    void SetExtensionOf(const VekMetaClass* lateType);

    // For late types: the single super type (the base), which may be set once after creation.
    const VekMetaClass* SuperType() const { return kind_ == KindLateType ? base_ : nullptr; }
    void SetSuperType(const VekMetaClass* super);

private:
    friend class VekDictionary;
    std::string name_;
    ClassKind kind_;
    const VekMetaClass* base_;
    std::string lateType_;
    std::string fwName_;
    std::size_t instanceSize_;
    VekIID iid_;
    std::vector<const VekMetaClass*> extendedTypes_;

    // Flattened dictionary answers for objects of this type, per interface; rebuilt when the dictionary changes.
    struct QueryCache {
        std::uint64_t generation = ~0ull;
        std::unordered_map<VekIID, std::vector<const VekDictEntry*>, VekIIDHash> byIid;
    };
    mutable QueryCache cache_;
};

// Builds the meta-class of a class on first call and stores it in the class's own cache pointer.
// lateType "VekNull" marks a free-standing class.
const VekMetaClass* fct_RetrieveMetaObject(const VekMetaClass*& cache, const char* className,
                                           VekMetaClass::ClassKind kind, const VekMetaClass* base, const char* lateType,
                                           const char* fwName, std::size_t instanceSize);
// Any meta-class (class, interface or late type) by name; null when unknown.
const VekMetaClass* fct_FindMetaObject(std::string_view name);

// Late types: declared by the feature modeler and catalogs; a name is declared at most once.
// Declaring an existing late type with a super type sets it when it had none.
const VekMetaClass* VekDeclareLateType(std::string_view name, const VekMetaClass* super = nullptr);
const VekMetaClass* VekFindLateType(std::string_view name);

// Meta-class of an interface, built on first use and entered in the dictionary under its identifier.
const VekMetaClass* VekRetrieveInterfaceMeta(const VekMetaClass*& cache, const VekIID& iid, const char* name,
                                             const char* fwName);

inline constexpr const char* VekNullLateType = "VekNull";
