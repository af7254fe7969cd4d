/*
 * Builds the model the drafting tests run on and makes its adapters observable. The constructor
 * registers a small feature catalog and the adapter classes once per process, makes a layout
 * container and empties the logs. Features made afterwards get adapters that write a line to
 * Hooks() for each overridden hook and, but for one, pass the call on to the real adapter. Some
 * hooks also send their result through Answer, where an entry in Overrides() replaces it. Hooks
 * and overrides are static, so all models in the process share them.
 */
#include "VekDraftingTestModel.h"

#include <cstdio>

#include "VekDictionary.h"
#include "VekDrawingAdapter.h"
#include "VekIMoxViewInSection.h"
#include "VekMoxDataToolbox.h"
#include "VekRegistrationRow.h"
#include "VekSheetAdapter.h"
#include "VekSpecAttrByName.h"

namespace {

// Make asks for start-ups under the same file name this text is loaded with. TestView and
// TestSubView have identical attributes; what sets a sub-view apart is the SubViewMarker extension
// registered further down.
const char* const TestCatalog = R"(type TestDrawing : DrwDrawing
type TestSheet : DrwSheet
type TestView : View
  attr ViewType integer = 12
type TestSubView : View
  attr ViewType integer = 12
type TestMakeUp
  attr ViewMakeUpView feature reference
type TestPlain
  attr ViewMakeUpView feature reference
startup TestDrawing TestDrawing
startup TestSheet TestSheet
startup TestView TestView
startup TestSubView TestSubView
startup TestMakeUp TestMakeUp
startup TestPlain TestPlain
)";

std::string Hr(HRESULT rc) {
    char buf[16];
    // The step through unsigned int prevents sign extension where long has 64 bits: E_FAIL prints
    // as 80004005 and not with eight leading Fs. Eight digits and the terminator fit the buffer.
    std::snprintf(buf, sizeof buf, "%lX", static_cast<unsigned long>(static_cast<unsigned int>(rc)));
    return buf;
}

// The answer a test asked for, or the base's.
HRESULT Answer(const char* hook, HRESULT base) {
    // The first entry with the hook's name wins, so a second entry pushed for the same hook has no
    // effect until the list is cleared.
    for (const auto& [name, value] : VekDraftingTestModel::Overrides())
        if (name == hook) return static_cast<HRESULT>(value);
    // The base's result is an argument, so the base hook has already run by the time an override
    // is looked up. An override changes the answer given to the caller and does not undo what the
    // base did.
    return base;
}

void Note(const std::string& line) { VekDraftingTestModel::Hooks().push_back(line); }

// An object as a hook line shows it.
std::string N(VekBaseUnknown* object) { return object ? VekTestPart::Name(object, "?") : "null"; }

class RecordingDrawing : public VekDrawingAdapter {
    VEK_DECLARE_CLASS(RecordingDrawing)
public:
    using Param = VekIDrawing::DfsSheetParam;
    using Type = VekIDrawing::DfsSheetType;

    // The line is written before the base runs, so it stands above the lines of any hook the base
    // calls in turn. Hooks whose line shows an answer have to write it afterwards.
    HRESULT OnAddSheet(VekISheet* s, Type t, Param p) override {
        Note("OnAddSheet(" + N(s) + "," + std::to_string(t) + "," + std::to_string(p) + ")");
        return Answer("OnAddSheet", VekDrawingAdapter::OnAddSheet(s, t, p));
    }
    HRESULT CheckSheetToAdd(VekISheet* s, Type t, Param p) override {
        // The recorded value is the one after overriding, so the line shows what the caller really
        // receives.
        const HRESULT rc = Answer("CheckSheetToAdd", VekDrawingAdapter::CheckSheetToAdd(s, t, p));
        Note("CheckSheetToAdd(" + N(s) + "," + std::to_string(t) + "," + std::to_string(p) + ")=" + Hr(rc));
        return rc;
    }
    HRESULT CheckCurrentSheetFormat() override {
        const HRESULT rc = Answer("CheckCurrentSheetFormat", VekDrawingAdapter::CheckCurrentSheetFormat());
        Note("CheckCurrentSheetFormat()=" + Hr(rc));
        return rc;
    }
    HRESULT DefaultSuccessHook() override {
        Note("DefaultSuccessHook()");
        return VekDrawingAdapter::DefaultSuccessHook();
    }
    HRESULT IsFormatObject(VekBaseUnknown* o) override {
        const HRESULT rc = VekDrawingAdapter::IsFormatObject(o);
        Note("IsFormatObject(" + N(o) + ")=" + Hr(rc));
        return rc;
    }
    HRESULT OnSheetMadeCurrent(VekISheet* s) override {
        Note("OnSheetMadeCurrent(" + N(s) + ")");
        return VekDrawingAdapter::OnSheetMadeCurrent(s);
    }
    HRESULT OnSheetAdded(VekISheet* s) override {
        Note("OnSheetAdded(" + N(s) + ")");
        return VekDrawingAdapter::OnSheetAdded(s);
    }
    // The result does not pass through Answer, so an override under this name would change
    // nothing; the same holds for the other hooks here that return the base's value directly.
    int CheckSheetHandle(const VekISheet_var& s) override {
        const int ok = VekDrawingAdapter::CheckSheetHandle(s);
        Note("CheckSheetHandle(" + N(s.get()) + ")=" + std::to_string(ok));
        return ok;
    }
    HRESULT NotifySheetPage(VekISheet* s, int change) override {
        // The list as the hook sees it: the sheet has not left it yet.
        Note("NotifySheetPage(" + N(s) + "," + std::to_string(change) +
             ") sheets=" + std::to_string(GetSheetList().Size()));
        return VekDrawingAdapter::NotifySheetPage(s, change);
    }
    // The one hook that does not call its base: without an override it answers false, and any
    // nonzero override makes it true.
    bool DefaultFalseHook() override {
        Note("DefaultFalseHook()");
        return Answer("DefaultFalseHook", 0) != 0;
    }
    int IsDrawingBeingRemoved() override {
        const int removing = VekDrawingAdapter::IsDrawingBeingRemoved();
        Note("IsDrawingBeingRemoved()=" + std::to_string(removing));
        return removing;
    }
};
// The type name has to match the catalog's, as it is what ties the recording adapter to features
// of type TestDrawing.
VEK_DEFINE_CLASS(RecordingDrawing, VekMetaClass::KindDataExtension, VekDrawingAdapter::MetaObject(), "TestDrawing",
                 "DraftingTests")

class RecordingSheet : public VekSheetAdapter {
    VEK_DECLARE_CLASS(RecordingSheet)
public:
    HRESULT OnRemoveView(VekBaseUnknown* o, int flag) override {
        // The list size is read before the base hook runs, so the line tells whether the view was
        // still listed when the hook was entered.
        Note("OnRemoveView(" + N(o) + "," + std::to_string(flag) + ") views=" + std::to_string(GetViewList().Size()));
        return VekSheetAdapter::OnRemoveView(o, flag);
    }
    HRESULT DoAddViewCustom() override {
        Note("DoAddViewCustom()");
        return VekSheetAdapter::DoAddViewCustom();
    }
    HRESULT AddViewUpdateDependency(VekBaseUnknown* v) override {
        const HRESULT rc = Answer("AddViewUpdateDependency", VekSheetAdapter::AddViewUpdateDependency(v));
        // Here the size is read after the base has run. The line leaves the answer out, so an
        // override of this hook does not show in it.
        Note("AddViewUpdateDependency(" + N(v) + ") views=" + std::to_string(GetViewList().Size()));
        return rc;
    }
    HRESULT TestNullHandle(VekBaseUnknown_var o, int& isNull) override {
        const HRESULT rc = VekSheetAdapter::TestNullHandle(o, isNull);
        Note("TestNullHandle(" + N(o.get()) + ")=" + std::to_string(isNull));
        return rc;
    }
    HRESULT AcceptViewObject(VekBaseUnknown* o) override {
        const HRESULT rc = VekSheetAdapter::AcceptViewObject(o);
        Note("AcceptViewObject(" + N(o) + ")=" + Hr(rc));
        return rc;
    }
    HRESULT OnBeforeViewAdded() override {
        Note("OnBeforeViewAdded()");
        return VekSheetAdapter::OnBeforeViewAdded();
    }
    HRESULT OnAfterViewListed() override {
        Note("OnAfterViewListed()");
        return VekSheetAdapter::OnAfterViewListed();
    }
    HRESULT DoSetCurrentViewCustom() override {
        Note("DoSetCurrentViewCustom()");
        return VekSheetAdapter::DoSetCurrentViewCustom();
    }
    HRESULT DoGetViewToSetAsCurrentIndex(VekBaseUnknown* v, int& index) override {
        const HRESULT rc =
            Answer("DoGetViewToSetAsCurrentIndex", VekSheetAdapter::DoGetViewToSetAsCurrentIndex(v, index));
        // The index comes from the base even when the returned code is overridden, because Answer
        // replaces only the HRESULT.
        Note("DoGetViewToSetAsCurrentIndex(" + N(v) + ")=" + std::to_string(index));
        return rc;
    }
    HRESULT OnViewAdded(VekBaseUnknown_var v, VekBaseUnknown_var m) override {
        Note("OnViewAdded(" + N(v.get()) + "," + N(m.get()) + ")");
        return Answer("OnViewAdded", VekSheetAdapter::OnViewAdded(v, m));
    }
};
VEK_DEFINE_CLASS(RecordingSheet, VekMetaClass::KindDataExtension, VekSheetAdapter::MetaObject(), "TestSheet",
                 "DraftingTests")

// What makes a test view a section sub-view: it answers the sub-view interface (its section is none here).
class SubViewMarker : public VekImplements<VekExtension, VekIMoxViewInSection> {
    VEK_DECLARE_CLASS(SubViewMarker)
public:
    HRESULT GetSection(VekISpecObject** section) override {
        *section = nullptr;
        return S_OK;
    }
};
// Bound to TestSubView alone, so a plain TestView does not answer the sub-view interface although
// its attributes are the same.
VEK_DEFINE_CLASS(SubViewMarker, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "TestSubView",
                 "DraftingTests")

bool RegisterTestTypes() {
    // Every model constructor calls this function. The static initialiser runs its body once per
    // process, so the catalog is not loaded and the rows are not added again for a second model.
    static const bool done = [] {
        (void)VekTestPart::LoadCatalog("DrwTest.feat", TestCatalog);
        // Pairs each class with an interface it answers. The rows must be in place before the
        // first feature is made and converted to VekIDrawing or VekISheet.
        VekDictionary::Instance().AddRows({
            VEK_ROW_DIRECT(RecordingDrawing, VekIDrawing),
            VEK_ROW_DIRECT(RecordingDrawing, VekISpecObject),
            VEK_ROW_DIRECT(RecordingDrawing, VekIAlias),
            VEK_ROW_DIRECT(RecordingDrawing, VekIDescendants),
            VEK_ROW_DIRECT(RecordingSheet, VekISheet),
            VEK_ROW_DIRECT(RecordingSheet, VekISheetViewsObservable),
            VEK_ROW_DIRECT(RecordingSheet, VekISpecObject),
            VEK_ROW_DIRECT(SubViewMarker, VekIMoxViewInSection),
        });
        return true;
    }();
    return done;
}

}  // namespace

std::vector<std::string>& VekDraftingTestModel::Hooks() {
    static std::vector<std::string> hooks;
    return hooks;
}

std::vector<std::pair<std::string, long>>& VekDraftingTestModel::Overrides() {
    static std::vector<std::pair<std::string, long>> overrides;
    return overrides;
}

// Building a second model also wipes the hook lines and overrides of the first, as both lists are
// shared. A test that needs two models should create the second one before it sets overrides or
// collects lines.
VekDraftingTestModel::VekDraftingTestModel() {
    RegisterTestTypes();
    container_ = MakeLayoutContainer();
    // Cleared after the container is made, so nothing recorded during setup reaches the test.
    Hooks().clear();
    Overrides().clear();
    ClearRecords();
}

VekDraftingTestModel::~VekDraftingTestModel() { container_ = nullptr; }

VekISpecObject_var VekDraftingTestModel::Make(const char* startUp, const char* name) {
    // The qualified call is needed because this Make hides the base's overloads. Passing
    // container_ puts every feature of the drafting tests into the layout container.
    return VekTestPart::Make(startUp, "DrwTest.feat", container_.get(), name);
}

VekIDrawing_var VekDraftingTestModel::MakeDrawing(const char* name) {
    return VekIDrawing_var(Make("TestDrawing", name));
}
VekISheet_var VekDraftingTestModel::MakeSheet(const char* name) { return VekISheet_var(Make("TestSheet", name)); }

// Returns the view and hands its make-up back through the second parameter. The tests need both:
// AddView takes the make-up, while view lists and names show the view.
VekISpecObject_var VekDraftingTestModel::MakeView(int viewType, VekISpecObject_var& makeUp, const char* name,
                                                  const char* startUp) {
    VekISpecObject_var view = Make(startUp, name);
    (void)VekSpecAttrByName::SetInt(view.get(), "ViewType", viewType);
    // The make-up is named after its view, so view "V" gets "V.mu" and the two can be told apart
    // in lists of names. Its ViewMakeUpView attribute is the link that leads from make-up to view.
    makeUp = Make("TestMakeUp", (std::string(name) + ".mu").c_str());
    (void)VekSpecAttrByName::SetFeature(makeUp.get(), "ViewMakeUpView", view.get());
    return view;
}
