// The host's edit commands on objects of one container, played through the containers' clipboard protocol
// (VekICutAndPastable): the host's copy, cut, paste and delete.
//   Copy(objects, out clipboard)   the container's first extract format; its BoundaryExtract on the objects, then
//                                  Extract: the clipboard document holding the copies; S_FALSE when the boundary
//                                  is empty (nothing copied, no clipboard)
//   Cut(objects, out clipboard)    Copy, then the container's BoundaryRemove on the objects and Remove
//   Delete(objects)                BoundaryRemove and Remove; S_FALSE when nothing may go
//   Paste(clipboard, targets, out pasted, container)   into the container given, else the first target's (the
//                                  last element of a display path; a container itself), in the first format of
//                                  the clipboard's extract list that it accepts; S_FALSE when nothing was pasted
// Objects of several containers, or of none, answer E_INVALIDARG (logged); the outputs stay empty on failure.
#pragma once
#include "VekDocument.h"
#include "VekList.h"
#include "VekStatus.h"
#include "VekVar.h"

class VekContainer;

class VekCCPEngine {
public:
    static HRESULT Copy(const VekListValVekBaseUnknown_var& objects, VekVar<VekDocument>& clipboard);
    static HRESULT Cut(const VekListValVekBaseUnknown_var& objects, VekVar<VekDocument>& clipboard);
    static HRESULT Delete(const VekListValVekBaseUnknown_var& objects);
    static HRESULT Paste(VekDocument* clipboard, const VekListValVekBaseUnknown_var& targets,
                         VekListValVekBaseUnknown_var& pasted, VekBaseUnknown* container = nullptr);
    // The container of a clipboard document; null for none.
    static VekContainer* ClipboardContainer(VekDocument* clipboard);
};
