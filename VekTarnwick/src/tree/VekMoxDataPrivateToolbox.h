// Takes a part's layout out of its document.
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
    static HRESULT PurgeMoxCont(const VekIContainer_var& container);
};
