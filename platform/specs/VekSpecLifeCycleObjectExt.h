// The platform's removal of a feature (LifeCycleObject), registered on "VekSpecFeature"; library removal
// extensions derive from it, do their own work and call the base remove.
//   remove(context)   deletes the feature through the modeler: the father's removal hook, the children, the
//                     component states, all recorded for undo
#pragma once
#include "LifeCycleObject.h"
#include "VekExtension.h"

class VekSpecLifeCycleObjectExt : public VekImplements<VekExtension, LifeCycleObject> {
public:
    static const VekMetaClass* MetaObject();
    const VekMetaClass* GetMetaObject() const override { return MetaObject(); }
    void remove(int context) override;

protected:
    VekSpecLifeCycleObjectExt() = default;
    ~VekSpecLifeCycleObjectExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
