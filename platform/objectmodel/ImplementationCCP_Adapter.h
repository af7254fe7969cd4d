// The host's cut, copy and paste of a container (VekICutAndPastable on "VekContainer"): the engine that container
// extensions derive from and tune through four hooks.
//   BoundaryExtract   FilterObjectsForFormat on the selection, then each selected object's own BoundaryExtract
//                     (in order; what they append is copied without being asked), duplicates keep their first
//                     place, then FilterBoundaryForFormat
//   Extract           copies the boundary into the container of a new clipboard document, relocating references
//                     (to objects copied along: their copies; others wait in the clipboard's record), then tells
//                     each copy (Update, no targets); answers the clipboard document
//   Paste             PasteInTarget; on 1 the default paste: copies into this container (references to objects
//                     copied along point to their copies, to other objects of this document stay, into another
//                     document are dropped; external links keep their target), Update on each copy in extraction
//                     order with the associations source -> copy, then, in a document, each copy's
//                     VekIMmiCCPPostProcess with context 1
//   BoundaryRemove    each selected object's BoundaryRemove; an object answering 0 adds nothing
//   Remove            deletes every object of the boundary once (LifeCycleObject::remove, undoable)
// Services for derived classes: the adapter's own format lists (the native format, then "VekSpecCont"),
// PushFormatOnTop, FilterBoundary, ExtractInitialPasteTarget, PasteInView, TriggerPasteError (recorded).
// Copying the content of features is the feature modeler's: it installs the relocator at load.
#pragma once
#include <string>
#include <vector>

#include "VekCCPClipboardRecord.h"
#include "VekClass.h"
#include "VekExtension.h"
#include "VekFromUnknown.h"
#include "VekICutAndPastable.h"

class VekContainer;

inline constexpr VekIID CLSID_ImplementationCCP_Adapter = VekIID::Parse("{5C1A0E21-7B3D-4A10-9E61-0B2F4C6D8AF4}");

class ImplementationCCP_Adapter : public VekImplements<VekExtension, VekICutAndPastable> {
    VEK_DECLARE_CLASS(ImplementationCCP_Adapter)
    VEK_DECLARE_FROM_UNKNOWN(ImplementationCCP_Adapter)
public:
    // Fills the copies of the associations (source -> new empty copy) in the target container. from: the record of
    // the clipboard the sources lie in (a paste), into: the record of the clipboard being filled (an extraction).
    using Relocator = HRESULT (*)(VekBaseUnknown_Associations& pairs, VekBaseUnknown* target,
                                  const VekCCPClipboardRecord* from, VekCCPClipboardRecord* into);
    static void SetRelocator(Relocator relocator);

    // A paste error reported to the user: "<catalog>/<key>: <message>", in order.
    static std::vector<std::string>& PasteErrors();

    ImplementationCCP_Adapter() = default;

    // VekICutAndPastable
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

    // Hooks, in slot order.
    // The container's own format: the one registered under its container type, else "VekSpecCont".
    virtual const VekFormat* GetNativeFormat();
    virtual HRESULT FilterBoundaryForFormat(VekListValVekBaseUnknown_var& boundary, const VekFormat* format);
    // 1: not handled here, the default paste runs; 0: handled (pasted and flag filled); a failure: nothing pasted.
    virtual HRESULT PasteInTarget(VekListValVekBaseUnknown_var& objects, VekListValVekBaseUnknown_var* targets,
                                  const VekFormat* format, VekListValVekBaseUnknown_var& pasted, int& flag);
    virtual HRESULT FilterObjectsForFormat(VekListValVekBaseUnknown_var& objects, const VekFormat* format);

    // The container this extension belongs to.
    VekContainer* GetContainer() const;
    // What a clipboard container remembers of its extraction.
    const VekCCPClipboardRecord& GetRecord() const { return record_; }

protected:
    ~ImplementationCCP_Adapter() override = default;

    // Inserts the registered format of that name first in the list (moving it when listed); S_FALSE when the name is
    // not registered.
    static HRESULT PushFormatOnTop(const char* name, VekListOfFormat& formats);
    // Drops the features of that late type or one below it; E_INVALIDARG (logged) for a null meta-class or a null or
    // dead entry, the boundary then unchanged.
    static HRESULT FilterBoundary(VekListValVekBaseUnknown_var& boundary, const VekMetaClass* lateType);
    // The first target; null when there is none.
    static VekBaseUnknown_var ExtractInitialPasteTarget(const VekListValVekBaseUnknown_var* targets);
    // The default paste aimed at the view; flag 0.
    VekListValVekBaseUnknown_var PasteInView(VekListValVekBaseUnknown_var& objects, VekBaseUnknown* view,
                                             const VekFormat* format, int& flag);
    static void TriggerPasteError(const char* catalog, const char* key);

private:
    VekListValVekBaseUnknown_var DefaultPaste(VekListValVekBaseUnknown_var& objects,
                                              VekListValVekBaseUnknown_var* targets, const VekFormat* format);
    // Asks each object for its copy in this container, then has the relocator fill them; the pairs made.
    HRESULT CopyHere(const VekListValVekBaseUnknown_var& objects, const VekFormat* format,
                     const VekCCPClipboardRecord* from, VekBaseUnknown_Associations& pairs);
    void OwnFormats(VekListOfFormat& formats);

    VekCCPClipboardRecord record_;
};
