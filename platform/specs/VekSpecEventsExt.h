// The platform's VekISpecEvents (the change notification's name) and VekIUpdateError (the recorded update error)
// of a feature, registered on "VekSpecFeature".
#pragma once
#include "VekExtension.h"
#include "VekISpecEvents.h"
#include "VekIUpdateError.h"

class VekSpecEventsExt : public VekImplements<VekExtension, VekISpecEvents, VekIUpdateError> {
public:
    static const VekMetaClass* MetaObject();
    const VekMetaClass* GetMetaObject() const override { return MetaObject(); }
    const std::string& GetSpecEventName() override;
    const std::string& GetSpecDeleteEventName() override;
    void SetUpdateError(const VekMfErrUpdate* error) override;
    void ResetUpdateError() override;
    const VekMfErrUpdate* GetUpdateError() override;

protected:
    VekSpecEventsExt() = default;
    ~VekSpecEventsExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
