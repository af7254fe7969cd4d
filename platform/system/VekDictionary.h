// The object-model dictionary: which class answers which interface on objects of which type.
#pragma once
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "VekBaseUnknown.h"
#include "VekMetaClass.h"

class VekBaseObject;
struct VekRegistrationRow;

// Binding form of one (class, interface) entry.
enum class VekBinding : int {
    Direct = 0,       // the extension class derives from the interface
    TieLinked = 7,    // one forwarder per (object, interface), the same on every query
    TieUnlinked = 6,  // a new forwarder per query
};

// Creates (or finds) the implementation of the entry's interface on object; answers an interface pointer with a
// reference, or null.
using VekCreatorFn = void* (*)(VekBaseObject* object, const struct VekDictEntry& entry, const VekIID& iid);
// Tells whether an entry applies to an object at query time.
using VekPreconditionFn = bool (*)(VekBaseUnknown* object);

// An entry as the dictionary keeps it and hands it to its creator. Tables are written as VekRegistrationRow
// (VekRegistrationRow.h); the dictionary resolves each row into an entry.
struct VekDictEntry {
    const VekMetaClass* classMeta = nullptr;
    const VekMetaClass* interfaceMeta = nullptr;
    VekCreatorFn creator = nullptr;
    VekCreatorFn secondCreator = nullptr;
    int flag = 1;
    VekBinding binding = VekBinding::Direct;
    VekPreconditionFn precondition = nullptr;
};

// Objects that are not components, created by name (the host's create-by-name entries).
using VekCreateByNameFn = VekBaseUnknown* (*)();

class VekDictionary {
public:
    static VekDictionary& Instance();

    // Enters one (class, interface) entry on every late type the class extends (or on the class itself for a
    // free-standing class). A second entry without precondition on the same (type, interface) is refused.
    HRESULT Add(const VekDictEntry& entry);
    // Enters the rows in their order (the order queries and listings see), each as Add would; a refused row is the
    // failed check Add makes and does not stop the others.
    void AddRows(std::initializer_list<VekRegistrationRow> rows);
    // Enters an interface's meta-class under its identifier.
    HRESULT AddInterface(const VekIID& iid, const VekMetaClass* interfaceMeta);
    const VekMetaClass* FindInterface(const VekIID& iid) const;

    HRESULT AddCreateByName(const std::string& name, VekCreateByNameFn fn);
    // Answers a new object with one reference, or null for an unknown name.
    VekBaseUnknown* CreateByName(const std::string& name) const;

    // Entries that may answer iid on an object of this type, own type first, then up the super types.
    const std::vector<const VekDictEntry*>& Candidates(const VekMetaClass* type, const VekIID& iid);

    // Every entry in the order it was added, for listing what is registered.
    std::vector<const VekDictEntry*> Entries() const;
    std::vector<const VekMetaClass*> Interfaces() const;
    std::uint64_t Generation() const { return generation_; }
    void Invalidate() { ++generation_; }

private:
    VekDictionary() = default;
    using PerIid = std::unordered_map<VekIID, std::vector<const VekDictEntry*>, VekIIDHash>;
    std::deque<VekDictEntry> entries_;
    PerIid byIid_;
    std::unordered_map<VekIID, const VekMetaClass*, VekIIDHash> interfaces_;
    std::vector<const VekMetaClass*> interfaceOrder_;
    std::unordered_map<std::string, VekCreateByNameFn> byName_;
    std::uint64_t generation_ = 0;
    const std::vector<const VekDictEntry*> none_;
};

// Static registration objects: constructing one enters the entry; nothing is ever removed.
class VekFillDictionary {
public:
    VekFillDictionary(const VekMetaClass* classMeta, const VekMetaClass* interfaceMeta, VekCreatorFn creator,
                      VekCreatorFn secondCreator, int flag, VekBinding binding = VekBinding::Direct,
                      VekPreconditionFn precondition = nullptr);
    // Interface registration under its identifier.
    VekFillDictionary(const VekIID& iid, const VekIID& metaClassIid, const VekMetaClass* interfaceMeta,
                      VekCreatorFn creator);
    HRESULT Result() const { return result_; }

private:
    HRESULT result_;
};

inline constexpr VekIID IID_VekMetaClass = VekIID::Parse("{7A3B2C10-0D4E-4F51-9A62-3C7B8D9E0F11}");
