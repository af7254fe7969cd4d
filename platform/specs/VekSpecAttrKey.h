// Attribute keys: one counted object per attribute name, interned for the life of the process.
//   VekSpecAttrKey::Intern(name)   the key of a name, without a reference (never null for a non-empty name)
//   VekSpecAttrKey::Find(name)     the key if the name was interned, else null
//   FromUnknown(object)            the key behind an interface, null for other objects
#pragma once
#include <string_view>

#include "VekBaseObject.h"
#include "VekISpecAttrKey.h"

class VekSpecAttrKey : public VekImplements<VekBaseObject, VekISpecAttrKey> {
public:
    static const VekMetaClass* MetaObject();
    const VekMetaClass* GetMetaObject() const override;

    static VekSpecAttrKey* Intern(std::string_view name);
    static VekSpecAttrKey* Find(std::string_view name);
    static VekSpecAttrKey* FromUnknown(VekBaseUnknown* object);

    const VekString& GetName() override { return name_; }
    int GetId() override { return id_; }

protected:
    VekSpecAttrKey(std::string_view name, int id) : name_(std::string(name)), id_(id) {}
    ~VekSpecAttrKey() override = default;
    void* CastToInterface(const VekIID& iid) override;

private:
    friend struct VekSpecAttrKeyRegistry;
    VekString name_;
    int id_;
};
