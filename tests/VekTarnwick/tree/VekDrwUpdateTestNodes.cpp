/*
 * Builds the small drawing-update graph the tests run on: it loads a catalog of feature types,
 * binds node, leaf and listener extensions to them, and makes the features. A test hands a node
 * its dependencies, and the node reads that list when it is first used. Status then travels from a
 * leaf's feature flag into the leaf's cache and on to its dependents. Features can be made only
 * after the catalog and the dictionary rows are in place.
 */
#include "VekDrwUpdateTestNodes.h"

#include "VekClass.h"
#include "VekDictionary.h"
#include "VekIRedrawEvent.h"

namespace drwupd_test {

namespace {

const char* const Catalog = R"(# nodes of the drawing-update tests
type DrwUpdTstNode
type DrwUpdTstLeaf
type DrwUpdTstPlain
type DrwUpdTstMute
startup DrwUpdTstNode DrwUpdTstNode
startup DrwUpdTstLeaf DrwUpdTstLeaf
startup DrwUpdTstPlain DrwUpdTstPlain
startup DrwUpdTstMute DrwUpdTstMute
)";

// The extension has no C++ class, just this meta object on MuteType. Its dictionary row uses
// VekCreateNothing, so a mute feature yields no VekIRedrawEvent and the redraw path can be tested
// where it has to stop.
const VekMetaClass* NoRedrawMeta() {
    static const VekMetaClass* cache = nullptr;
    return fct_RetrieveMetaObject(cache, "TstNoRedraw", VekMetaClass::KindStatelessExtension,
                                  VekExtension::MetaObject(), MuteType, "VekTest", 0);
}

}  // namespace

// TstMuteNode names TstNode as its base here and in the FromUnknown definition, so
// TstNode::FromUnknown, and with it CacheOf, also accepts a node on the mute type.
VEK_DEFINE_CLASS(TstNode, VekMetaClass::KindDataExtension, VekECompDrwUpdateAdapter::MetaObject(), NodeType, "VekTest")
VEK_DEFINE_CLASS(TstMuteNode, VekMetaClass::KindDataExtension, TstNode::MetaObject(), MuteType, "VekTest")
VEK_DEFINE_CLASS(TstAppListener, VekMetaClass::KindStatelessExtension, VekECompMoxDrwAppUpdateListener::MetaObject(),
                 NodeType, "VekTest")
VEK_DEFINE_CLASS(TstMuteAppListener, VekMetaClass::KindStatelessExtension,
                 VekECompMoxDrwAppUpdateListener::MetaObject(), MuteType, "VekTest")
VEK_DEFINE_CLASS(TstLeaf, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), LeafType, "VekTest")
VEK_DEFINE_FROM_UNKNOWN(TstNode, VekECompDrwUpdateAdapter, VekIDrwUpdateObservable)
VEK_DEFINE_FROM_UNKNOWN(TstMuteNode, TstNode, VekIDrwUpdateObservable)
VEK_DEFINE_FROM_UNKNOWN(TstLeaf, VekImplements, VekIDrwUpdateObservable)

void TstNode::GetUpdateDependencies(VekListValVekISpecObject_var& dependencies) {
    ++dependencyCalls;
    for (const VekBaseUnknown_WR& weak : initial) dependencies.Append(VekISpecObject_var(weak.Get()));
}

// Runs at the start of each leaf method that uses the component, which has to know its observable
// first. One leaf calls it many times, so the component's initialization has to allow repeats.
void TstLeaf::Init() { component_.InitDrwUpdateComponent(static_cast<VekIDrwUpdateObservable*>(this)); }

bool TstLeaf::IsUpToDate() {
    Init();
    ++queries;
    unsigned char cached = 1;
    if (component_.CacheIsValid(cached)) return cached != 0;
    const bool status = VekISpecObject_var(GetOwner())->IsUpToDate();
    component_.SetStatusCache(status ? 1 : 0, 1);
    return status;
}

HRESULT TstLeaf::AddUpdateImpact(VekIDrwUpdateListener* listener) {
    Init();
    return component_.AddUpdateImpact(listener);
}

HRESULT TstLeaf::RemoveUpdateImpact(VekIDrwUpdateListener* listener) {
    Init();
    return component_.RemoveUpdateImpact(listener);
}

HRESULT TstLeaf::AddApplicativeUpdateListener(VekIDrwAppUpdateListener* listener) {
    Init();
    return component_.AddApplicativeUpdateListener(listener);
}

HRESULT TstLeaf::RemoveApplicativeUpdateListener(VekIDrwAppUpdateListener* listener) {
    Init();
    return component_.RemoveApplicativeUpdateListener(listener);
}

void TstLeaf::Set(bool upToDate) {
    // The flag goes first because SetStatusCache tells the dependents: one that asks the feature
    // while it is being told must already find the new value.
    VekISpecObject_var(GetOwner())->SetUpToDate(upToDate);
    Init();
    component_.SetStatusCache(upToDate ? 1 : 0, 1);
}

int CacheOf(VekBaseUnknown* object) {
    if (TstNode* node = TstNode::FromUnknown(object)) return node->GetComponent().GetStatusCache();
    if (TstLeaf* leaf = TstLeaf::FromUnknown(object)) return leaf->GetComponent().GetStatusCache();
    return -2;
}

void TstImpactProbe::OnDrwUpdateEvent(VekBaseUnknown* source, unsigned char status) {
    // The cache is read while the event is being delivered, so an entry such as "impact L 0
    // cache=0" shows that the source stored its status before telling its listeners. The journal
    // is borrowed and has to outlive the probe.
    journal_->push_back("impact " + VekTestPart::Name(source, "?") + " " + std::to_string(status) +
                        " cache=" + std::to_string(CacheOf(source)));
}

void TstAppProbe::OnDrwUpdateEvent(VekBaseUnknown* source, unsigned char status) {
    journal_->push_back("app " + VekTestPart::Name(source, "?") + " " + std::to_string(status) +
                        " cache=" + std::to_string(CacheOf(source)));
}

void DrwUpdateFixture::SetUpTestSuite() {
    // GoogleTest calls this once per suite, and several suites use this fixture; the flag keeps
    // the catalog and the rows from being registered twice.
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    ASSERT_NE(LoadCatalog("DrwUpdTest.feat", Catalog), nullptr);
    // A node is bound twice, as observable for its dependents and as listener for its
    // dependencies. PlainType has no row at all, which makes it the feature that is no node.
    static const VekFillDictionary rows[] = {
        {TstNode::MetaObject(), VekIDrwUpdateObservable::MetaObject(), &VekCreateExtension<TstNode>, nullptr, 1},
        {TstNode::MetaObject(), VekIDrwUpdateListener::MetaObject(), &VekCreateExtension<TstNode>, nullptr, 1,
         VekBinding::TieLinked},
        {TstMuteNode::MetaObject(), VekIDrwUpdateObservable::MetaObject(), &VekCreateExtension<TstMuteNode>, nullptr,
         1},
        {TstMuteNode::MetaObject(), VekIDrwUpdateListener::MetaObject(), &VekCreateExtension<TstMuteNode>, nullptr, 1,
         VekBinding::TieLinked},
        {TstAppListener::MetaObject(), VekIDrwAppUpdateListener::MetaObject(), &VekCreateExtension<TstAppListener>,
         nullptr, 1},
        {TstMuteAppListener::MetaObject(), VekIDrwAppUpdateListener::MetaObject(),
         &VekCreateExtension<TstMuteAppListener>, nullptr, 1},
        {TstLeaf::MetaObject(), VekIDrwUpdateObservable::MetaObject(), &VekCreateExtension<TstLeaf>, nullptr, 1},
        {NoRedrawMeta(), VekIRedrawEvent::MetaObject(), &VekCreateNothing, nullptr, 1},
    };
    for (const VekFillDictionary& row : rows) ASSERT_EQ(row.Result(), S_OK);
}

void DrwUpdateFixture::SetUp() { ASSERT_NE(PartContainer(), nullptr); }

void DrwUpdateFixture::TearDown() { VekRedrawRecorder::Instance().Clear(); }

VekISpecObject_var DrwUpdateFixture::Make(const char* type, const char* name) {
    VekISpecObject_var made = VekTestPart::Make(type, "DrwUpdTest.feat", PartContainer(), name);
    EXPECT_TRUE(made) << "a " << type << " in the part container";
    return made;
}

VekISpecObject_var DrwUpdateFixture::MakeNode(const char* name, std::vector<VekISpecObject_var> dependencies) {
    VekISpecObject_var f = Make(NodeType, name);
    for (const VekISpecObject_var& d : dependencies) Node(f)->initial.emplace_back(d.get());
    return f;
}

VekISpecObject_var DrwUpdateFixture::MakeLeaf(const char* name, bool upToDate) {
    VekISpecObject_var f = Make(LeafType, name);
    // Only the feature's flag is written here, without the SetStatusCache call that Set makes to
    // announce a status.
    f->SetUpToDate(upToDate);
    return f;
}

TstNode* DrwUpdateFixture::Node(const VekISpecObject_var& f) { return TstNode::FromUnknown(f.get()); }

TstLeaf* DrwUpdateFixture::Leaf(const VekISpecObject_var& f) { return TstLeaf::FromUnknown(f.get()); }

}  // namespace drwupd_test
