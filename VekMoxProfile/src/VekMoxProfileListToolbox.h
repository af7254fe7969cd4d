// Lists of components as the subsets and their manager keep them: two entries are the same when they are the same
// object, whatever interface the caller gave.
#pragma once
#include "VekExport.h"
#include "VekList.h"

class VEK_TESTED_INTERNAL VekMoxProfileListToolbox {
public:
    // Keeps the first entry of each object, in order; null entries are kept as they are.
    static void RemoveDuplicates(VekListValVekBaseUnknown_var& list);
    // The same objects in the same order.
    static bool SameObjects(const VekListValVekBaseUnknown_var& a, const VekListValVekBaseUnknown_var& b);
};
