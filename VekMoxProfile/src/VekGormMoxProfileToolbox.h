// The view of a profile, and the test and sorting of candidate 2D geometry for a profile, a plane or an axis.
#pragma once
#include "VekExport.h"
#include "VekList.h"
#include "VekStatus.h"

class VEK_EXPORT VekGormMoxProfileToolbox {
public:
    // The view a profile was made in: the father of its subset. The profile must be an active 3D object with a
    // profile access (else E_UNEXPECTED, logged, or E_FAIL when it is not active); E_FAIL when no view was found.
    static HRESULT GetOriginView(VekBaseUnknown* profile, VekBaseUnknown_var& view);

    // Sorts candidate 2D geometry of one view into curves and points. With a profile, only what its evaluation
    // mode takes is kept (curves for 1 and 2, points for 0) and the view is the profile's. Imported geometry and
    // construction elements are skipped. A candidate that is no 2D geometry, lies in another view, or in a view
    // that takes no profile (types 0, 8, 11, 13), refuses the whole input: both lists emptied, 1. Otherwise what is
    // kept is appended to the lists: 0 with the view written when something was kept by this call; 1 with lists
    // and view untouched when nothing was. E_FAIL when the profile's mode or view cannot be read.
    static HRESULT TestGeometriesInput(const VekListValVekBaseUnknown_var& candidates,
                                       VekListValVekBaseUnknown_var& curves, VekListValVekBaseUnknown_var& points,
                                       VekBaseUnknown_var& originView, VekBaseUnknown* profile);
};
