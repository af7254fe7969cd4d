/*
 * Gives each attribute its own getter, so callers need not spell the attribute's name. One macro
 * generates the getters, and each interns its name through VekSpecAttrKey on the first call, then
 * returns the stored pointer. A key stands for a name alone, so getters that share a name address
 * the same attribute name.
 */
#include "VekKeySetPellwise.h"

#include "VekSharedNames.h"
#include "VekSpecAttrKey.h"

// The static sits inside the generated function, so each getter has its own, initialised once even
// when threads race on the first call. The pointer is returned without adding a reference, so
// callers must not release it as if they owned one.
#define VEK_KEY_GETTER(Getter, Name)                                \
    VekISpecAttrKey* VekKeySetPellwise::Getter() {                  \
        static VekISpecAttrKey* key = VekSpecAttrKey::Intern(Name); \
        return key;                                                 \
    }

// The getter and the attribute name are independent arguments. The layout, sheet and view HideIn3D
// getters all pass "HideIn3D", so the feature being accessed, not the key, decides whose value is
// read. Changing a name here makes its getter miss the attribute on types that declare the old
// one.
VEK_KEY_GETTER(GetKeyLayoutMoxVersion, VekAttrName::Version)
VEK_KEY_GETTER(GetKeyLayoutMoxSheetList, "SheetList")
VEK_KEY_GETTER(GetKeyLayoutMoxRenderingMode, "RenderingMode")
VEK_KEY_GETTER(GetKeyLayoutMoxHideIn3D, "HideIn3D")
VEK_KEY_GETTER(GetKeySheetMoxViewList, VekAttrName::ViewList)
VEK_KEY_GETTER(GetKeySheetMoxViewSetsList, VekAttrName::ViewSetsList)
VEK_KEY_GETTER(GetKeySheetMoxMakeUpList, "MakeUpList")
VEK_KEY_GETTER(GetKeySheetMoxDetail, VekAttrName::Detail)
VEK_KEY_GETTER(GetKeySheetMoxHideIn3D, "HideIn3D")
VEK_KEY_GETTER(GetKeyViewMakeUpView, "ViewMakeUpView")
VEK_KEY_GETTER(GetKeyViewSetMoxViewsInSet, VekAttrName::ViewsInSet)
VEK_KEY_GETTER(GetKeyViewSetMoxNamingStrategy, VekAttrName::NamingStrategy)
VEK_KEY_GETTER(GetKeyViewSetMoxViewBoxOrientationMatrix, "ViewBoxOrientationMatrix")
VEK_KEY_GETTER(GetKeyViewSetMoxViewBoxPosition, "ViewBoxPosition")
VEK_KEY_GETTER(GetKeyViewSetMoxViewBoxDim, "ViewBoxDim")
VEK_KEY_GETTER(GetKeyViewSetMoxViewBoxPrimaryView, VekAttrName::ViewBoxPrimaryView)
VEK_KEY_GETTER(GetKeyViewSetMoxViewBoxTopsideView, "ViewBoxTopsideView")
VEK_KEY_GETTER(GetKeyViewSetMoxViewBoxPosMode, "ViewBoxPosMode")
VEK_KEY_GETTER(GetKeyViewType, VekAttrName::ViewType)
VEK_KEY_GETTER(GetKeyViewMoxNamingStrategy, VekAttrName::NamingStrategy)
VEK_KEY_GETTER(GetKeyViewDocStamp, "ViewDocStamp")
VEK_KEY_GETTER(GetKeyViewMoxAxisManager, VekAttrName::AxisManager)
VEK_KEY_GETTER(GetKeyViewMoxSolveManager, "SolveManager")
VEK_KEY_GETTER(GetKeyViewMoxRenderingMode, "RenderingMode")
VEK_KEY_GETTER(GetKeyViewMoxHideIn3D, "HideIn3D")
VEK_KEY_GETTER(GetKeyAxisManagerMoxAssocEntity, "AssocEntity")
VEK_KEY_GETTER(GetKeyAxisManagerMoxReverseN, "ReverseN")
VEK_KEY_GETTER(GetKeySubsetMoxInputGeoms, "InputGeoms")
VEK_KEY_GETTER(GetKeySubsetMoxOutputGeoms, "OutputGeoms")
VEK_KEY_GETTER(GetKeySubsetMoxEvaluationMode, "EvaluationMode")
VEK_KEY_GETTER(GetKeySubsetMoxOutputDimension, "OutputDimension")
VEK_KEY_GETTER(GetKeySubsetMoxOutputDomainsNb, "OutputDomainsNb")
VEK_KEY_GETTER(GetKeySubsetMoxCheckG0, VekAttrName::CheckG0)
VEK_KEY_GETTER(GetKeySubsetMoxCheckG1, VekAttrName::CheckG1)
VEK_KEY_GETTER(GetKeySubsetMoxCheckG2, VekAttrName::CheckG2)
VEK_KEY_GETTER(GetKeySubsetMoxCheckConnexity, VekAttrName::CheckConnexity)
VEK_KEY_GETTER(GetKeySubsetMoxCheckManifold, VekAttrName::CheckManifold)
VEK_KEY_GETTER(GetKeySubsetMoxCheckNoIntersection, VekAttrName::CheckNoIntersection)
VEK_KEY_GETTER(GetKeySubsetMoxInverted, VekAttrName::Inverted)
VEK_KEY_GETTER(GetKeySubsetManagerMoxSubsetList, "SubsetList")
VEK_KEY_GETTER(GetKeySubsetManagerMoxSolveManager, "SolveManager")
