// The host's clipboard protocol of a feature (VekICutAndPastable on "VekSpecFeature"): the default of every feature
// and the base of the feature extensions that tune it.
//   BoundaryExtract   appends the feature and its aggregated descendants (parents first); 1
//   Create            a new feature of the same late type and name in the container, no content yet; 1
//   Update            nothing more to do once filled: 1
//   BoundaryRemove    appends the feature (its aggregated descendants go with it); 1
//   Remove            deletes the objects given (undoable); 1 when one went
//   Extract, Paste, the format lists: those of the feature's container
// Relocate fills the copies of a copy: the engine of the containers calls it.
#pragma once
#include "VekCCPClipboardRecord.h"
#include "VekClass.h"
#include "VekExtension.h"
#include "VekICutAndPastable.h"

class ObjectCCP_SPEC : public VekImplements<VekExtension, VekICutAndPastable> {
    VEK_DECLARE_CLASS(ObjectCCP_SPEC)
public:
    ObjectCCP_SPEC() = default;

    HRESULT ListExtractFormats(VekListOfFormat& formats) override;
    int BoundaryExtract(VekListValVekBaseUnknown_var& objects, const VekListValVekBaseUnknown_var* already,
                        const VekFormat* format) override;
    VekBaseUnknown_var Extract(VekListValVekBaseUnknown_var& objects, const VekFormat* format) override;
    HRESULT ListPasteFormats(VekListOfFormat& formats) override;
    VekListValVekBaseUnknown_var Paste(VekListValVekBaseUnknown_var& objects, VekListValVekBaseUnknown_var* targets,
                                       const VekFormat* format) override;
    int Create(VekBaseUnknown* container, const VekFormat* format, VekBaseUnknown_var& copy) override;
    int Update(VekBaseUnknown_Associations& associations, const VekFormat* format,
               VekListValVekBaseUnknown_var* targets) override;
    HRESULT ListLinkFormats(VekListOfFormat& formats) override;
    int Link(VekListValVekBaseUnknown_var& objects, VekListValVekBaseUnknown_var* targets,
             const VekFormat* format) override;
    HRESULT ListRemoveFormats(VekListOfFormat& formats) override;
    int BoundaryRemove(VekListValVekBaseUnknown_var& objects, const VekListValVekBaseUnknown_var* already,
                       const VekFormat* format) override;
    int Remove(VekListValVekBaseUnknown_var& objects, const VekFormat* format) override;

    // Fills each copy from its source, slot by slot: plain values are copied; a feature value that was copied
    // along becomes its copy, one of the target's document stays (not an aggregated one: it has its father),
    // others are dropped (an extraction keeps them in its record until the paste); external links keep their
    // target. A paste from a clipboard reads the references its record kept.
    static HRESULT Relocate(VekBaseUnknown_Associations& pairs, VekBaseUnknown* target,
                            const VekCCPClipboardRecord* from, VekCCPClipboardRecord* into);

protected:
    ~ObjectCCP_SPEC() override = default;
    // The clipboard protocol of the feature's container; null when it has none.
    VekICutAndPastable_var ContainerProtocol() const;
};
