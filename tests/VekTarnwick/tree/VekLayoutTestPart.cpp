/*
 * Supplies layout roots and sheets of test-only types and records what is done to them.
 * Constructing a Part registers the types and their extensions once per process, then empties the
 * journals and the hook. After that, dependencies declared on a test root and updates run on a
 * node sheet are written to function-level statics, which the tests read through the accessors.
 * That state is shared by the whole process, so constructing a second Part wipes what was recorded
 * under the first.
 */
#include "VekLayoutTestPart.h"

#include "VekClass.h"
#include "VekDictionary.h"
#include "VekFactoryAdapterToolbox.h"
#include "VekIDrwUpdateListener.h"
#include "VekIDrwUpdateObservable.h"
#include "VekRegistrationRow.h"
#include "VekSpecCatalog.h"
#include "VekSpecObjectExt.h"

namespace layout_test {

namespace {

// Both sheet types derive from DrwSheet. What sets them apart is that the extensions below are
// bound to LayoutTstSheet only, so a LayoutTstPlainSheet gets neither the update node nor the
// recording behaviour.
const char* const Catalog = R"(type LayoutTstRoot : LayoutMox
type LayoutTstSheet : DrwSheet
type LayoutTstPlainSheet : DrwSheet
startup LayoutTstRoot LayoutTstRoot
startup LayoutTstSheet LayoutTstSheet
startup LayoutTstPlainSheet LayoutTstPlainSheet
)";

// Update node of the test layouts: records the dependencies it is given.
class RootNode : public VekImplements<VekExtension, VekIDrwUpdateListener> {
    VEK_DECLARE_CLASS(RootNode)
public:
    void OnDrwUpdateEvent(VekBaseUnknown*, unsigned char) override {}
    HRESULT AddUpdateDependencies(const VekListValVekBaseUnknown_var& dependencies) override {
        // One entry for each dependency in the list, in list order. A root "Layout" given a sheet
        // "Sheet" adds "Layout -> Sheet".
        for (const auto& d : dependencies)
            Dependencies().push_back(VekTestPart::Name(GetOwner()) + " -> " + VekTestPart::Name(d.get()));
        return S_OK;
    }
};
VEK_DEFINE_CLASS(RootNode, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), RootType, "LayoutTests")

// Update node of the test sheets: up to date, nothing to tell.
class SheetNode : public VekImplements<VekExtension, VekIDrwUpdateObservable> {
    VEK_DECLARE_CLASS(SheetNode)
public:
    bool IsUpToDate() override { return true; }
    HRESULT AddUpdateImpact(VekIDrwUpdateListener*) override { return S_OK; }
    HRESULT RemoveUpdateImpact(VekIDrwUpdateListener*) override { return S_OK; }
    HRESULT AddApplicativeUpdateListener(VekIDrwAppUpdateListener*) override { return S_OK; }
    HRESULT RemoveApplicativeUpdateListener(VekIDrwAppUpdateListener*) override { return S_OK; }
};
VEK_DEFINE_CLASS(SheetNode, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), NodeSheetType,
                 "LayoutTests")

// Feature behaviour of the test sheets: records each update; a sheet whose name holds "changed" reports a change,
// one whose name holds "failed" or "denied" answers E_FAIL or E_ACCESSDENIED after updating.
class SheetSpec : public VekSpecObjectExt {
    VEK_DECLARE_CLASS(SheetSpec)
public:
    HRESULT Update(VekISpecObject_var context) override {
        const std::string name = VekTestPart::Name(GetOwner());
        // Recorded before the hook and the base update run, so a sheet that goes on to fail is in
        // the journal too.
        SheetUpdates().push_back(name);
        // Calling an empty std::function throws, hence the test.
        if (SheetUpdateHook()) SheetUpdateHook()(name);
        const HRESULT rc = VekSpecObjectExt::Update(context);
        // The first match wins: a sheet named "changed failed" answers E_FAIL, not S_FALSE. The
        // base result is returned only when the name holds none of the three words.
        if (name.find("failed") != std::string::npos) return E_FAIL;
        if (name.find("denied") != std::string::npos) return E_ACCESSDENIED;
        return name.find("changed") != std::string::npos ? S_FALSE : rc;
    }
};
VEK_DEFINE_CLASS(SheetSpec, VekMetaClass::KindDataExtension, VekSpecObjectExt::MetaObject(), NodeSheetType,
                 "LayoutTests")

bool Register() {
    // The static initializer runs the lambda on the first call only, so later Parts neither load
    // the catalogues nor add the rows again.
    static const bool done = [] {
        VekSpecCatalog::EnsureHostTypes();
        (void)VekSpecCatalog::Load("Pellwise.feat");
        (void)VekTestPart::LoadCatalog("LayoutTest.feat", Catalog);
        VekDictionary::Instance().AddRows({
            VEK_ROW_DIRECT(RootNode, VekIDrwUpdateListener),
            VEK_ROW_DIRECT(SheetNode, VekIDrwUpdateObservable),
            VEK_ROW_DIRECT(SheetSpec, VekISpecObject),
        });
        return true;
    }();
    return done;
}

}  // namespace

// The journals and the hook are local statics, built on first use, so they do not depend on the
// order in which files initialize their globals.
std::vector<std::string>& Dependencies() {
    static std::vector<std::string> all;
    return all;
}

std::vector<std::string>& SheetUpdates() {
    static std::vector<std::string> all;
    return all;
}

std::function<void(const std::string&)>& SheetUpdateHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

Part::Part() {
    Register();
    Dependencies().clear();
    SheetUpdates().clear();
    SheetUpdateHook() = nullptr;
    // Last, so that records written during registration do not count against the test.
    ClearRecords();
}

// A hook may refer to locals of the test that set it. It is dropped here, before the base
// destructor runs, so nothing in the teardown can call it.
Part::~Part() { SheetUpdateHook() = nullptr; }

VekIDrawing_var Part::MakeRoot(const char* type, const char* name) {
    VekIContainer* container = LayoutContainer();
    if (container == nullptr) return nullptr;
    // The std::string makes this a comparison of text, not of pointers. Any type other than
    // RootType is taken from Pellwise.feat.
    VekISpecObject_var root =
        Make(type, type == std::string(RootType) ? "LayoutTest.feat" : "Pellwise.feat", container, name);
    // Null tells the caller that the root was not made or could not be finished as a drawing.
    if (!root || FAILED(VekFactoryAdapterToolbox::FinishDrawing(container, root.get(), nullptr))) return nullptr;
    return VekIDrawing_var(root);
}

// The sheet is placed in the container only. It is not added to a root's sheet list here, so a
// test that needs the link must make it.
VekISheet_var Part::MakeSheet(const char* type, const char* name) {
    return VekISheet_var(Make(type, "LayoutTest.feat", LayoutContainer(), name));
}

}  // namespace layout_test
