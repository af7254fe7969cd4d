// The platform's list of components (VekIUnknownList): items in order, each held by a counted reference.
#pragma once
#include <vector>

#include "VekBaseObject.h"
#include "VekIUnknownList.h"

class VekUnknownList : public VekImplements<VekBaseObject, VekIUnknownList> {
public:
    static const VekMetaClass* MetaObject();
    const VekMetaClass* GetMetaObject() const override { return MetaObject(); }

    // A new empty list with one reference for the caller.
    static VekIUnknownList_var Create();

    HRESULT Count(unsigned int* count) override;
    HRESULT Item(unsigned int index, VekBaseUnknown** item) override;
    HRESULT Add(unsigned int position, VekBaseUnknown* item) override;
    HRESULT Remove(unsigned int position) override;

protected:
    VekUnknownList() = default;
    ~VekUnknownList() override = default;

private:
    std::vector<VekBaseUnknown_var> items_;
};
