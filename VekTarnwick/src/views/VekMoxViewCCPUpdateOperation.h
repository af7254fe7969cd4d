// After a view (or a section) is pasted: drops the links its copy cannot keep where it landed. In another
// container than the source's the copy loses its grid and a filter of another container, and its profile view
// stops following a view of another container; a copy that lost the view its source was positioned on is
// un-aligned (never the copy of a section sub-view). Built on the stack and run once.
#pragma once
#include "VekExport.h"
#include "VekStatus.h"
#include "VekVar.h"

class VEK_TESTED_INTERNAL VekMoxViewCCPUpdateOperation {
public:
    VekMoxViewCCPUpdateOperation(VekBaseUnknown* pasted, VekBaseUnknown* source);
    virtual ~VekMoxViewCCPUpdateOperation();
    VekMoxViewCCPUpdateOperation(const VekMoxViewCCPUpdateOperation&) = delete;
    VekMoxViewCCPUpdateOperation& operator=(const VekMoxViewCCPUpdateOperation&) = delete;

    // S_OK, or E_UNEXPECTED after a failed check; what an earlier step did stays.
    HRESULT ApplyOperation();

private:
    HRESULT DropGrid(VekBaseUnknown* pastedContainer, VekBaseUnknown* sourceContainer);
    HRESULT DropFilter(VekBaseUnknown* pastedContainer);
    HRESULT DropFollowedView(VekBaseUnknown* pastedContainer);
    HRESULT UnalignLostPosition();

    VekBaseUnknown_var pasted_;
    VekBaseUnknown_var source_;
};
