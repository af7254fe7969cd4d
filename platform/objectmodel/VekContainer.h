// A container of a document: holds features and sub-containers, in the order they joined.
//   GetContainerType(), GetName(), GetDocument(), GetParentContainer()
//   AddMember(object) / RemoveMember(object)   used by the feature modeler; O(1) each
//   GetMemberOrder / ReinsertMember(object, order)   a member's rank, and a removed member put back at it (undo)
//   ContainsMember(object), GetMemberCount(), ListMembers(interfaceName, out)
//   ListMemberTypes(), ListMembersOfType(lateType, out)   the late types of the members, and the members of one
//                                              type in order, at the cost of what that type holds
//   CreateSubContainer(type, name, out)        a sub-container, listed among the members as "VekIContainer"
//   VekIContainer, VekILinkableObject, LifeCycleObject (remove: removes every member, then leaves its parent
//   container or its document, and tells the document's model data, which records it in an open transaction)
// Its lookup type is the late type named after the container type (super type "VekContainer").
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "LifeCycleObject.h"
#include "VekBaseObject.h"
#include "VekIContainer.h"
#include "VekILinkableObject.h"
#include "VekVar.h"

class VekDocument;

class VekContainer : public VekImplements<VekBaseObject, VekIContainer, VekILinkableObject, LifeCycleObject> {
public:
    static const VekMetaClass* MetaObject();
    const VekMetaClass* GetMetaObject() const override;
    const VekMetaClass* GetLookupType() const override { return lookupType_; }
    static const VekIID& ClassId();
    static const char* ClassName() { return "VekContainer"; }
    // The container behind any interface of it; null for other objects.
    static VekContainer* FromUnknown(VekBaseUnknown* object);

    const std::string& GetName() const { return name_; }
    VekContainer* GetParentContainer() const { return parent_; }

    HRESULT AddMember(VekBaseUnknown* object);
    HRESULT RemoveMember(VekBaseUnknown* object);
    // S_OK; S_FALSE when already a member; E_INVALIDARG for a null object, E_ACCESSDENIED once detached.
    HRESULT ReinsertMember(VekBaseUnknown* object, std::uint64_t order);
    // The rank of a member among the members (what ReinsertMember takes); false for an object that is none.
    bool GetMemberOrder(VekBaseUnknown* object, std::uint64_t& order) const;
    bool ContainsMember(VekBaseUnknown* object) const;
    HRESULT CreateSubContainer(const std::string& type, const std::string& name, VekContainer** out);
    // The lookup types of the members (each once, in no set order), and the members of one type in the order they
    // joined.
    std::vector<const VekMetaClass*> ListMemberTypes() const;
    void ListMembersOfType(const VekMetaClass* lateType, VekListValVekBaseUnknown_var& out) const;

    // VekIContainer
    const std::string& GetContainerType() override { return type_; }
    VekDocument* GetDocument() override { return document_; }
    HRESULT ListMembers(const char* interfaceName, VekListValVekBaseUnknown_var& out) override;
    int GetMemberCount() override { return static_cast<int>(members_.size()); }
    // VekILinkableObject
    VekContainer* GetContainer() override { return parent_; }
    std::uint64_t GetIdentifier() override { return 0; }
    // LifeCycleObject
    void remove(int context) override;

protected:
    friend class VekDocument;
    VekContainer(VekDocument* document, VekContainer* parent, std::string type, std::string name);
    ~VekContainer() override;
    void* CastToInterface(const VekIID& iid) override;
    // Drops every member without removing them (document teardown); the document is forgotten.
    void Detach();

private:
    struct Member {
        std::uint64_t order;
        VekBaseUnknown_var object;
        const VekMetaClass* type;
    };
    VekDocument* document_;
    VekContainer* parent_;
    std::string type_;
    std::string name_;
    const VekMetaClass* lookupType_;
    std::uint64_t nextOrder_ = 0;
    std::unordered_map<VekBaseUnknown*, Member> members_;
    // Members by lookup type, in the order they joined: what a walk over one kind of member needs.
    std::unordered_map<const VekMetaClass*, std::map<std::uint64_t, VekBaseUnknown*>> byType_;

    HRESULT AddMemberAt(VekBaseUnknown* object, std::uint64_t order);
};
