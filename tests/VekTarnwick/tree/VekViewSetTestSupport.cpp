/*
 * Prepares a layout sheet for each test, builds view sets and views on it, and records sheet and
 * container state as lists of object pointers that two snapshots can compare. Test feature types
 * come from an inline catalog and are tied to extension classes through dictionary rows, both put
 * in place by Register before the fixture makes any feature. Those extensions make a chosen step
 * of a creation fail or divert it to a forwarding container. That container sits in a function
 * static shared by SetForwardingContainer and the ForwardedSetSpec features, so it outlives a
 * fixture and TearDown has to clear it.
 */
#include "VekViewSetTestSupport.h"

#include <algorithm>
#include <cstdio>

#include "VekBaseObject.h"
#include "VekClass.h"
#include "VekDftModelToolbox.h"
#include "VekDictionary.h"
#include "VekDrwFactoryRefusals.h"
#include "VekIDftStandard.h"
#include "VekIDrwFactory.h"
#include "VekIGenerSpec.h"
#include "VekISketchFactory.h"
#include "VekISpecAttrAccess.h"
#include "VekKeySetPellwise.h"
#include "VekOsmSUHandler.h"
#include "VekRegistrationRow.h"
#include "VekSharedNames.h"
#include "VekSheetMoxCreationToolbox.h"
#include "VekSheetMoxExt.h"
#include "VekSpecAttrByName.h"
#include "VekSpecCatalog.h"
#include "VekSpecObjectExt.h"
#include "VekViewMoxBasicCreationToolbox.h"

namespace viewset_test {

namespace {

// The type names repeat the string constants of the header, so a rename has to be made in both
// places. VsTstHoldingSheet derives from DrwSheet and gets no extension class here.
const char* const Catalog = R"(type VsTstForwardedSet : ViewSetMox
type VsTstRefusingSheet : SheetMox
type VsTstLateRefusingSheet : SheetMox
type VsTstHoldingSheet : DrwSheet
startup VsTstForwardedSet VsTstForwardedSet
startup VsTstRefusingSheet VsTstRefusingSheet
startup VsTstLateRefusingSheet VsTstLateRefusingSheet
startup VsTstHoldingSheet VsTstHoldingSheet
)";

// Passes calls on to a real container while remaining a different object. Of VekIDrwFactory only
// the two methods below are forwarded; the rest is left to VekDrwFactoryRefusals.
class ForwardingContainer
    : public VekDrwFactoryRefusals<VekImplements<VekBaseObject, VekIContainer, VekISketchFactory, VekIDrwFactory>> {
public:
    ForwardingContainer(VekIContainer* real, VekISpecObject* holding) : real_(real), holding_(holding) {}
    const std::string& GetContainerType() override { return real_->GetContainerType(); }
    VekDocument* GetDocument() override { return real_->GetDocument(); }
    HRESULT ListMembers(const char* name, VekListValVekBaseUnknown_var& out) override {
        return real_->ListMembers(name, out);
    }
    int GetMemberCount() override { return real_->GetMemberCount(); }
    HRESULT CreateSketch(int code, VekBaseUnknown* support, VekISpecObject** sketch, VekBaseUnknown** planar) override {
        const HRESULT rc = VekISketchFactory_var(real_)->CreateSketch(code, support, sketch, planar);
        // Without a holding sheet this is plain forwarding. A failed append fails the test but
        // does not change the result the caller gets.
        if (SUCCEEDED(rc) && holding_ && *sketch != nullptr) {
            EXPECT_EQ(VekSpecAttrByName::Append(holding_.get(), "ViewList", *sketch), S_OK);
        }
        return rc;
    }
    HRESULT CreateDrwDressUp(const VekIID& iid, void** out) override {
        return VekIDrwFactory_var(real_)->CreateDrwDressUp(iid, out);
    }
    HRESULT CreateViewName(const VekIID& iid, void** out) override {
        return VekIDrwFactory_var(real_)->CreateViewName(iid, out);
    }

protected:
    ~ForwardingContainer() override = default;

private:
    VekIContainer_var real_;
    VekISpecObject_var holding_;
};

VekIContainer_var& Forwarding() {
    static VekIContainer_var container;
    return container;
}

// The feature behaviour of ForwardedSetType: its container is the stand-in.
class ForwardedSetSpec : public VekSpecObjectExt {
    VEK_DECLARE_CLASS(ForwardedSetSpec)
public:
    // Looked up at each call, so a feature follows the container set at that moment, even one set
    // after the feature was made, and answers null when none is set.
    VekIContainer_var GetFeatContainer() override { return Forwarding(); }
};
VEK_DEFINE_CLASS(ForwardedSetSpec, VekMetaClass::KindDataExtension, VekSpecObjectExt::MetaObject(), ForwardedSetType,
                 "VekTests")

// A layout sheet that refuses every view offered to it.
class RefusingSheet : public VekSheetMoxExt {
    VEK_DECLARE_CLASS(RefusingSheet)
public:
    HRESULT OnBeforeViewAdded() override { return E_FAIL; }
};
VEK_DEFINE_CLASS(RefusingSheet, VekMetaClass::KindDataExtension, VekSheetMoxExt::MetaObject(), RefusingSheetType,
                 "VekTests")

// A layout sheet that lists each view offered to it, then fails to depend on it.
class LateRefusingSheet : public VekSheetMoxExt {
    VEK_DECLARE_CLASS(LateRefusingSheet)
public:
    HRESULT AddViewUpdateDependency(VekBaseUnknown*) override { return E_FAIL; }
};
VEK_DEFINE_CLASS(LateRefusingSheet, VekMetaClass::KindDataExtension, VekSheetMoxExt::MetaObject(),
                 LateRefusingSheetType, "VekTests")

void Register() {
    // The static initializer runs once per process, however many tests call Register. A catalog
    // that fails to load is therefore reported in the first test only and is not loaded again.
    static const bool done = [] {
        EXPECT_NE(VekSpecCatalog::Load(VekCatalogName::Pellwise), nullptr);
        // MakeTestFeature asks for the test types under this same catalog name.
        EXPECT_NE(VekTestPart::LoadCatalog("VsTst.feat", Catalog), nullptr);
        VekDictionary::Instance().AddRows({
            VEK_ROW_DIRECT(ForwardedSetSpec, VekISpecObject),
            VEK_ROW_LINKED(RefusingSheet, VekISheet),
            VEK_ROW_LINKED(RefusingSheet, VekISheetViewsObservable),
            VEK_ROW_LINKED(RefusingSheet, VekISpecObject),
            VEK_ROW_LINKED(RefusingSheet, LifeCycleObject),
            VEK_ROW_LINKED(LateRefusingSheet, VekISheet),
            VEK_ROW_LINKED(LateRefusingSheet, VekISheetViewsObservable),
            VEK_ROW_LINKED(LateRefusingSheet, VekISpecObject),
            VEK_ROW_LINKED(LateRefusingSheet, LifeCycleObject),
        });
        return true;
    }();
    (void)done;
}

}  // namespace

// GoogleTest finds this overload by argument lookup and uses it when a Snapshot comparison fails.
// Members are printed as a count only, so two snapshots that differ by one swapped member print
// the same member text. Each listed object is queried for its type, so it must still exist when
// the snapshot is printed.
void PrintTo(const Snapshot& s, std::ostream* out) {
    const auto list = [out](const std::vector<VekBaseUnknown*>& items) {
        *out << "[";
        for (VekBaseUnknown* item : items) {
            VekISpecObject_var spec(item);
            *out << " " << (spec ? spec->GetType().str() : "?") << "@" << static_cast<const void*>(item);
        }
        *out << " ]";
    };
    *out << "views ";
    list(s.viewList);
    *out << " sets ";
    list(s.viewSetsList);
    for (const auto& inSet : s.viewsInSets) {
        *out << " in set ";
        list(inSet);
    }
    *out << " " << s.members.size() << " members";
}

void SetForwardingContainer(VekIContainer* real, VekISpecObject* holdingSheet) {
    // Replaces the container set before. With a null real container the holding sheet is ignored
    // and the features go back to answering null.
    Forwarding() = real ? VekIContainer_var::Adopt(new ForwardingContainer(real, holdingSheet)) : nullptr;
}

void ViewSetFixture::SetUp() {
    Register();
    sheet_ = FirstSheet();
    ASSERT_TRUE(sheet_);
    manager_ = VekIViewSetManager_var(sheet_);
    ASSERT_TRUE(manager_);
    // A trial view measures how many log entries one creation adds. The log size is read before
    // the deletion, so whatever deleting logs is not counted, and the records are cleared so that
    // the test does not see the trial.
    VekIView_var bare;
    ASSERT_EQ(VekViewMoxBasicCreationToolbox::CreateViewInSheet(VekISpecObject_var(sheet_).get(), 3, 0.0, 0.0,
                                                                IID_VekIView, VekOut(bare)),
              S_OK);
    viewChecks_ = LogSize();
    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(bare.get()), S_OK);
    ClearRecords();
}

void ViewSetFixture::TearDown() {
    // Without this reset, a forwarded set in the next test would still answer a container of this
    // test's layout.
    SetForwardingContainer(nullptr, nullptr);
    manager_ = nullptr;
    sheet_ = nullptr;
}

VekISheet_var ViewSetFixture::MakeSheet() {
    VekISheet_var sheet;
    EXPECT_EQ(
        VekSheetMoxCreationToolbox::CreateSheetMox(Layout().get(), "A4", IID_VekISheet, VekOut<VekBaseUnknown>(sheet)),
        S_OK);
    return sheet;
}

// If the trial view logged 2 entries, ViewChecks(3) is 6. The cast to an unsigned type means n
// must not be negative.
std::size_t ViewSetFixture::ViewChecks(int n) { return viewChecks_ * static_cast<std::size_t>(n); }

void ViewSetFixture::SetStandardNaming(int value) {
    VekListValVekBaseUnknown_var standards;
    ASSERT_EQ(VekDftModelToolbox::ListContent(LayoutContainer(), "VekIDftStandard", standards), S_OK);
    // Exactly one standard is expected. A failed ASSERT only leaves this method, so the calling
    // test goes on with the strategy unchanged, though it is marked failed.
    ASSERT_EQ(standards.Size(), 1);
    // These lists count from 1, so this is the first and only entry.
    ASSERT_EQ(VekIDftStandard_var(standards[1])->SetIntegerParameter("ViewsSet.NamingStrategy", value), S_OK);
}

VekIViewSet_var ViewSetFixture::NewSet(VekISheet* sheet) {
    VekIViewSetManager_var manager(sheet ? VekIViewSetManager_var(sheet) : manager_);
    VekIViewSet_var set;
    // EXPECT is used because ASSERT returns without a value and cannot stand in a method that
    // returns one.
    EXPECT_EQ(manager->CreateViewSet(VekIViewSet::ClassId(), VekOut(set)), S_OK);
    return set;
}

VekIView_var ViewSetFixture::Primary(VekIViewSet* set) {
    VekIView_var view;
    EXPECT_EQ(set->AddPrimaryView(IID_VekIView, VekOut(view)), S_OK);
    return view;
}

VekIView_var ViewSetFixture::Related(VekIViewSet* set, VekIView* reference, int side) {
    VekIView_var view;
    EXPECT_EQ(set->AddRelatedView(reference, side, IID_VekIView, VekOut(view)), S_OK);
    return view;
}

VekISpecObject_var ViewSetFixture::MakeTestFeature(const char* type) {
    // Building a std::string makes this a comparison of text, not of pointers.
    const char* catalog = std::string(type) == VekTypeName::ViewSetMox ? VekCatalogName::Pellwise : "VsTst.feat";
    VekISpecObject_var feature = Make(type, catalog, LayoutContainer());
    EXPECT_TRUE(feature) << type;
    return feature;
}

VekIViewSet_var ViewSetFixture::ListTestSet(const char* type, const VekDbiViewBox& box) {
    VekISpecObject_var feature = MakeTestFeature(type);
    // Written straight into the sheet's list, since the manager's CreateViewSet takes a class id
    // and NewSet passes the regular one.
    EXPECT_EQ(VekISpecAttrAccess_var(sheet_)->SetSpecObject(VekKeySetPellwise::GetKeySheetMoxViewSetsList(),
                                                            feature.get(), 0),
              S_OK);
    EXPECT_EQ(VekIViewSetMox_var(feature)->SetViewBox(box), S_OK);
    return VekIViewSet_var(feature);
}

// The sheet argument selects whose views and sets are read, but the members are those of the whole
// layout container, so a change made through another sheet shows up there too. Results of the
// attribute reads are dropped, so a failed read does not fail the test by itself.
Snapshot ViewSetFixture::Take(VekISheet* sheet) {
    VekISheet* of = sheet ? sheet : sheet_.get();
    Snapshot s;
    s.viewList = Impls(of->GetViewList());
    VekListValVekISpecObject_var sets;
    (void)VekSpecAttrByName::GetFeatures(of, "ViewSetsList", sets);
    s.viewSetsList = Impls(sets);
    for (const VekISpecObject_var& set : sets) {
        VekListValVekISpecObject_var views;
        (void)VekSpecAttrByName::GetFeatures(set.get(), "ViewsInSet", views);
        // Pushed even when empty, so that viewsInSets[i] belongs to viewSetsList[i].
        s.viewsInSets.push_back(Impls(views));
    }
    VekListValVekBaseUnknown_var members;
    (void)LayoutContainer()->ListMembers("", members);
    s.members = Impls(members);
    // Sorting by address makes the member order irrelevant. The other lists stay as read, so
    // swapping two views on the sheet makes snapshots unequal.
    std::sort(s.members.begin(), s.members.end());
    return s;
}

// Reduces every entry to its implementation pointer, so that one object reached through different
// interfaces compares equal. Null entries stay as null and keep the positions.
std::vector<VekBaseUnknown*> ViewSetFixture::Impls(const VekListValVekBaseUnknown_var& list) {
    std::vector<VekBaseUnknown*> impls;
    for (const auto& e : list) impls.push_back(e ? e->GetImpl() : nullptr);
    return impls;
}

std::vector<VekBaseUnknown*> ViewSetFixture::Impls(const VekListValVekISpecObject_var& list) {
    std::vector<VekBaseUnknown*> impls;
    for (const auto& e : list) impls.push_back(e ? e->GetImpl() : nullptr);
    return impls;
}

VekMathPlane ViewSetFixture::PlaneOf(VekBaseUnknown* view) {
    VekMathPlane plane;
    VekIGenerSpec_var generative(view);
    EXPECT_TRUE(generative);
    // A view without VekIGenerSpec fails the test and yields a default plane instead of a null
    // dereference.
    if (generative) {
        EXPECT_EQ(generative->GetPlane(plane), S_OK);
    }
    return plane;
}

std::string ViewSetFixture::PlaneText(const VekMathPlane& plane) {
    VekMathVector first, second;
    plane.GetDirections(first, second);
    const VekMathPoint& o = plane.GetOrigin();
    char text[160];
    // Adding 0.0 turns a negative zero into a positive one, which would otherwise print as "-0".
    // %g keeps six significant digits, so 0.30000000000000004 prints as 0.3. Nine finite numbers
    // of at most 13 characters plus 20 of punctuation make 137, which fits the buffer.
    std::snprintf(text, sizeof text, "(%g, %g, %g) (%g, %g, %g) (%g, %g, %g)", o.GetX() + 0.0, o.GetY() + 0.0,
                  o.GetZ() + 0.0, first.GetX() + 0.0, first.GetY() + 0.0, first.GetZ() + 0.0, second.GetX() + 0.0,
                  second.GetY() + 0.0, second.GetZ() + 0.0);
    return text;
}

std::string ViewSetFixture::IntText(VekBaseUnknown* feature, const char* name) {
    int value = 0;
    const HRESULT rc = VekSpecAttrByName::GetInt(feature, name, value);
    // S_FALSE also passes SUCCEEDED, so it has to be tested first; otherwise an unset attribute
    // would read as "0".
    if (rc == S_FALSE) return "unset";
    return SUCCEEDED(rc) ? std::to_string(value) : "<error>";
}

}  // namespace viewset_test
