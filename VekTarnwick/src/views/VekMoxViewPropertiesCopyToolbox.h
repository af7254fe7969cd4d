// Copies every display property of one layout view or section onto another: 3D visibility, background, filter,
// grid, clip depths, 2D clipping, rendering mode, sub-view display, boundaries, make-up, lock and graphic
// properties. Each property belongs to another subsystem and is reached through its interface; between two sections
// the properties of sub-views are copied pair by pair, in the order of their sub-view lists. Nothing is rolled back.
#pragma once
#include "VekBaseUnknown.h"
#include "VekExport.h"
#include "VekVar.h"

class VEK_EXPORT VekMoxViewPropertiesCopyToolbox {
public:
    // E_UNEXPECTED, nothing copied, when exactly one of the two is a section, or when two sections' sub-views cannot
    // be listed or are not equally many. Otherwise every step runs, in order, whatever the others did, and the
    // answer is S_OK when all succeeded, else the answer of the first that failed.
    static HRESULT CopyViewProperties(const VekBaseUnknown_var& source, const VekBaseUnknown_var& target);

private:
    static HRESULT CopyViewPropertiesForHideIn3D(const VekBaseUnknown_var& source, const VekBaseUnknown_var& target);
    static HRESULT CopyViewPropertiesForBckgndMode(const VekBaseUnknown_var& source, const VekBaseUnknown_var& target);
    static HRESULT CopyViewPropertiesForFilter(const VekBaseUnknown_var& source, const VekBaseUnknown_var& target);
    static HRESULT CopyViewPropertiesFor3DGrid(const VekBaseUnknown_var& source, const VekBaseUnknown_var& target);
    static HRESULT CopyViewPropertiesFor3DClipping(const VekBaseUnknown_var& source, const VekBaseUnknown_var& target);
    static HRESULT CopyViewPropertiesFor2DClipping(const VekBaseUnknown_var& source, const VekBaseUnknown_var& target);
    static HRESULT CopyViewPropertiesForRenderStyle(const VekBaseUnknown_var& source, const VekBaseUnknown_var& target);
    static HRESULT CopyViewPropertiesForSubViewNodes(const VekBaseUnknown_var& source,
                                                     const VekBaseUnknown_var& target);
    static HRESULT CopyViewPropertiesForBoundaries(const VekBaseUnknown_var& source, const VekBaseUnknown_var& target);
    static HRESULT CopyViewPropertiesForMakeUp(const VekBaseUnknown_var& source, const VekBaseUnknown_var& target);
    static HRESULT CopyViewPropertiesForLock(const VekBaseUnknown_var& source, const VekBaseUnknown_var& target);
    static HRESULT CopyViewPropertiesForGraphic(const VekBaseUnknown_var& source, const VekBaseUnknown_var& target);
};
