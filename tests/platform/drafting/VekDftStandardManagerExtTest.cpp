#include <gtest/gtest.h>

#include "VekIDftStandardManager.h"
#include "VekSpecObjServices.h"
#include "VekTestPart.h"

namespace {

class StandardManager : public ::testing::Test, public VekTestPart {
protected:
    VekIDftStandard_var Default() {
        VekIDftStandard_var standard;
        const HRESULT rc =
            VekIDftStandardManager_var(container_)->GetDefaultStandardPtr(VekOut<VekIDftStandard>(standard));
        return SUCCEEDED(rc) ? standard : nullptr;
    }
    VekIContainer_var container_ = MakeLayoutContainer();
};

// The default standard is the container's first one, as long as it lives there; a deleted one is no default, and
// the one undo brings back is again.
TEST_F(StandardManager, TheFirstLiveStandardOfTheContainerIsTheDefault) {
    ASSERT_TRUE(container_);
    VekIDftStandard_var first = Default();
    ASSERT_TRUE(first);
    EXPECT_EQ(std::string(first->GetName().str()), "ISO");
    EXPECT_EQ(Default()->GetImpl(), first->GetImpl());

    ASSERT_EQ(Open("delete"), S_OK);
    ASSERT_EQ(VekSpecObjServices::Delete(first.get()), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_FALSE(Default());

    VekISpecObject_var second = Make("DftStandard", "VekDrafting.feat", container_.get(), "Second");
    ASSERT_TRUE(second);
    VekIDftStandard_var now = Default();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->GetImpl(), second->GetImpl());
    ASSERT_EQ(VekSpecObjServices::Delete(second.get()), S_OK);

    ASSERT_EQ(Undo(), S_OK);
    now = Default();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->GetImpl(), first->GetImpl());
    EXPECT_EQ(VekIDftStandardManager_var(container_)->GetDefaultStandardPtr(nullptr), E_INVALIDARG);
}

}  // namespace
