// The feature object: an instance of a late type, living in a container of a document. It keeps what the modeler
// keeps for every feature (attributes by slot, father, up-to-date flag, time stamp, name, callbacks, update error,
// the reverse index of the features pointing at it); its behaviour is answered by extensions through the
// dictionary on its late type (platform defaults on "VekSpecFeature", library overrides on derived types).
// Writes go through the attribute access or the modeler (VekSpecModeler), which records and invalidates.
//   FromUnknown(object)          the feature behind any of its interfaces, null for other objects
//   GetLookupType()              the late type; GetSchema() its attributes
//   GetDocument(), GetContainer(), GetFather(), GetName(), GetSerial()
//   IsUpToDateFlag(), GetTimeStamp(), IsDeleted()
//   Value(slot)                  the raw value of a slot (read only)
//   QualityOf(slot)              the attribute's quality on this feature: the schema's, unless it was set for this
//                                feature (VekISpecAttrAccess::SetQuality)
//   PointingFeatures()           the features whose attributes reference this one, in creation order
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "VekBaseObject.h"
#include "VekCallbackManager.h"
#include "VekIEventPublisher.h"
#include "VekSpecTypeSchema.h"
#include "VekSpecValue.h"
#include "VekString.h"

class VekDocument;
class VekContainer;
class VekMfErrUpdate;

inline constexpr VekIID IID_VekFeatureImpl = VekIID::Parse("{6D2B1F32-8C4E-4B21-AF72-1C3D5E7F9BF0}");

class VekFeature : public VekImplements<VekBaseObject, VekIEventPublisher> {
public:
    static const VekMetaClass* MetaObject();
    const VekMetaClass* GetMetaObject() const override;
    const VekMetaClass* GetLookupType() const override { return lateType_; }
    static VekFeature* FromUnknown(VekBaseUnknown* object);

    const VekSpecTypeSchema* GetSchema() const { return schema_; }
    VekDocument* GetDocument() const { return document_; }
    VekContainer* GetContainer() const { return container_; }
    VekFeature* GetFather() const { return father_; }
    const VekUnicodeString& GetName() const { return name_; }
    std::uint64_t GetSerial() const { return serial_; }
    bool IsUpToDateFlag() const { return upToDate_; }
    int GetTimeStamp() const { return timeStamp_; }
    bool IsDeleted() const { return GetComponentState() != ComponentExisting; }
    bool IsBeingRemoved() const { return removing_; }
    const VekSpecValue& Value(int slot) const { return values_[static_cast<std::size_t>(slot)]; }
    VekSpecAttrQuality QualityOf(int slot) const {
        return qualities_.empty() ? schema_->Attr(slot).quality : qualities_[static_cast<std::size_t>(slot)];
    }
    std::vector<VekFeature*> PointingFeatures() const;
    const VekMfErrUpdate* GetUpdateError() const { return updateError_.get(); }

    VekCallbackManager* GetCallbackManager() override { return &callbacks_; }

protected:
    void* CastToInterface(const VekIID& iid) override;
    ~VekFeature() override;

private:
    friend class VekSpecModeler;
    friend class VekSpecIndex;
    VekFeature(const VekMetaClass* lateType, const VekSpecTypeSchema* schema, VekDocument* document,
               VekContainer* container, std::uint64_t serial, VekUnicodeString name);
    void DropExtensions() { DestroyExtensions(); }

    struct PointInfo {
        int links = 0;
        int inputLinks = 0;
    };

    const VekMetaClass* lateType_;
    const VekSpecTypeSchema* schema_;
    VekDocument* document_;
    VekContainer* container_;
    // Where the container listed it when it was deleted, so that undo lists it there again.
    std::uint64_t memberOrder_ = 0;
    bool hasMemberOrder_ = false;
    VekFeature* father_ = nullptr;
    std::uint64_t serial_;
    VekUnicodeString name_;
    bool upToDate_ = false;
    bool updating_ = false;
    bool removing_ = false;
    bool torn_ = false;
    int timeStamp_ = 0;
    std::vector<VekSpecValue> values_;
    // Empty until a quality is set on this feature; then one per slot.
    std::vector<VekSpecAttrQuality> qualities_;
    std::unordered_map<VekFeature*, PointInfo> pointing_;
    VekCallbackManager callbacks_;
    std::shared_ptr<VekMfErrUpdate> updateError_;
};
