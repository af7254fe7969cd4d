// The layout catalog's attribute keys, one getter per (type, attribute), each interned once per process.
// The keys are owned by the process: callers neither release nor keep a reference.
#pragma once
#include "VekISpecAttrKey.h"

class VekKeySetPellwise {
public:
    // LayoutMox
    static VekISpecAttrKey* GetKeyLayoutMoxVersion();
    static VekISpecAttrKey* GetKeyLayoutMoxSheetList();
    static VekISpecAttrKey* GetKeyLayoutMoxRenderingMode();
    static VekISpecAttrKey* GetKeyLayoutMoxHideIn3D();
    // SheetMox
    static VekISpecAttrKey* GetKeySheetMoxViewList();
    static VekISpecAttrKey* GetKeySheetMoxViewSetsList();
    static VekISpecAttrKey* GetKeySheetMoxMakeUpList();
    static VekISpecAttrKey* GetKeySheetMoxDetail();
    static VekISpecAttrKey* GetKeySheetMoxHideIn3D();
    // ViewMakeUpMox
    static VekISpecAttrKey* GetKeyViewMakeUpView();
    // ViewSetMox
    static VekISpecAttrKey* GetKeyViewSetMoxViewsInSet();
    static VekISpecAttrKey* GetKeyViewSetMoxNamingStrategy();
    static VekISpecAttrKey* GetKeyViewSetMoxViewBoxOrientationMatrix();
    static VekISpecAttrKey* GetKeyViewSetMoxViewBoxPosition();
    static VekISpecAttrKey* GetKeyViewSetMoxViewBoxDim();
    static VekISpecAttrKey* GetKeyViewSetMoxViewBoxPrimaryView();
    static VekISpecAttrKey* GetKeyViewSetMoxViewBoxTopsideView();
    static VekISpecAttrKey* GetKeyViewSetMoxViewBoxPosMode();
    // ViewMox
    static VekISpecAttrKey* GetKeyViewType();
    static VekISpecAttrKey* GetKeyViewMoxNamingStrategy();
    static VekISpecAttrKey* GetKeyViewDocStamp();
    static VekISpecAttrKey* GetKeyViewMoxAxisManager();
    static VekISpecAttrKey* GetKeyViewMoxSolveManager();
    static VekISpecAttrKey* GetKeyViewMoxRenderingMode();
    static VekISpecAttrKey* GetKeyViewMoxHideIn3D();
    // AxisManagerMox
    static VekISpecAttrKey* GetKeyAxisManagerMoxAssocEntity();
    static VekISpecAttrKey* GetKeyAxisManagerMoxReverseN();
    // SubsetMox
    static VekISpecAttrKey* GetKeySubsetMoxInputGeoms();
    static VekISpecAttrKey* GetKeySubsetMoxOutputGeoms();
    static VekISpecAttrKey* GetKeySubsetMoxEvaluationMode();
    static VekISpecAttrKey* GetKeySubsetMoxOutputDimension();
    static VekISpecAttrKey* GetKeySubsetMoxOutputDomainsNb();
    static VekISpecAttrKey* GetKeySubsetMoxCheckG0();
    static VekISpecAttrKey* GetKeySubsetMoxCheckG1();
    static VekISpecAttrKey* GetKeySubsetMoxCheckG2();
    static VekISpecAttrKey* GetKeySubsetMoxCheckConnexity();
    static VekISpecAttrKey* GetKeySubsetMoxCheckManifold();
    static VekISpecAttrKey* GetKeySubsetMoxCheckNoIntersection();
    static VekISpecAttrKey* GetKeySubsetMoxInverted();
    // SubsetManagerMox
    static VekISpecAttrKey* GetKeySubsetManagerMoxSubsetList();
    static VekISpecAttrKey* GetKeySubsetManagerMoxSolveManager();
};
