/*
 * Drives a view extension through update, lock, axis change and element creation, and checks which
 * hooks and observers are reached, and in what order. A test-only extension appends each hook's
 * name to a file-wide list, and a test-only observer counts what it is told. The suite set-up has
 * to run first: it loads the catalog that declares the view type and registers the extension for
 * five interfaces. Each test then gets a new document holding one such view, and starts with an
 * empty call list and an empty log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDictionary.h"
#include "VekDocument.h"
#include "VekI2DElementFactory.h"
#include "VekIDftSktEltsObservable.h"
#include "VekIDftSktEltsObserver.h"
#include "VekIDrwFactory.h"
#include "VekIDrwLock.h"
#include "VekIGenerSpec.h"
#include "VekIUpdateError.h"
#include "VekIView.h"
#include "VekIViewPlaneObservable.h"
#include "VekIViewPlaneObserver.h"
#include "VekMfErrUpdate.h"
#include "VekSketchFactoryExt.h"
#include "VekSpecCatalog.h"
#include "VekSpecObjServices.h"
#include "VekViewAdapter.h"

namespace {

// The type name here has to match the one given to VEK_DEFINE_CLASS below and the startup name
// passed to MakeSketch in SetUp.
const char* const TestCatalog = R"(type TstHookView : View
  attr ViewType integer
startup TstHookView TstHookView
)";

// One list for the whole file, because the extension objects are created by the platform and a
// test has no direct hold on them.
std::vector<std::string> calls;

// A view extension that records which hook ran; a locked view throws as the host's update protocol expects.
class TstHookView : public VekViewAdapter {
    VEK_DECLARE_CLASS(TstHookView)
public:
    HRESULT DoBeforeViewUpdate(VekISpecObject_var) override { return Record("DoBeforeViewUpdate"); }
    HRESULT DoAfterViewUpdate(VekISpecObject_var) override { return Record("DoAfterViewUpdate"); }
    // Records the call and then runs the base class, so the real content update still takes place
    // under the test.
    HRESULT UpdateViewContent(VekISpecObject_var context) override {
        (void)Record("UpdateViewContent");
        return VekViewAdapter::UpdateViewContent(context);
    }
    HRESULT RaiseLockedViewUpdateError() override {
        (void)Record("RaiseLockedViewUpdateError");
        VekMfErrUpdate error("locked");
        // The error has to be put on the owner before the throw, since nothing after the throw
        // runs. LockedViewRaisesTheErrorInsteadOfUpdating asks the view for it once the exception
        // has been caught.
        VekIUpdateError_var(GetOwner())->SetUpdateError(&error);
        throw error;
    }
    HRESULT DoAfterLockChange(bool locked) override { return Record(locked ? "Locked" : "Unlocked"); }
    HRESULT DoAfterAxisChange() override { return Record("DoAfterAxisChange"); }

private:
    static HRESULT Record(const char* hook) {
        calls.emplace_back(hook);
        return S_OK;
    }
};
VEK_DEFINE_CLASS(TstHookView, VekMetaClass::KindDataExtension, VekViewAdapter::MetaObject(), "TstHookView", "VekTest")

// Records what it is told.
class TstObserver : public VekImplements<VekBaseObject, VekIViewPlaneObserver, VekIDftSktEltsObserver> {
public:
    const VekMetaClass* GetMetaObject() const override { return VekBaseObject::MetaObject(); }
    void OnViewPlaneChanged(VekBaseUnknown*) override { ++planeChanges; }
    // Counts elements, not notifications: one call with a list of two adds 2.
    HRESULT OnElementsAdded(const VekListValVekBaseUnknown_var& elements) override {
        added += elements.Size();
        return S_OK;
    }
    HRESULT OnElementsRemoved(const VekListValVekBaseUnknown_var&) override { return S_OK; }
    int planeChanges = 0;
    int added = 0;
};

// Gives each test a new part document with a container and one TstHookView sketch that has a
// dress-up.
class ViewAdapterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_NE(VekSpecCatalog::LoadText("VekViewTest.feat", TestCatalog), nullptr);
        // The extension is registered one interface at a time, and a refused registration ends the
        // suite set-up at once.
        for (const VekMetaClass* itf : {VekIView::MetaObject(), VekISpecObject::MetaObject(), VekISketch::MetaObject(),
                                        VekIViewPlaneObservable::MetaObject(), VekI2DElementFactory::MetaObject()}) {
            VekFillDictionary row(TstHookView::MetaObject(), itf, &VekCreateExtension<TstHookView>, nullptr, 1);
            ASSERT_EQ(row.Result(), S_OK);
        }
    }
    void SetUp() override {
        doc_ = VekDocument::Create("Part");
        ASSERT_EQ(doc_->CreateContainer("VekMoxCont", "", &container_), S_OK);
        // Gives back the reference from CreateContainer. From here container_ is a plain pointer
        // that counts on the document to keep the container, so it must not be used after doc_ is
        // dropped.
        container_->Release();
        VekISpecObject* sketch = nullptr;
        VekBaseUnknown* support = nullptr;
        ASSERT_EQ(VekSketchFactoryExt::MakeSketch(static_cast<VekIContainer*>(container_), "VekViewTest.feat",
                                                  "TstHookView", nullptr, &sketch, &support),
                  S_OK);
        // The support is not needed. Adopting it in a temporary takes over the returned reference
        // and drops it at the end of the statement.
        VekBaseUnknown_var::Adopt(support);
        view_ = VekISpecObject_var::Adopt(sketch);
        VekIDrwFactory_var factory(static_cast<VekIContainer*>(container_));
        VekIDrwDressUp_var held;
        ASSERT_EQ(factory->CreateDrwDressUp(IID_VekIDrwDressUp, VekOut(held)), S_OK);
        ASSERT_EQ(VekIView_var(view_)->SetDressUp(held), S_OK);
        // Cleared last, so that hooks run and messages logged while the view was being built do
        // not count in the tests.
        calls.clear();
        VekAssertionLog::Instance().Clear();
    }
    // The view is let go before the document that contains it.
    void TearDown() override {
        view_ = nullptr;
        doc_ = nullptr;
    }

    VekVar<VekDocument> doc_;
    VekContainer* container_ = nullptr;
    VekISpecObject_var view_;
};

TEST_F(ViewAdapterTest, UpdateRunsTheHooksInOrderAndBringsTheViewUpToDate) {
    ASSERT_FALSE(view_->IsUpToDate());
    ASSERT_EQ(VekIView_var(view_)->Update(), S_OK);
    EXPECT_EQ(calls, (std::vector<std::string>{"DoBeforeViewUpdate", "UpdateViewContent", "DoAfterViewUpdate"}));
    EXPECT_TRUE(view_->IsUpToDate());
    calls.clear();
    // The second update goes through the spec interface. The view is already up to date, so no
    // hook runs.
    EXPECT_EQ(view_->Update(), S_OK);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ViewAdapterTest, LockedViewRaisesTheErrorInsteadOfUpdating) {
    VekIDrwLock_var lock(view_);
    ASSERT_EQ(lock->SetLock(true, VekUnicodeString()), S_OK);
    // Unlocking with a text argument is refused. The call list below has no "Unlocked", which
    // shows that the view stayed locked.
    EXPECT_EQ(lock->SetLock(false, VekUnicodeString("part")), E_INVALIDARG);
    EXPECT_THROW((void)view_->Update(), VekMfErrUpdate);
    // "Locked" comes from the accepted SetLock. The update then runs its first hook and raises the
    // error, and the throw keeps UpdateViewContent and DoAfterViewUpdate from being reached.
    EXPECT_EQ(calls, (std::vector<std::string>{"Locked", "DoBeforeViewUpdate", "RaiseLockedViewUpdateError"}));
    EXPECT_FALSE(view_->IsUpToDate());
    ASSERT_NE(VekIUpdateError_var(view_)->GetUpdateError(), nullptr);
}

TEST_F(ViewAdapterTest, AxisWrittenThroughTheSketchReadsBackAsPlaneAndTellsObserversOnce) {
    auto observer = VekVar<TstObserver>::Adopt(new TstObserver());
    // TstObserver implements two observer interfaces, so the cast chooses which one is handed
    // over.
    ASSERT_EQ(VekIViewPlaneObservable_var(view_)->AddObserver(static_cast<VekIViewPlaneObserver*>(observer.get())),
              S_OK);
    // The three arrays come back below as the plane's origin (5, 6, 7) and its two directions (0,
    // 1, 0) and (0, 0, 1), in that order.
    const double o[3] = {5, 6, 7}, a[3] = {0, 1, 0}, b[3] = {0, 0, 1};
    ASSERT_EQ(VekISketch_var(view_)->SetAxisData(o, a, b), S_OK);
    // Writing the same axes again answers S_FALSE and is no change: the observer count stays at 1
    // and the axis hook is recorded once.
    ASSERT_EQ(VekISketch_var(view_)->SetAxisData(o, a, b), S_FALSE);
    EXPECT_EQ(observer->planeChanges, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"DoAfterAxisChange"}));
    VekMathPlane plane;
    ASSERT_EQ(VekIGenerSpec_var(view_)->GetPlane(plane), S_OK);
    EXPECT_EQ(plane, VekMathPlane(VekMathPoint(5, 6, 7), VekMathVector(0, 1, 0), VekMathVector(0, 0, 1)));
    // A plane written through the generative spec goes the same way.
    ASSERT_EQ(VekIGenerSpec_var(view_)->SetPlane(VekMathPlane()), S_OK);
    EXPECT_EQ(observer->planeChanges, 2);
}

TEST_F(ViewAdapterTest, SketchElementObserversHearOfCreatedElements) {
    auto observer = VekVar<TstObserver>::Adopt(new TstObserver());
    VekIDftSktEltsObservable_var observable(view_);
    ASSERT_TRUE(observable);
    ASSERT_EQ(observable->AddSktEltsObserver(static_cast<VekIDftSktEltsObserver*>(observer.get())), S_OK);
    // The view itself is not accepted as an element observer.
    EXPECT_EQ(observable->AddSktEltsObserver(view_.get()), E_UNEXPECTED);
    VekISpecObject* raw = nullptr;
    // Creating the import set counts as one element and the arc inside it as a second, which gives
    // the 2 expected below. Each returned reference is adopted before raw is used again, or it
    // would leak.
    ASSERT_EQ(VekI2DElementFactory_var(view_)->CreateImportSet(VekUseEdgeKind::Projected, nullptr, &raw), S_OK);
    auto set = VekISpecObject_var::Adopt(raw);
    ASSERT_EQ(VekI2DElementFactory_var(view_)->CreateImportedArc(set.get(), nullptr, 0, 0, 1, 0, 1, &raw), S_OK);
    VekISpecObject_var::Adopt(raw);
    EXPECT_EQ(observer->added, 2);
    ASSERT_EQ(observable->RemoveSktEltsObserver(static_cast<VekIDftSktEltsObserver*>(observer.get())), S_OK);
    // The point is created after the observer was removed, so the count stays at 2.
    ASSERT_EQ(VekI2DElementFactory_var(view_)->CreatePoint(0, 0, &raw), S_OK);
    VekISpecObject_var::Adopt(raw);
    EXPECT_EQ(observer->added, 2);
}

TEST_F(ViewAdapterTest, OperationsNothingCallsAnswerNotImplementedAndLog) {
    VekIView_var view(view_);
    VekListValVekBaseUnknown_var list;
    const std::vector<HRESULT> answers = {view->AddDimension(nullptr), view->ListDimensions(list),
                                          view->AddText(nullptr), VekISketch_var(view_)->OpenEdition()};
    for (HRESULT rc : answers) EXPECT_EQ(rc, E_NOTIMPL);
    // The four calls must leave four entries, one each. The count is exact because SetUp emptied
    // the log.
    EXPECT_EQ(VekAssertionLog::Instance().Count("", "Not Implemented"), static_cast<int>(answers.size()));
}

}  // namespace
