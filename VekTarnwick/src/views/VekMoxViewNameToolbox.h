// Names of a section's sub-views tied to the section's name: each sub-view's naming formula becomes "a1+a2" over
// the section's name parameter and the sub-view's own suffix.
#pragma once
#include "VekExport.h"
#include "VekIMoxSection.h"
#include "VekStatus.h"

class VEK_EXPORT VekMoxViewNameToolbox {
public:
    // Sub-views from the last to the first; the first failure ends the call with E_UNEXPECTED (logged), the sub-views
    // already linked staying linked. S_OK also for a section without sub-views.
    static HRESULT LinkSectionViewNameTogether(const VekIMoxSection_var& section);
};
