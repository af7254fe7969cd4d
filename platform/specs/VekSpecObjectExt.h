// The platform's feature behaviour (VekISpecObject), registered on "VekSpecFeature"; the base that library
// extensions of VekISpecObject derive from and override (Update, SetUpToDate, Build, remove, ...).
//   Update(context)   S_OK at once when up to date; else updates the out-of-date input features (through their
//                     VekISpecObject), runs Build, marks the feature up to date, fires UpdateEvent,
//                     UpdateStampEvent and the change notification. A re-entrant update of the same feature is a
//                     cycle: a VekMfErrUpdate is recorded on it and thrown. An update error thrown by Build is
//                     recorded on the feature and thrown on. S_FALSE on a deleted feature.
//   SetUpToDate(flag) sets the flag (recorded) and fires the change notification when it changed
//   Build()           the feature's VekIBuild when it answers one, else nothing (S_OK)
//   remove(context)   the modeler's deletion (what LifeCycleObject::remove reaches on a feature)
// The rest answers the feature's data (father, container, type, name, display name, time stamp, pointing).
#pragma once
#include "VekExtension.h"
#include "VekISpecObject.h"

class VekFeature;

class VekSpecObjectExt : public VekImplements<VekExtension, VekISpecObject> {
public:
    static const VekMetaClass* MetaObject();
    const VekMetaClass* GetMetaObject() const override { return MetaObject(); }

    HRESULT Update(VekISpecObject_var context = nullptr) override;
    bool IsUpToDate(VekISpecObject_var context = nullptr) override;
    void SetUpToDate(bool upToDate) override;
    HRESULT Build() override;
    void Remove(int context = 0) override { remove(context); }
    virtual void remove(int context);
    VekISpecObject_var GetFather() override;
    VekIContainer_var GetFeatContainer() override;
    VekString GetType() override;
    bool IsAKindOfType(const char* lateType) override;
    VekUnicodeString GetName() override;
    HRESULT SetName(const VekUnicodeString& name) override;
    VekUnicodeString GetDisplayName() override;
    int GetTimeStamp() override;
    HRESULT ListPointing(const char* interfaceName, VekListValVekISpecObject_var& out) override;

protected:
    VekSpecObjectExt() = default;
    ~VekSpecObjectExt() override = default;
    VekFeature* Feature() const;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
