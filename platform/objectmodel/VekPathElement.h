// A display path: the chain of objects from a root to the object shown (a paste target picked in a tree or a
// view is given this way). The last element is the object itself.
//   VekPathElement::Create(elements)   a new path with one reference for the caller
//   FromUnknown(object)                the path behind any interface, null for other objects
//   GetSize(), GetItem(1..n), GetLast()   null outside the path or for an empty one
#pragma once
#include "VekBaseObject.h"
#include "VekList.h"
#include "VekVar.h"

class VekPathElement : public VekBaseObject {
public:
    static VekVar<VekPathElement> Create(const VekListValVekBaseUnknown_var& elements);
    static VekPathElement* FromUnknown(VekBaseUnknown* object);
    static const VekMetaClass* MetaObject();
    const VekMetaClass* GetMetaObject() const override { return MetaObject(); }

    int GetSize() const { return elements_.Size(); }
    VekBaseUnknown_var GetItem(int pos) const;
    VekBaseUnknown_var GetLast() const { return GetItem(GetSize()); }

protected:
    explicit VekPathElement(const VekListValVekBaseUnknown_var& elements) : elements_(elements) {}
    ~VekPathElement() override = default;
    void* CastToInterface(const VekIID& iid) override;

private:
    VekListValVekBaseUnknown_var elements_;
};
