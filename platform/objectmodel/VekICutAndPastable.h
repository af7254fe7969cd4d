// The host's clipboard protocol, asked on a container for what it holds and on each object for its own part. The
// integer answers are the protocol's: 1 done, 0 nothing done (a refusal answers 0, never an error code).
//   ListExtractFormats(out)            formats in which the objects can be extracted, preferred first
//   BoundaryExtract(objects, already, format)   appends what must travel with the object (or, on a container,
//                                      with the objects selected) to objects
//   Extract(objects, format)           copies the objects into a new clipboard container and answers it
//   ListPasteFormats(out)              formats the container accepts
//   Paste(objects, targets, format)    copies objects of a clipboard container into this container, aimed at the
//                                      targets; answers the copies made
//   Create(container, format, out)     makes this object's copy (no content yet) in the container: 1 with the copy
//   Update(associations, format, targets)   told once the copies are filled (associations: source -> copy)
//   ListLinkFormats(out), Link(...)    linking is not modelled on this platform
//   ListRemoveFormats(out)             formats in which the objects can be removed
//   BoundaryRemove(objects, already, format)   appends what must go with the object when it is cut or deleted
//   Remove(objects, format)            deletes the objects (undoable)
#pragma once
#include <vector>

#include "VekBaseUnknown.h"
#include "VekBaseUnknown_Associations.h"
#include "VekFormat.h"
#include "VekList.h"
#include "VekVar.h"

using VekListOfFormat = std::vector<const VekFormat*>;

inline constexpr VekIID IID_VekICutAndPastable = VekIID::Parse("{5C1A0E21-7B3D-4A10-9E61-0B2F4C6D8A10}");

class VekICutAndPastable : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekICutAndPastable)
public:
    virtual HRESULT ListExtractFormats(VekListOfFormat& formats) = 0;
    virtual int BoundaryExtract(VekListValVekBaseUnknown_var& objects, const VekListValVekBaseUnknown_var* already,
                                const VekFormat* format) = 0;
    virtual VekBaseUnknown_var Extract(VekListValVekBaseUnknown_var& objects, const VekFormat* format) = 0;
    virtual HRESULT ListPasteFormats(VekListOfFormat& formats) = 0;
    virtual VekListValVekBaseUnknown_var Paste(VekListValVekBaseUnknown_var& objects,
                                               VekListValVekBaseUnknown_var* targets, const VekFormat* format) = 0;
    virtual int Create(VekBaseUnknown* container, const VekFormat* format, VekBaseUnknown_var& copy) = 0;
    virtual int Update(VekBaseUnknown_Associations& associations, const VekFormat* format,
                       VekListValVekBaseUnknown_var* targets) = 0;
    virtual HRESULT ListLinkFormats(VekListOfFormat& formats) = 0;
    virtual int Link(VekListValVekBaseUnknown_var& objects, VekListValVekBaseUnknown_var* targets,
                     const VekFormat* format) = 0;
    virtual HRESULT ListRemoveFormats(VekListOfFormat& formats) = 0;
    virtual int BoundaryRemove(VekListValVekBaseUnknown_var& objects, const VekListValVekBaseUnknown_var* already,
                               const VekFormat* format) = 0;
    virtual int Remove(VekListValVekBaseUnknown_var& objects, const VekFormat* format) = 0;
};
VEK_DECLARE_HANDLE(VekICutAndPastable);
