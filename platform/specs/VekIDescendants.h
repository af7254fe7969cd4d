// Interface of a feature's children: an ordered, aggregating list (the children's father is the feature and they
// are deleted with it). Positions are 1-based. Interface names filter by the interface a child answers
// ("" or null lists every child).
//   Append(child) / Prepend(child) / AddChild(child, pos)   E_INVALIDARG for a child that cannot be aggregated
//   RemoveChild(child)             the child leaves the list and loses its father (it is not deleted)
//   GetPosition(child)             1..n, 0 when not a child
//   ChangePosition(child, pos)     moves a child
//   GetChildAtPosition(pos, out)   the child with a reference
//   GetNumberOfChildren()
//   GetDirectChildren(name, out)   the children that answer the interface named
//   GetAllChildren(name, out)      every descendant (depth first, children before grandchildren of later children)
#pragma once
#include "VekBaseUnknown.h"
#include "VekISpecObject.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDescendants = VekIID::Parse("{6D2B1F32-8C4E-4B21-AF72-1C3D5E7F9B04}");

class VekIDescendants : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDescendants)
public:
    virtual HRESULT Append(VekISpecObject* child) = 0;
    virtual HRESULT Prepend(VekISpecObject* child) = 0;
    virtual HRESULT AddChild(VekISpecObject* child, int pos) = 0;
    virtual HRESULT RemoveChild(VekISpecObject* child) = 0;
    virtual int GetPosition(VekISpecObject* child) = 0;
    virtual HRESULT ChangePosition(VekISpecObject* child, int pos) = 0;
    virtual HRESULT GetChildAtPosition(int pos, VekISpecObject** child) = 0;
    virtual int GetNumberOfChildren() = 0;
    virtual HRESULT GetDirectChildren(const char* interfaceName, VekListValVekISpecObject_var& out) = 0;
    virtual HRESULT GetAllChildren(const char* interfaceName, VekListValVekISpecObject_var& out) = 0;
};
VEK_DECLARE_HANDLE(VekIDescendants);
