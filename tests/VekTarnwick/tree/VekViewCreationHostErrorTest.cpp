// The first update of a new view runs host code (here the host's answer to an interface query); whatever the host
// throws there is reported as "Internal error" and the creation goes on.
#include <gtest/gtest.h>

#include "VekClass.h"
#include "VekDictionary.h"
#include "VekEViewMoxDrwUpdateFixture.h"
#include "VekIMoxViewVisuFilter.h"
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

// While armed, the host's own answer to whether a view has a visualization filter throws once: only a view's
// update asks it (the filter re-apply step). The entry never answers itself.
class TstThrowingFilterEntry : public VekExtension {
    VEK_DECLARE_CLASS(TstThrowingFilterEntry)
};
VEK_DEFINE_CLASS(TstThrowingFilterEntry, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "ViewMox",
                 "VekTest")

bool ThrowWhileArmed(VekBaseUnknown*) {
    if (!Armed()) return false;
    Armed() = false;
    throw TstHostError{};
}

const VekFillDictionary ThrowingFilterRow(TstThrowingFilterEntry::MetaObject(), VekIMoxViewVisuFilter::MetaObject(),
                                          &VekCreateNothing, nullptr, 1, VekBinding::Direct, &ThrowWhileArmed);

using ViewCreationHostErrorTest = NodesFixture;

TEST_F(ViewCreationHostErrorTest, AHostErrorInTheFirstUpdateIsReportedAndTheViewIsStillMade) {
    ASSERT_EQ(ThrowingFilterRow.Result(), S_OK);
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
