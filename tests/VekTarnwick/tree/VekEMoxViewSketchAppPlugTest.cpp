/*
 * Follows an isolation in a view's sketch to the observers registered on that view. An observer is
 * added through the view's observable interface; Isolate on the sketch, or AfterIsolation called
 * directly on the plug, then reaches OnElementsIsolated with plug, context and elements. A probe
 * records each call for the tests to compare. The last test stands apart and checks the class
 * description of the operation that does the telling.
 */
#include <gtest/gtest.h>

#include <vector>

#include "VekDbiInvokeOperation.h"
#include "VekEViewMoxDrwUpdateFixture.h"
#include "VekElemIsolatedOperation.h"
#include "VekISketch.h"
#include "VekISketchApplPlug.h"
#include "VekIViewElemIsolateObservable.h"
#include "VekIViewElemIsolateObserver.h"
#include "VekMetaClass.h"

using namespace nodes_test;

namespace {

// Holds implementation pointers for identity checks only; it owns no references.
struct Notice {
    VekBaseUnknown* plug;
    VekBaseUnknown* context;
    std::vector<VekBaseUnknown*> elements;
};

class IsolateProbe : public VekImplements<VekBaseObject, VekIViewElemIsolateObserver> {
public:
    HRESULT OnElementsIsolated(VekBaseUnknown* plug, VekBaseUnknown* context,
                               const VekListValVekBaseUnknown_var& elements) override {
        // Reduced to implementations because one object can be reached through several interface
        // pointers, which need not be equal.
        Notice n{plug ? plug->GetImpl() : nullptr, context ? context->GetImpl() : nullptr, {}};
        for (const VekBaseUnknown_var& e : elements) n.elements.push_back(e ? e->GetImpl() : nullptr);
        notices.push_back(n);
        return S_OK;
    }
    std::vector<Notice> notices;
};

class ViewSketchPlugTest : public NodesFixture {
protected:
    void SetUp() override {
        // Has to come first: AddView attaches the view to the plane made there.
        NodesFixture::SetUp();
        view_ = AddView(2);
        probe_ = VekVar<IsolateProbe>::Adopt(new IsolateProbe());
        observable_ = view_;
        ASSERT_TRUE(observable_);
    }
    void TearDown() override {
        // The view's handles go before the base class drops the planes.
        observable_ = nullptr;
        view_ = nullptr;
        NodesFixture::TearDown();
    }
    // Registration and removal both pass this same interface pointer.
    VekBaseUnknown* Probe() { return static_cast<VekIViewElemIsolateObserver*>(probe_.get()); }
    VekISpecObject_var view_;
    VekVar<IsolateProbe> probe_;
    VekIViewElemIsolateObservable_var observable_;
};

TEST_F(ViewSketchPlugTest, IsolationTellsObserversWithPlugSketchAndElements) {
    ASSERT_EQ(observable_->AddIsolateObserver(Probe()), S_OK);
    VekISpecObject_var arc = ImportArc(view_, edgePlane_);

    VekListValVekBaseUnknown_var elements;
    elements.Append(VekBaseUnknown_var(arc.get()));
    // Takes the whole path from the sketch, where the next tests call the plug directly.
    ASSERT_EQ(VekISketch_var(view_)->Isolate(elements), S_OK);

    ASSERT_EQ(probe_.get()->notices.size(), 1u);
    const Notice& n = probe_.get()->notices[0];
    // Plug and context are the same object, as the view carries both the sketch and the plug
    // interface.
    EXPECT_EQ(n.plug, view_->GetImpl());
    EXPECT_EQ(n.context, view_->GetImpl());
    EXPECT_EQ(n.elements, std::vector<VekBaseUnknown*>{arc->GetImpl()});
}

TEST_F(ViewSketchPlugTest, EmptyListStillTellsAndNullContextTellsNobody) {
    ASSERT_EQ(observable_->AddIsolateObserver(Probe()), S_OK);
    VekISketchApplPlug_var plug(view_);
    VekISketch_var sketch(view_);

    // An empty list is still an isolation, so the observer gets one notice without elements.
    EXPECT_EQ(plug->AfterIsolation(sketch.get(), {}), S_OK);
    ASSERT_EQ(probe_.get()->notices.size(), 1u);
    EXPECT_TRUE(probe_.get()->notices[0].elements.empty());

    // A null context stops at a logged pointer check before anyone is told; the count of 1 below
    // is the notice from the first call.
    EXPECT_EQ(plug->AfterIsolation(nullptr, {}), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
    EXPECT_EQ(probe_.get()->notices.size(), 1u);
}

TEST_F(ViewSketchPlugTest, RemovedObserverIsNotToldAndNonObserverIsRefused) {
    ASSERT_EQ(observable_->AddIsolateObserver(Probe()), S_OK);
    ASSERT_EQ(observable_->RemoveIsolateObserver(Probe()), S_OK);
    EXPECT_EQ(VekISketchApplPlug_var(view_)->AfterIsolation(VekISketch_var(view_).get(), {}), S_OK);
    EXPECT_TRUE(probe_.get()->notices.empty());

    // The plane does not implement the observer interface and is refused just like null, which
    // makes two records.
    EXPECT_EQ(observable_->AddIsolateObserver(plane_.get()), E_UNEXPECTED);
    EXPECT_EQ(observable_->AddIsolateObserver(nullptr), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 2);
    VekISketchApplPlug_var plug(view_);
    // A refused object must not have been stored either, so this call succeeds and tells nobody.
    EXPECT_EQ(plug->AfterIsolation(VekISketch_var(view_).get(), {}), S_OK);
    EXPECT_TRUE(probe_.get()->notices.empty());
}

// The operation that tells an isolation observer is a free-standing class of the library on the host's operation.
TEST(ElemIsolatedOperationTest, HasItsOwnMetaClassOnTheHostsOperation) {
    VekListValVekBaseUnknown_var none;
    // Null arguments are enough, as the operation is only asked for its class and never run.
    VekElemIsolatedOperation operation(nullptr, nullptr, none);
    const VekMetaClass* meta = VekElemIsolatedOperation::MetaObject();
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(operation.GetMetaObject(), meta);
    // A second request must give the same pointer, since classes are compared by address here.
    EXPECT_EQ(VekElemIsolatedOperation::MetaObject(), meta);
    EXPECT_EQ(meta->Name(), "VekElemIsolatedOperation");
    EXPECT_EQ(meta->Kind(), VekMetaClass::KindFreeStanding);
    EXPECT_EQ(meta->Base(), VekDbiInvokeOperation::MetaObject());
    EXPECT_EQ(meta->LateTypeName(), "0");
    EXPECT_EQ(meta->FWName(), "Tarnwick");
    EXPECT_EQ(meta->InstanceSize(), sizeof(VekElemIsolatedOperation));
    // Even through a reference to the base class, the object must name its own class and not the
    // host's.
    const VekDbiInvokeOperation& asHost = operation;
    EXPECT_EQ(asHost.GetMetaObject(), meta);
}

}  // namespace
