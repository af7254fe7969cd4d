// The first update of a new view runs host code (here the view's use-edge owner); whatever the host throws there
// is reported as "Internal error" and the creation goes on.
#include <gtest/gtest.h>

#include "VekClass.h"
#include "VekDictionary.h"
#include "VekEViewMoxDrwUpdateFixture.h"
#include "VekIView.h"
#include "VekViewMoxBasicCreationToolbox.h"

using namespace nodes_test;

namespace {

// Not one of the standard exceptions: the host may throw anything.
struct TstHostError {};

bool& Armed() {
    static bool armed = false;
    return armed;
}

// The use-edge owner of a view while armed: throws once when asked for its list, then lets the regular one answer.
class TstThrowingUseEdgeOwner : public VekImplements<VekExtension, VekIUseEdgeOwner> {
    VEK_DECLARE_CLASS(TstThrowingUseEdgeOwner)
public:
    HRESULT AppendAggregated(VekBaseUnknown*) override { return E_NOTIMPL; }
    HRESULT RemoveAggregated(VekBaseUnknown*) override { return E_NOTIMPL; }
    HRESULT ListAggregated(VekListValVekBaseUnknown_var&) override {
        Armed() = false;
        throw TstHostError{};
    }
};
VEK_DEFINE_CLASS(TstThrowingUseEdgeOwner, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "ViewMox",
                 "VekTest")

// Entered before any test runs, so it comes before the fixture's own owner; it answers only while armed.
const VekFillDictionary ThrowingOwnerRow(TstThrowingUseEdgeOwner::MetaObject(), VekIUseEdgeOwner::MetaObject(),
                                         &VekCreateExtension<TstThrowingUseEdgeOwner>, nullptr, 1,
                                         VekBinding::Direct, [](VekBaseUnknown*) { return Armed(); });

using ViewCreationHostErrorTest = NodesFixture;

TEST_F(ViewCreationHostErrorTest, AHostErrorInTheFirstUpdateIsReportedAndTheViewIsStillMade) {
    ASSERT_EQ(ThrowingOwnerRow.Result(), S_OK);
    Armed() = true;
    void* out = nullptr;
    HRESULT rc = E_FAIL;
    bool escaped = false;
    try {
        rc = VekViewMoxBasicCreationToolbox::CreateViewInSheet(VekISpecObject_var(FirstSheet()).get(), 2, 10.0, 20.0,
                                                               IID_VekISpecObject, &out);
    } catch (...) {
        escaped = true;
    }
    VekISpecObject_var view = VekISpecObject_var::Adopt(static_cast<VekISpecObject*>(out));
    EXPECT_FALSE(escaped);
    EXPECT_FALSE(Armed());  // the host error was thrown
    EXPECT_EQ(rc, S_OK);
    ASSERT_TRUE(view);
    EXPECT_EQ(VekIView_var(view)->GetViewType(), 2);
    EXPECT_EQ(FirstSheet()->GetViewList().Size(), 3);
    EXPECT_EQ(LogCount("", "Internal error"), 1);
}

}  // namespace
