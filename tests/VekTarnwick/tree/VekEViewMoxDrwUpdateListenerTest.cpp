/*
 * Tests the listener through which a view's update node learns of new sketch elements. The node
 * attaches the listener on first use; elements announced by the sketch's observable then become
 * dependencies of the node, if they are of the right kind. To watch the listener leave, a test
 * view type is given an observable shared by the whole process, registered through a catalog and a
 * dictionary row. Since that object outlives each test, its observer list has to be emptied in
 * between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "VekContainer.h"
#include "VekDictionary.h"
#include "VekEViewMoxDrwUpdate.h"
#include "VekEViewMoxDrwUpdateFixture.h"
#include "VekI2DElementFactory.h"
#include "VekIDftSktEltsObservable.h"
#include "VekIDftSktEltsObserver.h"
#include "VekMoxDataToolbox.h"
#include "VekSketchFactoryExt.h"
#include "VekSpecCatalog.h"
#include "VekSpecObjServices.h"

using namespace nodes_test;

namespace {

// A view whose sketch-element observable is another object that outlives it.
const char* const Catalog = R"(type NodesTstView : ViewMox
startup NodesTstView NodesTstView
)";

// Its list holds strong handles, so an observer that fails to remove itself stays alive here and
// visible to the test.
class SharedObservable : public VekImplements<VekBaseObject, VekIDftSktEltsObservable> {
public:
    HRESULT AddSktEltsObserver(VekBaseUnknown* observer) override {
        observers.emplace_back(observer->GetImpl());
        return S_OK;
    }
    HRESULT RemoveSktEltsObserver(VekBaseUnknown* observer) override {
        for (auto it = observers.begin(); it != observers.end(); ++it)
            if (VekIsEqual(it->get(), observer)) {
                // Erasing invalidates the iterator, so the method returns at once; an observer
                // that is not in the list gives S_FALSE.
                observers.erase(it);
                return S_OK;
            }
        return S_FALSE;
    }
    void Tell(const VekListValVekBaseUnknown_var& elements) {
        // Works on a copy, because an observer may add or remove entries while it is being told;
        // the copy also keeps each one alive until its turn is over.
        const std::vector<VekBaseUnknown_var> snapshot = observers;
        for (const VekBaseUnknown_var& o : snapshot) (void)VekIDftSktEltsObserver_var(o)->OnElementsAdded(elements);
    }
    std::vector<VekBaseUnknown_var> observers;
};

// Made on first use and never destroyed: its first reference is not given up, so views releasing
// theirs cannot end it.
SharedObservable* Shared() {
    static SharedObservable* shared = [] {
        auto* made = new SharedObservable();
        return made;
    }();
    return shared;
}

// Ignores which object asks, so each view of the test type receives the same observable. The
// reference from QueryInterface passes to the caller.
void* CreateShared(VekBaseObject*, const VekDictEntry&, const VekIID& iid) {
    void* out = nullptr;
    return SUCCEEDED(Shared()->QueryInterface(iid, &out)) ? out : nullptr;
}

const VekMetaClass* SharedRowMeta() {
    static const VekMetaClass* cache = nullptr;
    return fct_RetrieveMetaObject(cache, "TstSharedSktObservable", VekMetaClass::KindStatelessExtension,
                                  VekExtension::MetaObject(), "NodesTstView", "VekTest", 0);
}

class ViewSketchListenerTest : public NodesFixture {
protected:
    static void SetUpTestSuite() {
        // The catalog and the dictionary row last for the whole process, while the suite's setup
        // can run again when tests are repeated.
        static bool done = false;
        if (done) return;
        done = true;
        (void)VekSpecCatalog::Load("Pellwise.feat");
        ASSERT_NE(LoadCatalog("NodesTest.feat", Catalog), nullptr);
        static const VekFillDictionary row(SharedRowMeta(), VekIDftSktEltsObservable::MetaObject(), &CreateShared,
                                           nullptr, 1);
        ASSERT_EQ(row.Result(), S_OK);
    }
    void TearDown() override {
        // Otherwise listeners of one test would still be counted in the next.
        Shared()->observers.clear();
        NodesFixture::TearDown();
    }
    VekBaseUnknown* view_container() { return LayoutContainer(); }
    VekISpecObject_var MakeSharedView() {
        VekISpecObject* sketch = nullptr;
        VekBaseUnknown* planar = nullptr;
        EXPECT_EQ(VekSketchFactoryExt::MakeSketch(view_container(), "NodesTest.feat", "NodesTstView", nullptr, &sketch,
                                                  &planar),
                  S_OK);
        // MakeSketch returns two references. The sketch's goes to the returned handle; the planar
        // support is not needed, so its reference is released here.
        if (planar) planar->Release();
        return VekISpecObject_var::Adopt(sketch);
    }
};

TEST_F(ViewSketchListenerTest, ViewNodeAttachesOneListenerOnFirstUse) {
    VekISpecObject_var view = AddView(2);
    VekEViewMoxDrwUpdate* node = VekEViewMoxDrwUpdate::FromUnknown(Node(view).get());
    ASSERT_NE(node, nullptr);
    // This question is the node's first use, so it comes before the listener is asked for.
    ASSERT_TRUE(node->IsUpToDate());
    VekEViewMoxDrwUpdateListener* listener = node->GetSketchListener();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->GetParent(), node);

    // Attaching again is refused and keeps the first parent.
    EXPECT_EQ(listener->Attach(node), E_FAIL);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
    EXPECT_EQ(listener->GetParent(), node);
}

TEST_F(ViewSketchListenerTest, OnlyImportedArcsAndImportSetsBecomeDependencies) {
    VekISpecObject_var view = AddView(2);
    // Puts the node in use first, so that its listener is in place and its cache stands at 1
    // before elements are made.
    ASSERT_TRUE(Node(view)->IsUpToDate());
    const int before = Comp(view)->GetDependencyCount();
    VekI2DElementFactory_var factory(view);
    VekISpecObject* made = nullptr;
    ASSERT_EQ(factory->CreateArc(0.0, 0.0, 4.0, 0.0, 1.0, &made), S_OK);
    VekISpecObject_var plainArc = VekISpecObject_var::Adopt(made);
    ASSERT_EQ(factory->CreateImportedLine(nullptr, edgePlane_.get(), 0.0, 0.0, 5.0, 0.0, &made), S_OK);
    VekISpecObject_var importedLine = VekISpecObject_var::Adopt(made);
    // Neither the plain arc nor the imported line counts, although the line follows edgePlane_
    // just like the set below.
    EXPECT_EQ(Comp(view)->GetDependencyCount(), before);
    EXPECT_EQ(Cache(view), 1);

    ASSERT_EQ(factory->CreateImportSet(VekUseEdgeKind::Intersected, edgePlane_.get(), &made), S_OK);
    VekISpecObject_var set = VekISpecObject_var::Adopt(made);
    EXPECT_EQ(Comp(view)->GetDependencyCount(), before + 1);
    // The new dependency is not up to date yet, which pulls the view from 1 to 0 until the set is
    // updated.
    EXPECT_EQ(Cache(view), 0);
    ASSERT_EQ(set->Update(), S_OK);
    EXPECT_EQ(Cache(view), 1);
    EXPECT_EQ(Cache(Layout()), 1);
}

TEST_F(ViewSketchListenerTest, ListenerLeavesAnObservableThatOutlivesItsView) {
    VekISpecObject_var view = MakeSharedView();
    ASSERT_TRUE(view);
    ASSERT_TRUE(Node(view)->IsUpToDate());
    // The single entry is the listener of this view's node, registered by the question above.
    ASSERT_EQ(Shared()->observers.size(), 1u);
    VekBaseUnknown_WR watch(view.get());

    ASSERT_EQ(VekSpecObjServices::Delete(view.get()), S_OK);
    view = nullptr;
    // Shows that the view is really gone, so the empty observer list below comes from the listener
    // leaving and not from a view still in place.
    ASSERT_FALSE(watch.IsAlive());
    ClearRecords();

    // Nobody is left to tell: later elements reach no detached listener and log nothing.
    EXPECT_TRUE(Shared()->observers.empty());
    VekListValVekBaseUnknown_var elements;
    elements.Append(VekBaseUnknown_var(plane_.get()));
    Shared()->Tell(elements);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 0);
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
}

TEST_F(ViewSketchListenerTest, DetachedListenerIgnoresElements) {
    auto listener = VekVar<VekEViewMoxDrwUpdateListener>::Adopt(new VekEViewMoxDrwUpdateListener());
    VekListValVekBaseUnknown_var elements;
    elements.Append(VekBaseUnknown_var(plane_.get()));

    // Without a parent node there is nobody to pass the elements to: the call fails its pointer
    // check, with one record.
    EXPECT_EQ(listener.get()->OnElementsAdded(elements), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
}

}  // namespace
