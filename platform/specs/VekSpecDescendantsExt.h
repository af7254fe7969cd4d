// The platform's VekIDescendants of a feature: its children are the aggregating list "VekChildren" that every
// feature type inherits, so children follow the modeler's rules (fathers, deletion, undo).
#pragma once
#include "VekExtension.h"
#include "VekIDescendants.h"

class VekFeature;

class VekSpecDescendantsExt : public VekImplements<VekExtension, VekIDescendants> {
public:
    static const VekMetaClass* MetaObject();
    const VekMetaClass* GetMetaObject() const override { return MetaObject(); }
    HRESULT Append(VekISpecObject* child) override;
    HRESULT Prepend(VekISpecObject* child) override;
    HRESULT AddChild(VekISpecObject* child, int pos) override;
    HRESULT RemoveChild(VekISpecObject* child) override;
    int GetPosition(VekISpecObject* child) override;
    HRESULT ChangePosition(VekISpecObject* child, int pos) override;
    HRESULT GetChildAtPosition(int pos, VekISpecObject** child) override;
    int GetNumberOfChildren() override;
    HRESULT GetDirectChildren(const char* interfaceName, VekListValVekISpecObject_var& out) override;
    HRESULT GetAllChildren(const char* interfaceName, VekListValVekISpecObject_var& out) override;

protected:
    VekSpecDescendantsExt() = default;
    ~VekSpecDescendantsExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    // The children slot and its current list (empty when not valuated), read in place: the list is valid until
    // the next change of the slot.
    bool Children(VekFeature*& f, int& slot, const std::vector<VekBaseUnknown_var>*& list) const;
};
