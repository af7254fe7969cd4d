// The platform's VekILinkableObject and VekIEventPublisher of a feature (its document, container, identifier and
// callbacks), registered on "VekSpecFeature".
#pragma once
#include "VekExtension.h"
#include "VekILinkableObject.h"

class VekSpecLinkableExt : public VekImplements<VekExtension, VekILinkableObject> {
public:
    static const VekMetaClass* MetaObject();
    const VekMetaClass* GetMetaObject() const override { return MetaObject(); }
    VekDocument* GetDocument() override;
    VekContainer* GetContainer() override;
    std::uint64_t GetIdentifier() override;

protected:
    VekSpecLinkableExt() = default;
    ~VekSpecLinkableExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
