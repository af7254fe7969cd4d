/*
 * Gives a sheet working sections, sub-views, view sets and a view-set manager by binding small
 * extension classes to feature types. The extensions hold no data of their own: they read the
 * attributes of the feature they extend, so whatever the builder functions append to those lists
 * is what the interfaces later report. The builders that create features call RegisterStandIns
 * first, since the types and dictionary entries must exist before a feature is made. From the
 * sheet, the manager walks "ViewSetsList" and asks each entry for its views, and sections answer
 * there as view sets too. The journal is shared by the whole program and records removals in call
 * order.
 */
#include "VekSectionStandIns.h"

#include <gtest/gtest.h>

#include <memory>

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekDictionary.h"
#include "VekHostTypes.h"
#include "VekIModelEvents.h"
#include "VekIMoxSection.h"
#include "VekIMoxSectionSubViewManager.h"
#include "VekIMoxViewInSection.h"
#include "VekIMoxViewInSet.h"
#include "VekIView.h"
#include "VekIViewSet.h"
#include "VekIViewSetManager.h"
#include "VekModelEventsExt.h"
#include "VekMoxBasicCallout.h"
#include "VekOsmSUHandler.h"
#include "VekSpecAttrByName.h"
#include "VekSpecCatalog.h"
#include "VekViewMoxBasicCreationToolbox.h"

namespace section_test {

namespace {

// The attribute names here must match the strings that TstSection and AddSubView pass to
// VekSpecAttrByName. The startup name is the one MakeSection instantiates.
const char* const Catalog = R"(type TstSectionMox
  attr SubViews list feature reference
  attr DisplaySubViews boolean = false
startup TstSectionMox TstSectionMox
)";

// An object without VekISpecObject yields "?", which never starts with "Broken", so such an object
// takes the normal path in the prefix tests below.
std::string NameOf(VekBaseUnknown* object) {
    VekISpecObject_var feature(object);
    return feature ? feature->GetName().str() : std::string("?");
}

// The result of the read is dropped, so callers cannot tell a failed read from a list with nothing
// in it.
VekListValVekISpecObject_var Features(VekBaseUnknown* owner, const char* list) {
    VekListValVekISpecObject_var out;
    (void)VekSpecAttrByName::GetFeatures(owner, list, out);
    return out;
}

// One class serves three interfaces of a section. It keeps no members: its answers come from the
// owner feature, and GetViewsInSet is built on GetSubViews so that both list the same objects.
class TstSection : public VekImplements<VekExtension, VekIMoxSection, VekIMoxSectionSubViewManager, VekIViewSet> {
    VEK_DECLARE_CLASS(TstSection)
public:
    HRESULT GetSheet(VekISheet** sheet) override {
        VekISpecObject_var self(GetOwner());
        // The sheet is the section's father. A father that is no sheet leaves the handle empty, so
        // the caller gets null together with E_FAIL; otherwise Detach passes the reference on to
        // the caller.
        VekISheet_var father(self->GetFather());
        *sheet = father.Detach();
        return *sheet ? S_OK : E_FAIL;
    }
    HRESULT GetSubViews(VekListValVekBaseUnknown_var& subViews) override {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test: "Broken1" fails the call, while "A Broken" does not.
        if (NameOf(GetOwner()).rfind("Broken", 0) == 0) return E_FAIL;
        // Entries are appended without clearing the caller's list, so a reused list keeps its old
        // content. A listed sub-view that no longer has a father is left out.
        for (const VekISpecObject_var& subView : Features(GetOwner(), "SubViews"))
            if (subView && subView->GetFather()) subViews.Append(VekBaseUnknown_var(subView.get()));
        return S_OK;
    }
    HRESULT SetDisplaySubViews(bool display) override {
        return VekSpecAttrByName::SetBool(GetOwner(), "DisplaySubViews", display);
    }
    // Returns the stored flag as it is; the number of sub-views plays no part in this answer.
    HRESULT GetDisplaySubViews(bool& display) override {
        return VekSpecAttrByName::GetBool(GetOwner(), "DisplaySubViews", display);
    }
    // Each sub-view goes with its make-up, the make-up first.
    HRESULT RemoveSubViews() override {
        // Written before anything is deleted, so a call on a section without sub-views leaves an
        // entry too.
        Journal().push_back("RemoveSubViews " + NameOf(GetOwner()));
        // The order matters because MakeUpOf finds the make-up through the view: with the view
        // deleted first there would be nothing left to search from. Results of the deletions are
        // ignored, so the method answers S_OK even if one of them fails.
        for (const VekISpecObject_var& subView : Features(GetOwner(), "SubViews")) {
            (void)VekDftModelToolbox::DeleteSpec(MakeUpOf(subView.get()).get());
            (void)VekDftModelToolbox::DeleteSpec(subView.get());
        }
        return S_OK;
    }
    HRESULT UpdateSubViews(VekBaseUnknown*, VekMoxSectionProfile*) override { return E_NOTIMPL; }
    // This and the other creation calls answer E_NOTIMPL without touching the output pointer, so
    // callers must go by the result and not by the pointer.
    HRESULT AddPrimaryView(const VekIID&, void**) override { return E_NOTIMPL; }
    HRESULT AddRelatedView(VekIView*, int, const VekIID&, void**) override { return E_NOTIMPL; }
    HRESULT AddCalloutView(VekIView*, VekMoxBasicCallout, const VekIID&, void**) override { return E_NOTIMPL; }
    HRESULT AddViewFromReference(VekIView*, const VekIID&, void**) override { return E_NOTIMPL; }
    // The result of GetSubViews is dropped here. A section named "Broken1" therefore fails
    // GetSubViews with E_FAIL, but as a view set it answers S_OK and adds no views.
    HRESULT GetViewsInSet(VekListValVekISpecObject_var& views) override {
        VekListValVekBaseUnknown_var subViews;
        (void)GetSubViews(subViews);
        for (const VekBaseUnknown_var& subView : subViews) views.Append(VekISpecObject_var(subView));
        return S_OK;
    }
};
// The type name ties the extension to the catalog type above and has to be spelled the same in
// both places.
VEK_DEFINE_CLASS(TstSection, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "TstSectionMox", "VekTest")

// Sections chain their model events like the host's drafting objects.
class TstSectionEvents : public VekModelEventsExt {
    // Nothing is overridden: the behaviour is that of VekModelEventsExt, and the class exists so
    // that this behaviour can be bound to the section type.
    VEK_DECLARE_CLASS(TstSectionEvents)
};
VEK_DEFINE_CLASS(TstSectionEvents, VekMetaClass::KindDataExtension, VekModelEventsExt::MetaObject(), "TstSectionMox",
                 "VekTest")

// A sub-view belongs to the section that lists it; it is in no view set, and asking for one is an illegal call.
class TstSubView : public VekImplements<VekExtension, VekIMoxViewInSection, VekIMoxViewInSet> {
    VEK_DECLARE_CLASS(TstSubView)
public:
    HRESULT GetSection(VekISpecObject** section) override {
        *section = nullptr;
        if (NameOf(GetOwner()).rfind("Broken", 0) == 0) return E_FAIL;
        VekISpecObject_var self(GetOwner());
        // The sub-view stores no link to its section. The section is found from the other side,
        // among the objects that point at the sub-view and offer VekIMoxSection; the list counts
        // from 1, so the first one found is returned. With none the answer is still S_OK, with a
        // null section.
        VekListValVekISpecObject_var pointing;
        (void)self->ListPointing("VekIMoxSection", pointing);
        *section = pointing.IsEmpty() ? nullptr : VekISpecObject_var(pointing[1]).Detach();
        return S_OK;
    }
    HRESULT GetViewSet(VekISpecObject** viewSet) override {
        *viewSet = nullptr;
        // The call is reported as an assertion as well as failing, so a test that watches the
        // assertion log sees it even if the caller ignores the result.
        VEK_ASSERT_MSG("Illegal call");
        return E_FAIL;
    }
};
VEK_DEFINE_CLASS(TstSubView, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "SectionSubViewMox",
                 "VekTest")

class TstViewSet : public VekImplements<VekExtension, VekIViewSet> {
    VEK_DECLARE_CLASS(TstViewSet)
public:
    HRESULT AddPrimaryView(const VekIID&, void**) override { return E_NOTIMPL; }
    HRESULT AddRelatedView(VekIView*, int, const VekIID&, void**) override { return E_NOTIMPL; }
    HRESULT AddCalloutView(VekIView*, VekMoxBasicCallout, const VekIID&, void**) override { return E_NOTIMPL; }
    HRESULT AddViewFromReference(VekIView*, const VekIID&, void**) override { return E_NOTIMPL; }
    HRESULT GetViewsInSet(VekListValVekISpecObject_var& views) override {
        // Takes the list as stored: unlike TstSection::GetSubViews, it does not drop views that
        // have lost their father.
        for (const VekISpecObject_var& view : Features(GetOwner(), "ViewsInSet")) views.Append(view);
        return S_OK;
    }
};
VEK_DEFINE_CLASS(TstViewSet, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "ViewSetMox", "VekTest")

class TstViewSetManager : public VekImplements<VekExtension, VekIViewSetManager> {
    VEK_DECLARE_CLASS(TstViewSetManager)
public:
    HRESULT CreateViewSet(const VekIID&, void**) override { return E_NOTIMPL; }
    HRESULT CreateViewSetForView(VekBaseUnknown*, const VekIID&, void**) override { return E_NOTIMPL; }
    // Searches the sheet's sets in list order and returns the first one holding the view, in the
    // interface asked for. Sections are in the same list, so for a section's sub-view the answer
    // is that section. When no set holds the view, the output stays null with E_FAIL.
    HRESULT GetViewSetOfView(VekBaseUnknown* view, const VekIID& iid, void** viewSet) override {
        *viewSet = nullptr;
        for (const VekISpecObject_var& set : Features(GetOwner(), "ViewSetsList")) {
            VekIViewSet_var asSet(set);
            VekListValVekISpecObject_var views;
            // An entry that is no view set, or cannot list its views, is skipped so that it does
            // not hide a match further down the list.
            if (!asSet || FAILED(asSet->GetViewsInSet(views))) continue;
            for (const VekISpecObject_var& listed : views)
                if (listed && VekIsEqual(listed.get(), view)) return set->QueryInterface(iid, viewSet);
        }
        return E_FAIL;
    }
    HRESULT GetViewSets(VekListValVekISpecObject_var& viewSets) override {
        // Sections are part of this answer too, since MakeSection and MakeViewSet append to the
        // same attribute.
        viewSets.Append(Features(GetOwner(), "ViewSetsList"));
        return S_OK;
    }
};
VEK_DEFINE_CLASS(TstViewSetManager, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "SheetMox", "VekTest")

bool Always(VekBaseUnknown*) { return true; }

void Add(const VekMetaClass* cls, const VekMetaClass* itf, VekCreatorFn creator) {
    // The entries are kept until the program ends, and behind pointers, so that an entry stays at
    // its address while the vector grows.
    static std::vector<std::unique_ptr<VekFillDictionary>> rows;
    rows.push_back(std::make_unique<VekFillDictionary>(cls, itf, creator, nullptr, 1, VekBinding::Direct, &Always));
    EXPECT_EQ(rows.back()->Result(), S_OK) << cls->Name() << " " << itf->Name();
}

}  // namespace

std::vector<std::string>& Journal() {
    // One journal for the whole program: entries from an earlier test stay until a caller clears
    // it through the returned reference.
    static std::vector<std::string> journal;
    return journal;
}

void RegisterStandIns() {
    // The initialiser of a local static runs once, so later calls cost nothing and never add the
    // entries twice. Inside it the catalogs come before the bindings that name their types.
    static const bool done = [] {
        (void)VekSpecCatalog::Load("Pellwise.feat");
        (void)VekSpecCatalog::Load("Korrun.feat");
        EXPECT_NE(VekSpecCatalog::LoadText("SectionStandIns.feat", Catalog), nullptr) << VekSpecCatalog::LastError();
        const VekMetaClass* viewSet = VekDictionary::Instance().FindInterface(VekIViewSet::ClassId());
        const VekMetaClass* manager = VekDictionary::Instance().FindInterface(VekIViewSetManager::ClassId());
        // Each interface needs an entry of its own, so TstSection appears three times with the
        // same creator.
        Add(TstSection::MetaObject(), VekIMoxSection::MetaObject(), &VekCreateExtension<TstSection>);
        Add(TstSection::MetaObject(), VekIMoxSectionSubViewManager::MetaObject(), &VekCreateExtension<TstSection>);
        Add(TstSection::MetaObject(), viewSet, &VekCreateExtension<TstSection>);
        Add(TstSectionEvents::MetaObject(), VekIModelEvents::MetaObject(), &VekCreateExtension<TstSectionEvents>);
        Add(TstSubView::MetaObject(), VekIMoxViewInSection::MetaObject(), &VekCreateExtension<TstSubView>);
        Add(TstSubView::MetaObject(), VekIMoxViewInSet::MetaObject(), &VekCreateExtension<TstSubView>);
        Add(TstViewSet::MetaObject(), viewSet, &VekCreateExtension<TstViewSet>);
        Add(TstViewSetManager::MetaObject(), manager, &VekCreateExtension<TstViewSetManager>);
        return true;
    }();
    (void)done;
}

VekISpecObject_var MakeSection(VekISheet* sheet, const char* name) {
    RegisterStandIns();
    VekISpecObject_var sheetFeature(sheet);
    VekISpecObject_var section;
    EXPECT_EQ(VekOsmSUHandler("TstSectionMox", "", "SectionStandIns.feat")
                  .Instanciate(section, sheetFeature->GetFeatContainer().get(), name),
              S_OK);
    // Being in this list is what lets the sheet's view-set manager find the section.
    EXPECT_EQ(VekSpecAttrByName::Append(sheet, "ViewSetsList", section.get()), S_OK);
    return section;
}

// Makes the view and its make-up, links the two, enters the view in the section and only then
// places it on the sheet. The EXPECT checks record a failure but do not stop the function.
VekISpecObject_var AddSubView(VekISheet* sheet, const VekISpecObject_var& section, const char* name, HRESULT* placed) {
    RegisterStandIns();
    VekISpecObject_var sheetFeature(sheet);
    VekIContainer_var container = sheetFeature->GetFeatContainer();
    void* raw = nullptr;
    EXPECT_EQ(VekViewMoxBasicCreationToolbox::CreateSectionSubView(container.get(), IID_VekISpecObject, &raw), S_OK);
    VekISpecObject_var subView = VekISpecObject_var::Adopt(static_cast<VekISpecObject*>(raw));
    // Cleared because the handle above has taken over the first reference. If the second creation
    // left raw untouched, the same pointer would otherwise be adopted twice.
    raw = nullptr;
    EXPECT_EQ(VekViewMoxBasicCreationToolbox::CreateSectionSubMakeUp(container.get(), IID_VekISpecObject, &raw), S_OK);
    VekISpecObject_var makeUp = VekISpecObject_var::Adopt(static_cast<VekISpecObject*>(raw));
    if (!subView || !makeUp) return nullptr;
    EXPECT_EQ(subView->SetName(name), S_OK);
    EXPECT_EQ(makeUp->SetName((std::string(name) + ".mu").c_str()), S_OK);
    EXPECT_EQ(VekViewMoxBasicCreationToolbox::SetViewType(VekIView_var(subView).get(), 9), S_OK);
    // This link is what MakeUpOf later follows from the view to its make-up.
    EXPECT_EQ(VekSpecAttrByName::SetFeature(makeUp.get(), "ViewMakeUpView", subView.get()), S_OK);
    // Without a section the sub-view is listed nowhere, and its GetSection then answers S_OK with
    // null.
    if (section) {
        EXPECT_EQ(VekSpecAttrByName::Append(section.get(), "SubViews", subView.get()), S_OK);
    }
    // The sheet is given the make-up, not the view. The result is not checked here but handed out
    // through placed, and the sub-view is returned whatever it says.
    const HRESULT rc = sheet->AddView(makeUp.get(), 1);
    if (placed != nullptr) *placed = rc;
    return subView;
}

VekISpecObject_var MakeViewSet(VekISheet* sheet, const std::vector<VekISpecObject_var>& views) {
    RegisterStandIns();
    VekISpecObject_var sheetFeature(sheet);
    VekISpecObject_var set;
    EXPECT_EQ(VekOsmSUHandler("ViewSetMox", "", "Pellwise.feat")
                  .Instanciate(set, sheetFeature->GetFeatContainer().get(), "Set"),
              S_OK);
    // The set is filled before it is entered in the sheet's list, so the manager never meets it
    // half filled.
    for (const VekISpecObject_var& view : views)
        EXPECT_EQ(VekSpecAttrByName::Append(set.get(), "ViewsInSet", view.get()), S_OK);
    EXPECT_EQ(VekSpecAttrByName::Append(sheet, "ViewSetsList", set.get()), S_OK);
    return set;
}

VekISpecObject_var PlaceView(VekISheet* sheet, int viewType, const char* name) {
    RegisterStandIns();
    void* raw = nullptr;
    VekISpecObject_var sheetFeature(sheet);
    EXPECT_EQ(VekViewMoxBasicCreationToolbox::CreateViewInSheet(sheetFeature.get(), viewType, 0.0, 0.0,
                                                                IID_VekISpecObject, &raw),
              S_OK);
    VekISpecObject_var view = VekISpecObject_var::Adopt(static_cast<VekISpecObject*>(raw));
    // A failed creation leaves the handle empty; the guard avoids naming through it, and the
    // caller receives the empty handle.
    if (view) {
        EXPECT_EQ(view->SetName(name), S_OK);
    }
    return view;
}

VekISpecObject_var MakeUpOf(VekBaseUnknown* view) {
    void* raw = nullptr;
    // A null view, or one without a make-up, gives an empty handle and no test failure, so callers
    // have to check the result.
    if (view == nullptr || FAILED(VekDftModelToolbox::FindMakeup(view, IID_VekISpecObject, &raw))) return nullptr;
    return VekISpecObject_var::Adopt(static_cast<VekISpecObject*>(raw));
}

}  // namespace section_test
