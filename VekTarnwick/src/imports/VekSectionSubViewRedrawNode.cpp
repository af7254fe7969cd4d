/*
 * Goes from the sub-view to its section, asks the section for its display setting, and answers the
 * chosen object seen as a node manager.
 */
#include "VekSectionSubViewRedrawNode.h"

#include "VekAssert.h"
#include "VekIDftVirtualNodeManager.h"
#include "VekIMoxSection.h"
#include "VekIMoxViewInSection.h"
#include "VekISpecObject.h"

HRESULT VekSectionSubViewRedrawNode(VekBaseUnknown* subView, VekBaseUnknown_var& node) {
    node = nullptr;
    VekIMoxViewInSection_var inSection(subView);
    VEK_ENSURE_HANDLE(inSection, E_UNEXPECTED);
    VekISpecObject_var found;
    VEK_ENSURE_TRUE(SUCCEEDED(inSection->GetSection(VekOut<VekISpecObject>(found))), "", E_UNEXPECTED);
    VEK_ENSURE_HANDLE(found, E_UNEXPECTED);
    VekIMoxSection_var section(found);
    VEK_ENSURE_HANDLE(section, E_UNEXPECTED);
    bool displaying = false;
    // A failed query counts as not displaying, whatever it left in the flag, so the section is
    // chosen.
    if (FAILED(section->GetDisplaySubViews(displaying))) displaying = false;
    VekIDftVirtualNodeManager_var manager(displaying ? subView : found.get());
    node = VekBaseUnknown_var(manager.get());
    return S_OK;
}
