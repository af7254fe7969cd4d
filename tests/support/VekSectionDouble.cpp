/*
 * Stands in for sections and their sub-views, so that tests can put both on a sheet and make
 * chosen calls fail. Register enters the extension classes in the dictionary, after which a
 * feature made by MakeSection or MakeSubView answers the interfaces through them. The sub-view
 * list and display flag are read from the section feature itself, while angle, scale, frame,
 * boundaries and failure switches sit in its extension. The free functions reach that extension
 * with FromUnknown and set its fields, so a switch acts on one object only. Positions of sets and
 * boundaries count from 1.
 */
#include "VekSectionDouble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekDftVirtualNodeManagerExt.h"
#include "VekDictionary.h"
#include "VekFailingOperations.h"
#include "VekFromUnknown.h"
#include "VekHostTypes.h"
#include "VekI3DPlaneDefinition.h"
#include "VekIDibViewMakeUp.h"
#include "VekIModelEvents.h"
#include "VekIMoxSection.h"
#include "VekIMoxSectionBoundaries.h"
#include "VekIMoxSectionBoundary.h"
#include "VekIMoxSectionBoundarySet.h"
#include "VekIMoxSectionSubViewManager.h"
#include "VekIMoxView.h"
#include "VekIMoxViewInSection.h"
#include "VekIMoxViewInSet.h"
#include "VekIView.h"
#include "VekIViewNameOwner.h"
#include "VekIViewSet.h"
#include "VekKnowledgeParts.h"
#include "VekModelEventsExt.h"
#include "VekMoxBasicCallout.h"
#include "VekOsmSUHandler.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"
#include "VekSpecCatalog.h"
#include "VekViewMoxBasicCreationToolbox.h"

namespace section_double {

namespace {

constexpr const char* SubViewList = "ViewsInSet";
constexpr const char* DisplayFlag = "DisplaySubViews";

std::string NameOf(VekBaseUnknown* object) {
    VekISpecObject_var feature(object);
    return feature ? feature->GetName().str() : std::string("?");
}

VekListValVekISpecObject_var Features(VekBaseUnknown* owner, const char* list) {
    VekListValVekISpecObject_var out;
    (void)VekSpecAttrByName::GetFeatures(owner, list, out);
    return out;
}

// A boundary of a set: its two ordinates; a test can make its read fail.
class Boundary : public VekImplements<VekBaseObject, VekIMoxSectionBoundary> {
public:
    Boundary(double first, double second) : first_(first), second_(second) {}
    bool failRead = false;
    HRESULT GetOrdinates(double& first, double& second) override {
        // Leaves before either output is written, so a caller keeps the values it passed in.
        if (failRead) return E_FAIL;
        first = first_;
        second = second_;
        return S_OK;
    }

protected:
    ~Boundary() override = default;

private:
    double first_;
    double second_;
};

// A boundary set of a section: its boundaries in order and its visibility.
class BoundarySet : public VekImplements<VekBaseObject, VekIMoxSectionBoundarySet> {
public:
    std::vector<VekVar<Boundary>> boundaries;
    bool visible = true;
    bool failCreate = false;

    int GetBoundaryCount() override { return static_cast<int>(boundaries.size()); }
    HRESULT GetBoundary(VekBaseUnknown_var& boundary, int position) override {
        // Refuses 0, negative positions and those past the end before the index is formed; in an
        // empty set every position is refused, since the count is 0.
        if (position < 1 || position > GetBoundaryCount()) return E_UNEXPECTED;
        boundary = VekBaseUnknown_var(
            static_cast<VekIMoxSectionBoundary*>(boundaries[static_cast<std::size_t>(position - 1)].get()));
        return S_OK;
    }
    HRESULT CreateBoundary(VekBaseUnknown_var& boundary, double first, double second) override {
        if (failCreate) return E_FAIL;
        // The new boundary goes to the end, whatever its ordinates, so the positions of the others
        // hold.
        boundaries.push_back(VekVar<Boundary>::Adopt(new Boundary(first, second)));
        boundary = VekBaseUnknown_var(static_cast<VekIMoxSectionBoundary*>(boundaries.back().get()));
        return S_OK;
    }
    HRESULT RemoveBoundary(int position) override {
        if (position < 1 || position > GetBoundaryCount()) return E_UNEXPECTED;
        // Later boundaries move down by one: with three of them, removing position 2 erases index
        // 1, and the former third answers at position 2. A caller that removes several in a loop
        // should go from last to first.
        boundaries.erase(boundaries.begin() + (position - 1));
        return S_OK;
    }
    bool GetVisibility() override { return visible; }
    HRESULT SetVisibility(bool shown) override {
        visible = shown;
        return S_OK;
    }

protected:
    ~BoundarySet() override = default;
};

inline constexpr VekIID CLSID_SectionDouble = VekIID::Parse("{3F0C9E52-8A1D-4B67-B2E4-6D51C7A08F93}");

class SectionDouble
    : public VekImplements<VekExtension, VekIMoxSection, VekIMoxSectionSubViewManager, VekIViewSet,
                           VekI3DPlaneDefinition, VekIViewNameOwner, VekIDibViewMakeUp, VekIMoxSectionBoundaries> {
    VEK_DECLARE_CLASS(SectionDouble)
    VEK_DECLARE_FROM_UNKNOWN(SectionDouble)
public:
    // Read by the precondition AnswersPlane, not by the class: it decides whether the interface is
    // answered at all.
    bool answersPlane = false;
    bool failSubViews = false;
    bool refusesSection = false;
    VekISpecObject_var profileView;
    // Keyed by operation name: the name given to FailOperation must be spelled exactly as the
    // string a method passes to Read or Write below.
    VekFailingOperations failing;
    double angle = 0.0;
    double scale = 1.0;
    bool frame = true;
    VekMoxSectionBoundariesVP boundariesVP;
    std::vector<VekVar<BoundarySet>> sets;

    HRESULT GetSheet(VekISheet** sheet) override {
        VekISpecObject_var self(GetOwner());
        VekISheet_var father(self->GetFather());
        *sheet = father.Detach();
        // The sheet is the section's father; a section without a father, or whose father is no
        // sheet, gives a null sheet and E_FAIL.
        return *sheet ? S_OK : E_FAIL;
    }
    // The listed sub-views that still have a father: one being deleted is no longer the section's.
    HRESULT GetSubViews(VekListValVekBaseUnknown_var& subViews) override {
        if (failSubViews) return E_FAIL;
        // Views are added to what the caller's list already holds; it is not emptied first.
        for (const VekISpecObject_var& subView : Features(GetOwner(), SubViewList))
            if (subView && subView->GetFather()) subViews.Append(VekBaseUnknown_var(subView.get()));
        return S_OK;
    }
    // Stores the flag whatever the number of sub-views. With one sub-view GetDisplaySubViews still
    // answers false; once a second is listed, the stored 1 counts and it answers true.
    HRESULT SetDisplaySubViews(bool display) override {
        return VekSpecAttrByName::SetInt(GetOwner(), DisplayFlag, display ? 1 : 0);
    }
    // Whether the section shows its sub-views: never with exactly one, nor when they cannot be listed; otherwise
    // its flag.
    HRESULT GetDisplaySubViews(bool& display) override {
        display = false;
        VekListValVekBaseUnknown_var subViews;
        // GetSubViews leaves out a sub-view without a father, so of two listed with one being
        // deleted the size is 1 and the answer is false. A listing that fails still answers S_OK
        // here.
        if (FAILED(GetSubViews(subViews)) || subViews.Size() == 1) return S_OK;
        int value = 0;
        const HRESULT rc = VekSpecAttrByName::GetInt(GetOwner(), DisplayFlag, value);
        if (SUCCEEDED(rc)) display = value != 0;
        return rc;
    }
    // Each sub-view goes with its make-up, the make-up first.
    HRESULT RemoveSubViews() override {
        Journal().push_back("RemoveSubViews " + NameOf(GetOwner()));
        // Reads the attribute directly rather than through GetSubViews, so FailSubViews does not
        // stop the removal and sub-views without a father are covered too. The make-up is found
        // from its view, so the view must still exist when MakeUpOf runs.
        for (const VekISpecObject_var& subView : Features(GetOwner(), SubViewList)) {
            (void)VekDftModelToolbox::DeleteSpec(MakeUpOf(subView.get()).get());
            (void)VekDftModelToolbox::DeleteSpec(subView.get());
        }
        return S_OK;
    }
    HRESULT UpdateSubViews(VekBaseUnknown*, VekMoxSectionProfile*) override { return E_NOTIMPL; }
    HRESULT AddPrimaryView(const VekIID&, void**) override { return E_NOTIMPL; }
    HRESULT AddRelatedView(VekIView*, int, const VekIID&, void**) override { return E_NOTIMPL; }
    // A view of the callout's type (7 auxiliary, 9 section, 10 section cut) on the section's sheet, at its origin.
    HRESULT AddCalloutView(VekIView* reference, VekMoxBasicCallout callout, const VekIID& iid, void** view) override {
        Journal().push_back("AddCalloutView " + NameOf(GetOwner()) + " from " + NameOf(reference));
        static constexpr int Types[] = {7, 9, 10};
        // Callout type 0 gives view type 7, 1 gives 9 and 2 gives 10. The clamp keeps the index
        // inside the table: 5 is taken as 2 and gives 10, -1 is taken as 0 and gives 7.
        const int type = Types[std::clamp(static_cast<int>(callout.GetCalloutType()), 0, 2)];
        VekISpecObject_var self(GetOwner());
        return VekViewMoxBasicCreationToolbox::CreateViewInSheet(self->GetFather().get(), type, 0.0, 0.0, iid, view);
    }
    HRESULT AddViewFromReference(VekIView*, const VekIID&, void**) override { return E_NOTIMPL; }
    // The answer is S_OK even when the listing fails: with FailSubViews on, GetSubViews reports
    // E_FAIL while this method gives no views and no error.
    HRESULT GetViewsInSet(VekListValVekISpecObject_var& views) override {
        VekListValVekBaseUnknown_var subViews;
        (void)GetSubViews(subViews);
        for (const VekBaseUnknown_var& subView : subViews) views.Append(VekISpecObject_var(subView));
        return S_OK;
    }
    VekISpecObject_var GetAssocManager() override { return profileView; }
    HRESULT InvertProfile() override { return E_NOTIMPL; }
    int IsProfileInverted() override { return 0; }

    VekBaseUnknown_var GetViewName() override { return Part("ViewName"); }
    VekBaseUnknown_var GetNameParm() override { return Part("Name"); }

    // The getters and setters from here on pass through the failing operations, which refuse a
    // call while its name is switched on. Read takes the kept value and then the output; Write
    // takes the new value and then the kept one.
    HRESULT GetAngle(double& value) override { return failing.Read("GetAngle", angle, value); }
    HRESULT SetAngle(double value) override { return failing.Write("SetAngle", value, angle); }
    HRESULT GetScale(double& value) override { return failing.Read("GetScale", scale, value); }
    HRESULT SetScale(double value) override {
        // Zero, negative and NaN scales are refused before the switch is asked, so SetScale(0)
        // answers E_INVALIDARG even while FailOperation makes SetScale fail.
        return value > 0.0 ? failing.Write("SetScale", value, scale) : E_INVALIDARG;
    }
    HRESULT GetFrameVisibility(bool& value) override { return failing.Read("GetFrameVisibility", frame, value); }
    HRESULT SetFrameVisibility(bool value) override { return failing.Write("SetFrameVisibility", value, frame); }

    HRESULT GetBoundariesVP(VekMoxSectionBoundariesVP& value) override {
        return failing.Read("GetBoundariesVP", boundariesVP, value);
    }
    HRESULT SetBoundariesVP(const VekMoxSectionBoundariesVP& value) override {
        return failing.Write("SetBoundariesVP", value, boundariesVP);
    }
    int GetBoundarySetCount() override { return static_cast<int>(sets.size()); }
    HRESULT GetBoundarySet(VekBaseUnknown_var& set, int position) override {
        if (position < 1 || position > GetBoundarySetCount()) return E_UNEXPECTED;
        set = VekBaseUnknown_var(
            static_cast<VekIMoxSectionBoundarySet*>(sets[static_cast<std::size_t>(position - 1)].get()));
        return S_OK;
    }

private:
    VekBaseUnknown_var Part(const char* attribute) {
        VekBaseUnknown_var part = VekSpecAttrByName::GetFeature(GetOwner(), attribute);
        VEK_ENSURE_POINTER(part, {});
        return part;
    }
};
VEK_DEFINE_CLASS(SectionDouble, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), VekTypeName::SectionMox,
                 "VekTest")
// Found through an interface a test never switches off.
VEK_DEFINE_FROM_UNKNOWN(SectionDouble, VekImplements, VekIMoxSectionSubViewManager)

// Sections chain their model events like the host's drafting objects.
class SectionDoubleEvents : public VekModelEventsExt {
    VEK_DECLARE_CLASS(SectionDoubleEvents)
};
VEK_DEFINE_CLASS(SectionDoubleEvents, VekMetaClass::KindDataExtension, VekModelEventsExt::MetaObject(),
                 VekTypeName::SectionMox, "VekTest")

// A section is a node of the redraw graph as the host's views are.
class SectionNodeDouble : public VekDftVirtualNodeManagerExt {
    VEK_DECLARE_CLASS(SectionNodeDouble)
    template <class Ext>
    friend void* ::VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
VEK_DEFINE_CLASS(SectionNodeDouble, VekMetaClass::KindDataExtension, VekDftVirtualNodeManagerExt::MetaObject(),
                 VekTypeName::SectionMox, "VekTest")

inline constexpr VekIID CLSID_SubViewDouble = VekIID::Parse("{A6B24D17-5E83-4C9A-8F10-2B7E39D4C561}");

// A sub-view belongs to the section that lists it; it is in no view set, and asking for one is an illegal call.
class SubViewDouble : public VekImplements<VekExtension, VekIMoxViewInSection, VekIMoxViewInSet> {
    VEK_DECLARE_CLASS(SubViewDouble)
    VEK_DECLARE_FROM_UNKNOWN(SubViewDouble)
public:
    bool failSection = false;

    HRESULT GetSection(VekISpecObject** section) override {
        *section = nullptr;
        if (failSection) return E_FAIL;
        VekISpecObject_var self(GetOwner());
        // Walks the link backwards: the section lists the sub-view, and the sub-view asks which
        // section points at it. A sub-view that no section lists gives S_OK with a null section,
        // so a caller has to check the pointer as well as the answer. Of several, the first is
        // taken.
        VekListValVekISpecObject_var pointing;
        (void)self->ListPointing("VekIMoxSection", pointing);
        *section = pointing.IsEmpty() ? nullptr : VekISpecObject_var(pointing[1]).Detach();
        return S_OK;
    }
    HRESULT GetViewSet(VekISpecObject** viewSet) override {
        *viewSet = nullptr;
        VEK_ASSERT_MSG("Illegal call");
        return E_FAIL;
    }
};
VEK_DEFINE_CLASS(SubViewDouble, VekMetaClass::KindDataExtension, VekExtension::MetaObject(),
                 VekTypeName::SectionSubViewMox, "VekTest")
VEK_DEFINE_FROM_UNKNOWN(SubViewDouble, VekImplements, VekIMoxViewInSection)

// A sub-view is a layout view: it answers the layout's view marker, so that views can be made from it.
class SubViewMarkerDouble : public VekImplements<VekExtension, VekIMoxView> {
    VEK_DECLARE_CLASS(SubViewMarkerDouble)
};
VEK_DEFINE_CLASS(SubViewMarkerDouble, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 VekTypeName::SectionSubViewMox, "VekTest")

bool Always(VekBaseUnknown*) { return true; }

// Asks FromUnknown, which finds the extension through the sub-view manager. Going through
// VekIMoxSection instead would make this precondition depend on the very interface it decides on.
bool AnswersSection(VekBaseUnknown* object) {
    SectionDouble* section = SectionDouble::FromUnknown(object);
    return section != nullptr && !section->refusesSection;
}

bool AnswersPlane(VekBaseUnknown* object) {
    SectionDouble* section = SectionDouble::FromUnknown(object);
    return section != nullptr && section->answersPlane;
}

void Add(const VekMetaClass* cls, const VekMetaClass* itf, VekCreatorFn creator, VekPreconditionFn precondition) {
    static std::vector<std::unique_ptr<VekFillDictionary>> rows;
    // Stops on an interface that could not be found, which the lookup of the view-set interface in
    // Register can give. The assertion leaves Add only: Register goes on with its next row.
    ASSERT_NE(itf, nullptr) << cls->Name();
    rows.push_back(
        std::make_unique<VekFillDictionary>(cls, itf, creator, nullptr, 1, VekBinding::Direct, precondition));
    EXPECT_EQ(rows.back()->Result(), S_OK) << cls->Name() << " " << itf->Name();
}

}  // namespace

// One journal for all sections of the process, made on first use. It is returned by reference so
// that a test can clear it; lines left by an earlier test stay until someone does.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void Register() {
    // The initialiser of a function-local static runs once, even when threads arrive together, so
    // each row is entered a single time. A catalog that failed to load is reported but not tried
    // again by a later call.
    static const bool done = [] {
        EXPECT_NE(VekSpecCatalog::Load(VekCatalogName::Pellwise), nullptr) << VekSpecCatalog::LastError();
        EXPECT_NE(VekSpecCatalog::Load(VekCatalogName::Korrun), nullptr) << VekSpecCatalog::LastError();
        // The library keeps its view-set interface to itself: it is found by identifier.
        const VekMetaClass* viewSet = VekDictionary::Instance().FindInterface(VekIViewSet::ClassId());
        const VekCreatorFn section = &VekCreateExtension<SectionDouble>;
        const VekCreatorFn subView = &VekCreateExtension<SubViewDouble>;
        Add(SectionDouble::MetaObject(), VekIMoxSection::MetaObject(), section, &AnswersSection);
        // Must hold for every section: FromUnknown uses this interface, and with it the switches
        // and both section preconditions.
        Add(SectionDouble::MetaObject(), VekIMoxSectionSubViewManager::MetaObject(), section, &Always);
        Add(SectionDouble::MetaObject(), viewSet, section, &Always);
        Add(SectionDouble::MetaObject(), VekI3DPlaneDefinition::MetaObject(), section, &AnswersPlane);
        Add(SectionDouble::MetaObject(), VekIViewNameOwner::MetaObject(), section, &Always);
        Add(SectionDouble::MetaObject(), VekIDibViewMakeUp::MetaObject(), section, &Always);
        Add(SectionDouble::MetaObject(), VekIMoxSectionBoundaries::MetaObject(), section, &Always);
        Add(SectionNodeDouble::MetaObject(), VekIDftVirtualNodeManager::MetaObject(),
            &VekCreateExtension<SectionNodeDouble>, &Always);
        Add(SectionDoubleEvents::MetaObject(), VekIModelEvents::MetaObject(), &VekCreateExtension<SectionDoubleEvents>,
            &Always);
        Add(SubViewDouble::MetaObject(), VekIMoxViewInSection::MetaObject(), subView, &Always);
        Add(SubViewDouble::MetaObject(), VekIMoxViewInSet::MetaObject(), subView, &Always);
        Add(SubViewMarkerDouble::MetaObject(), VekIMoxView::MetaObject(), &VekCreateExtension<SubViewMarkerDouble>,
            &Always);
        return true;
    }();
    (void)done;
}

VekISpecObject_var MakeSection(VekISheet* sheet, const char* name) {
    Register();
    VekISpecObject_var sheetFeature(sheet);
    VekISpecObject_var section;
    EXPECT_EQ(VekOsmSUHandler(VekTypeName::SectionMox, "", VekCatalogName::Korrun)
                  .Instanciate(section, sheetFeature->GetFeatContainer().get(), name),
              S_OK);
    // The expectation above does not stop the function, so a failed creation is caught here before
    // the section is listed.
    if (!section) return nullptr;
    EXPECT_EQ(VekSpecAttrByName::Append(sheet, "ViewSetsList", section.get()), S_OK);
    return section;
}

VekISpecObject_var MakeSubView(VekISheet* sheet, const VekISpecObject_var& section, const char* name) {
    Register();
    VekISpecObject_var sheetFeature(sheet);
    VekIContainer_var container = sheetFeature->GetFeatContainer();
    void* raw = nullptr;
    EXPECT_EQ(VekViewMoxBasicCreationToolbox::CreateSectionSubView(container.get(), IID_VekISpecObject, &raw), S_OK);
    VekISpecObject_var subView = VekISpecObject_var::Adopt(static_cast<VekISpecObject*>(raw));
    // Cleared so that a failed second creation leaves null here; otherwise the make-up would adopt
    // the sub-view's pointer, which already has an owner.
    raw = nullptr;
    EXPECT_EQ(VekViewMoxBasicCreationToolbox::CreateSectionSubMakeUp(container.get(), IID_VekISpecObject, &raw), S_OK);
    VekISpecObject_var makeUp = VekISpecObject_var::Adopt(static_cast<VekISpecObject*>(raw));
    // Both or nothing: a view without its make-up could not be placed, as PlaceSubView goes
    // through the make-up.
    if (!subView || !makeUp) return nullptr;
    EXPECT_EQ(subView->SetName(name), S_OK);
    EXPECT_EQ(makeUp->SetName((std::string(name) + ".mu").c_str()), S_OK);
    EXPECT_EQ(VekViewMoxBasicCreationToolbox::SetViewType(VekIView_var(subView).get(), 9), S_OK);
    // The link runs from make-up to view. MakeUpOf relies on it, and so do PlaceSubView and
    // RemoveSubViews.
    EXPECT_EQ(VekSpecAttrByName::SetFeature(makeUp.get(), "ViewMakeUpView", subView.get()), S_OK);
    if (section) {
        EXPECT_EQ(VekSpecAttrByName::Append(section.get(), SubViewList, subView.get()), S_OK);
    }
    return subView;
}

HRESULT PlaceSubView(VekISheet* sheet, VekBaseUnknown* subView) {
    const VekISpecObject_var makeUp = MakeUpOf(subView);
    if (!makeUp) return E_FAIL;
    return sheet->AddView(makeUp.get(), 1);
}

VekISpecObject_var AddSubView(VekISheet* sheet, const VekISpecObject_var& section, const char* name, HRESULT* placed) {
    VekISpecObject_var subView = MakeSubView(sheet, section, name);
    if (!subView) return nullptr;
    const HRESULT rc = PlaceSubView(sheet, subView.get());
    if (placed != nullptr) *placed = rc;
    return subView;
}

SectionWithSubViews MakeSectionWithSubViews(VekISheet* sheet, const char* name, int n) {
    SectionWithSubViews made{MakeSection(sheet, name), {}};
    if (!made.section) return made;
    for (int i = 1; i <= n; ++i) {
        // Starts as failed because AddSubView does not write it when no sub-view was made; the
        // expectation below then reports the missing one.
        HRESULT placed = E_FAIL;
        const std::string subName = std::string(name) + "." + std::to_string(i);
        // A sub-view that could not be made is added as null, so index i - 1 stays sub-view i and
        // the size stays n. For name S and n = 2 the entries are S.1 and S.2.
        made.subViews.push_back(AddSubView(sheet, made.section, subName.c_str(), &placed));
        EXPECT_EQ(placed, S_OK) << subName;
    }
    return made;
}

void AnswerPlaneDefinition(VekBaseUnknown* section, bool answer, VekISpecObject* profileView) {
    SectionDouble* double_ = SectionDouble::FromUnknown(section);
    ASSERT_NE(double_, nullptr) << "not a section double";
    double_->answersPlane = answer;
    // Written on every call: switching with the default argument also clears a profile view given
    // before.
    double_->profileView = profileView;
}

void FailSubViews(VekBaseUnknown* section, bool fail) {
    SectionDouble* double_ = SectionDouble::FromUnknown(section);
    ASSERT_NE(double_, nullptr) << "not a section double";
    double_->failSubViews = fail;
}

void FailSection(VekBaseUnknown* subView, bool fail) {
    SubViewDouble* double_ = SubViewDouble::FromUnknown(subView);
    ASSERT_NE(double_, nullptr) << "not a sub-view double";
    double_->failSection = fail;
}

void FailOperation(VekBaseUnknown* section, const char* operation, bool fail) {
    SectionDouble* double_ = SectionDouble::FromUnknown(section);
    ASSERT_NE(double_, nullptr) << "not a section double";
    double_->failing.Switch(operation, fail);
}

namespace {

BoundarySet* SetAt(VekBaseUnknown* section, int set) {
    SectionDouble* double_ = SectionDouble::FromUnknown(section);
    EXPECT_NE(double_, nullptr) << "not a section double";
    // A wrong position gives null without a test failure here. FailBoundaryRead and
    // FailBoundaryCreation assert on that null, while Boundaries answers an empty list.
    if (double_ == nullptr || set < 1 || set > double_->GetBoundarySetCount()) return nullptr;
    return double_->sets[static_cast<std::size_t>(set - 1)].get();
}

}  // namespace

int AddBoundarySet(VekBaseUnknown* section, const std::vector<std::pair<double, double>>& boundaries) {
    SectionDouble* double_ = SectionDouble::FromUnknown(section);
    EXPECT_NE(double_, nullptr) << "not a section double";
    if (double_ == nullptr) return 0;
    double_->sets.push_back(VekVar<BoundarySet>::Adopt(new BoundarySet));
    for (const auto& [first, second] : boundaries)
        double_->sets.back()->boundaries.push_back(VekVar<Boundary>::Adopt(new Boundary(first, second)));
    // The set was added last, so the count is its position: 2 for the second set. 0, which is no
    // valid position, stands for failure.
    return double_->GetBoundarySetCount();
}

std::vector<std::pair<double, double>> Boundaries(VekBaseUnknown* section, int set) {
    std::vector<std::pair<double, double>> out;
    BoundarySet* kept = SetAt(section, set);
    if (kept == nullptr) return out;
    for (const VekVar<Boundary>& boundary : kept->boundaries) {
        double first = 0.0;
        double second = 0.0;
        // Lifts the switch for this one read and puts it back, so a test can look at the real
        // ordinates while the code under test still gets E_FAIL.
        const bool failing = boundary->failRead;
        boundary->failRead = false;
        (void)boundary->GetOrdinates(first, second);
        boundary->failRead = failing;
        out.emplace_back(first, second);
    }
    return out;
}

void FailBoundaryRead(VekBaseUnknown* section, int set, int boundary, bool fail) {
    BoundarySet* kept = SetAt(section, set);
    ASSERT_NE(kept, nullptr) << "no boundary set " << set;
    // Guards the index below, which subtracts 1: boundary 0 would otherwise wrap to a huge index.
    ASSERT_TRUE(boundary >= 1 && boundary <= kept->GetBoundaryCount()) << "no boundary " << boundary;
    kept->boundaries[static_cast<std::size_t>(boundary - 1)]->failRead = fail;
}

void FailBoundaryCreation(VekBaseUnknown* section, int set, bool fail) {
    BoundarySet* kept = SetAt(section, set);
    ASSERT_NE(kept, nullptr) << "no boundary set " << set;
    kept->failCreate = fail;
}

void GiveNames(const SectionWithSubViews& made, const char* name, const std::vector<std::string>& suffixes) {
    // The loop below uses one index for both lists, so unequal lengths must end here.
    ASSERT_EQ(suffixes.size(), made.subViews.size()) << "one suffix per sub-view";
    VekISpecObject_var parameter;
    ASSERT_EQ(VekKnowledgeParts::CreateParameter(made.section.get(), "Name", name, parameter), S_OK);
    ASSERT_EQ(VekSpecAttrByName::SetFeature(made.section.get(), "Name", parameter.get()), S_OK);
    VekISpecObject_var viewName;
    ASSERT_EQ(VekOsmSUHandler("DrwViewName", "", "VekDraftingViews.feat")
                  .Instanciate(viewName, made.section.get(), "ViewName"),
              S_OK);
    ASSERT_EQ(VekSpecAttrByName::SetFeature(made.section.get(), "ViewName", viewName.get()), S_OK);
    ASSERT_EQ(VekKnowledgeParts::GiveViewNameParts(viewName.get(), "Section ", name, ""), S_OK);
    for (std::size_t i = 0; i < suffixes.size(); ++i) {
        VekIView_var view(made.subViews[i]);
        // The sub-view's name feature is only filled in, never made here, so it must be there
        // already. A failure ends the function with the earlier sub-views named and the later ones
        // not.
        ASSERT_TRUE(view && view->GetViewName()) << "sub-view " << i + 1 << " has a view name";
        ASSERT_EQ(
            VekKnowledgeParts::GiveViewNameParts(view->GetViewName().get(), "Section ", name, suffixes[i].c_str()),
            S_OK);
    }
}

void RefuseSection(VekBaseUnknown* section, bool refuse) {
    SectionDouble* double_ = SectionDouble::FromUnknown(section);
    ASSERT_NE(double_, nullptr) << "not a section double";
    // Only VekIMoxSection is affected; FromUnknown still finds the double, so passing false brings
    // the section back.
    double_->refusesSection = refuse;
}

VekISpecObject_var MakeUpOf(VekBaseUnknown* view) {
    void* raw = nullptr;
    // The null test comes first, so FindMakeup is not called without a view. No make-up gives
    // null, which PlaceSubView turns into E_FAIL.
    if (view == nullptr || FAILED(VekDftModelToolbox::FindMakeup(view, IID_VekISpecObject, &raw))) return nullptr;
    return VekISpecObject_var::Adopt(static_cast<VekISpecObject*>(raw));
}

}  // namespace section_double
