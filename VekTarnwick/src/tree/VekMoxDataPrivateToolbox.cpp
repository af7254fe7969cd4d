#include "VekMoxDataPrivateToolbox.h"

#include "LifeCycleObject.h"
#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekITriContRelatives.h"

namespace {

constexpr int ExpectedSubContainers = 3;

}  // namespace

HRESULT VekMoxDataPrivateToolbox::PurgeMoxCont(const VekIContainer_var& container) {
    VEK_ENSURE_HANDLE(container, E_UNEXPECTED);
    VekITriContRelatives_var relatives(container);
    if (!relatives) {
        VEK_ASSERT_MSG("No VekITriContRelatives interface retrieved on VekMoxCont.");
    } else if (FAILED(relatives->RemoveAssociation(1))) {
        VEK_ASSERT_MSG("Impossible to remove the container trilogy association.");
    }

    VekListValVekBaseUnknown_var subContainers;
    VEK_ENSURE_TRUE(SUCCEEDED(VekDftModelToolbox::ListContent(container.get(), "VekIContainer", subContainers)), "",
                    E_UNEXPECTED);
    if (subContainers.Size() < ExpectedSubContainers) VEK_ASSERT_MSG("not enough sub-containers.");
    for (const VekBaseUnknown_var& sub : subContainers) {
        LifeCycleObject_var life(sub);
        if (life) life->remove(0);
    }
    VekListValVekBaseUnknown_var left;
    VEK_ENSURE_TRUE(SUCCEEDED(VekDftModelToolbox::ListContent(container.get(), "VekIContainer", left)), "",
                    E_UNEXPECTED);
    VEK_ENSURE(left.Size() == 0, "all Sub-MoxContainer have not been removed", E_FAIL);

    VekListValVekBaseUnknown_var standards;
    VEK_ENSURE_TRUE(SUCCEEDED(VekDftModelToolbox::ListContent(container.get(), "VekIDftStandard", standards)), "",
                    E_UNEXPECTED);
    VEK_ENSURE_INT(standards.Size() == 1, standards.Size(), "", E_FAIL);
    return VekDftModelToolbox::DeleteSpec(standards[1].get());
}
