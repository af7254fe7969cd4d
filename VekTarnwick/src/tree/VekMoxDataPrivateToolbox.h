// Takes a part's layout out of its document, in a fixed order that the export add-in relies on: the being-removed
// flag, the sheets, the root, the container's content, the container, and last the 3D features tied to the layout.
// Nothing is undone when a later step fails: what went stays gone, and the caller undoes its transaction if it must.
//   RemoveZandor(layout, removeContainer)   the whole removal; the container itself goes when removeContainer is
//                 non-zero. S_OK; E_UNEXPECTED for a null or non-layout root, a part without 3D reference (nothing
//                 removed), a failing sheet removal or purge (the root is gone then, the container stays), or a 3D
//                 reference without descendants; a 3D feature that cannot be isolated is reported and skipped
//   PurgeZandor(layout)   sets the being-removed flag and removes the sheets, last first, through the layout
//                 container's clipboard protocol; reports a layout without sheets and sheets left; marks the
//                 document modified. S_OK; E_UNEXPECTED for a null or non-layout root or missing interfaces
//   PurgeMoxCont(container)   empties the layout container: cuts its container trilogy (reported when it has none or
//                 the cut fails, and goes on), removes its sub-containers in list order (fewer than three are
//                 reported), then deletes its one drafting standard. S_OK; E_UNEXPECTED for a null container or a
//                 failed listing; E_FAIL when sub-containers are left or the standards are not exactly one. What
//                 went before a failure stays gone: the caller undoes the transaction if it must.
#pragma once
#include "VekExport.h"
#include "VekIContainer.h"
#include "VekStatus.h"

class VEK_EXPORT VekMoxDataPrivateToolbox {
public:
    static HRESULT RemoveZandor(const VekBaseUnknown_var& layout, int removeContainer);
    static HRESULT PurgeZandor(const VekBaseUnknown_var& layout);
    static HRESULT PurgeMoxCont(const VekIContainer_var& container);
};
