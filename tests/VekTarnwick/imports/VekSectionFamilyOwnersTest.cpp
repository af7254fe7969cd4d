// The owners of sections and their sub-views, on the section double: a section lists the union of its sub-views'
// owners and takes no element; a sub-view's owner brings in its children at its first use, each family in its way;
// its redraw node is the sub-view or the section by the section's display of its sub-views.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "VekDictionary.h"
#include "VekESectionSubViewMoxUseEdgeOwner.h"
#include "VekI2DGroupExt.h"
#include "VekI2DImportedGeometrySet.h"
#include "VekIDescendants.h"
#include "VekIDftVirtualNodeManager.h"
#include "VekIDittoOwner.h"
#include "VekIFixTogetherOwner.h"
#include "VekIMoxSection.h"
#include "VekIUseEdgeOwner.h"
#include "VekOsmSUHandler.h"
#include "VekSectionDouble.h"
#include "VekSpecAttrByName.h"
#include "VekTestLayout.h"

namespace {

// Reduces each entry to its implementation, so that tests compare objects and not interface
// pointers, which can differ for one object. An empty entry stays in the result as nullptr, so the
// size and the order of the list are kept.
std::vector<VekBaseUnknown*> Impls(const VekListValVekBaseUnknown_var& list) {
    std::vector<VekBaseUnknown*> impls;
    for (const VekBaseUnknown_var& e : list) impls.push_back(e ? e->GetImpl() : nullptr);
    return impls;
}

// A family: its owner interface, the element start-up of the sketcher.
struct Family {
    // Printed in traces and failure messages; the first test also names its sections after it.
    const char* name;
    // Held by address and dereferenced at each query, so one loop can ask an object for any of the
    // three owner interfaces.
    const VekIID* iid;
    const char* startUp;
};
// The order counts: tests pick the ditto family as Families[0] and the use-edge family as
// Families[2], so a new family belongs at the end. The redraw test also expects three attached
// owners, one per row.
const Family Families[] = {
    {"ditto", &IID_VekIDittoOwner, "Ditto2D"},
    {"fix-together", &IID_VekIFixTogetherOwner, "FixTogether2D"},
    {"use-edge", &IID_VekIUseEdgeOwner, "ProjectedGeometry"},
};

// Returns a borrowed pointer: callers must not release it, and it is good only while the object
// lives. The result code is dropped because the pointer tells enough: it stays nullptr when no
// owner is found.
VekIDftFamilyOwner* OwnerOf(VekBaseUnknown* object, const Family& family) {
    VekIDftFamilyOwner* owner = nullptr;
    (void)VekQueryFamilyOwner(object, *family.iid, &owner);
    if (owner != nullptr) owner->Release();  // the object keeps its owner
    return owner;
}

// Asks the owner for its elements; on a sub-view the first such call also fills the owner and
// attaches it to its redraw node. A missing owner or a failed listing fails the test without
// stopping it, so an empty result never passes by itself for an object that has no owner.
std::vector<VekBaseUnknown*> Listed(VekBaseUnknown* object, const Family& family) {
    VekListValVekBaseUnknown_var list;
    VekIDftFamilyOwner* owner = OwnerOf(object, family);
    EXPECT_NE(owner, nullptr) << family.name;
    if (owner) {
        EXPECT_EQ(owner->ListAggregated(list), S_OK);
    }
    return Impls(list);
}

class SectionOwnersTest : public ::testing::Test, public VekTestLayout {
protected:
    // The double is registered before any section is made, and the log is emptied last so that the
    // tests count only their own entries.
    void SetUp() override {
        section_double::Register();
        ClearLog();
    }
    // Makes an element of the family with the given object as its parent. The tests still hand it
    // to an owner themselves, through AppendAggregated.
    VekISpecObject_var Element(const Family& family, const VekISpecObject_var& in) {
        VekISpecObject_var made;
        EXPECT_EQ(VekOsmSUHandler(family.startUp, "", "VekSketcher.feat").Instanciate(made, in.get(), ""), S_OK);
        return made;
    }
};

TEST_F(SectionOwnersTest, ASectionListsItsSubViewsElementsInOrderAndTakesNone) {
    for (const Family& family : Families) {
        SCOPED_TRACE(family.name);
        // Naming the section after the family keeps the three sections of this loop apart on the
        // one sheet. Two sub-views are the least that can show the order of the union.
        const auto made = section_double::MakeSectionWithSubViews(FirstSheet().get(), family.name, 2);
        ASSERT_EQ(made.subViews.size(), 2u);
        VekISpecObject_var d1 = Element(family, made.subViews[0]), d2 = Element(family, made.subViews[0]);
        VekISpecObject_var d3 = Element(family, made.subViews[1]);
        ASSERT_EQ(OwnerOf(made.subViews[0].get(), family)->AppendAggregated(d1.get()), S_OK);
        ASSERT_EQ(OwnerOf(made.subViews[0].get(), family)->AppendAggregated(d2.get()), S_OK);
        ASSERT_EQ(OwnerOf(made.subViews[1].get(), family)->AppendAggregated(d3.get()), S_OK);
        ClearLog();
        // The first sub-view gives d1 and d2, the second d3: the union follows the order of the
        // sub-views, then the order of appending in each.
        EXPECT_EQ(Listed(made.section.get(), family),
                  (std::vector<VekBaseUnknown*>{d1->GetImpl(), d2->GetImpl(), d3->GetImpl()}));
        // An element in both sub-views is listed twice.
        ASSERT_EQ(OwnerOf(made.subViews[1].get(), family)->AppendAggregated(d1.get()), S_OK);
        // The second sub-view now holds d3 and d1, so the section lists 2 + 2 = 4 entries with d1
        // first and last. Code that walks this list must expect repeats.
        EXPECT_EQ(Listed(made.section.get(), family),
                  (std::vector<VekBaseUnknown*>{d1->GetImpl(), d2->GetImpl(), d3->GetImpl(), d1->GetImpl()}));
        // Covers both listings and the append between them: the normal path logs nothing, so an
        // entry here would mean that a check failed on the way.
        EXPECT_EQ(LogSize(), 0u);

        // Given to the section, an element is refused and nothing changes.
        VekIDftFamilyOwner* owner = OwnerOf(made.section.get(), family);
        ASSERT_NE(owner, nullptr);
        // d3 and d1 are both reachable through the section at this point, which shows that the
        // refusal does not depend on the element being unknown.
        EXPECT_EQ(owner->AppendAggregated(d3.get()), E_FAIL);
        EXPECT_EQ(owner->RemoveAggregated(d1.get()), E_FAIL);
        // One entry for the refused append and one for the refused removal.
        EXPECT_EQ(LogCount("", "A section owns no element of its own"), 2);
        EXPECT_EQ(Listed(made.section.get(), family),
                  (std::vector<VekBaseUnknown*>{d1->GetImpl(), d2->GetImpl(), d3->GetImpl(), d1->GetImpl()}));
        // The removal asked of the section did not reach down into the sub-view that holds d1.
        EXPECT_EQ(Listed(made.subViews[0].get(), family), (std::vector<VekBaseUnknown*>{d1->GetImpl(), d2->GetImpl()}));
    }
}

TEST_F(SectionOwnersTest, ASubViewWithoutTheFamilysOwnerIsSkippedAndASectionWithoutSubViewsListsNothing) {
    const Family& dittos = Families[0];
    const auto made = section_double::MakeSectionWithSubViews(FirstSheet().get(), "S", 1);
    VekISpecObject_var d1 = Element(dittos, made.subViews[0]);
    ASSERT_EQ(OwnerOf(made.subViews[0].get(), dittos)->AppendAggregated(d1.get()), S_OK);
    // A layout view listed by the section has no ditto owner.
    VekISpecObject_var view = PlaceView(2);
    // Writing to the attribute puts the view beside the real sub-view, so the section has two
    // entries to walk and only the first one can give a ditto owner.
    ASSERT_EQ(VekSpecAttrByName::Append(made.section.get(), "ViewsInSet", view.get()), S_OK);
    ClearLog();
    EXPECT_EQ(Listed(made.section.get(), dittos), (std::vector<VekBaseUnknown*>{d1->GetImpl()}));
    // The skipped view costs one failed check in the log, while the listing still answers S_OK,
    // which Listed verifies, and keeps d1.
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);

    struct Case {
        const char* what;
        // A function and not a ready section, so that each one is made inside the loop, under its
        // own trace.
        std::function<VekISpecObject_var()> section;
    };
    const Case cases[] = {
        {"no sub-views", [&] { return section_double::MakeSection(FirstSheet().get(), "empty"); }},
        {"sub-views that cannot be listed",
         [&] {
             VekISpecObject_var s = section_double::MakeSectionWithSubViews(FirstSheet().get(), "failing", 1).section;
             // Switched on only after the section has its sub-view, so the empty result comes from
             // the failing list and not from a lack of sub-views.
             section_double::FailSubViews(s.get(), true);
             return s;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VekISpecObject_var section = c.section();
        for (const Family& family : Families) {
            // Emptied for each family, so that the count of 1 below holds for a single listing and
            // not for the sum of three.
            ClearLog();
            EXPECT_TRUE(Listed(section.get(), family).empty()) << family.name;
            EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1) << family.name;
        }
    }
}

// A ditto that cannot join an owner: it answers VekI2DDitto, not VekIDftAggregatedObject.
const char* const BareDittoCatalog = R"(type TstBareDitto
  attr DittoDetail feature reference
startup TstBareDitto TstBareDitto
)";

// A sub-view type whose use-edge owner refuses the elements a test names.
const char* const RefusingSubViewCatalog = R"(type TstRefusingSubView : SectionSubViewMox
startup TstRefusingSubView TstRefusingSubView
)";

// Shared between the test, which fills it, and TstRefusingOwner, which reads it at each append.
// The pointers are implementations compared by address and own nothing, so an entry must not
// outlive its object.
std::vector<VekBaseUnknown*>& Refused() {
    static std::vector<VekBaseUnknown*> refused;
    return refused;
}

// Stands in the way of the real use-edge owner at one point only: filling passes through the
// virtual Append, so refusing there is enough to make a chosen child fail while everything else
// runs as in the base class.
class TstRefusingOwner : public VekESectionSubViewMoxUseEdgeOwner {
    VEK_DECLARE_CLASS(TstRefusingOwner)
public:
    HRESULT Append(const VekBaseUnknown_var& element) override {
        // Refused before the base class sees the element, so nothing of it is kept. With an empty
        // refusal list this owner behaves as its base.
        if (std::find(Refused().begin(), Refused().end(), element->GetImpl()) != Refused().end()) return E_FAIL;
        return VekESectionSubViewMoxUseEdgeOwner::Append(element);
    }

protected:
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
// The type name must match the one in RefusingSubViewCatalog, since it is what ties this owner to
// the sub-views the test makes.
VEK_DEFINE_CLASS(TstRefusingOwner, VekMetaClass::KindDataExtension, VekBaseUnknown::MetaObject(), "TstRefusingSubView",
                 "VekTest")

TEST_F(SectionOwnersTest, FillingStopsTheDittoOwnerAtARefusedElementAndTheUseEdgeOwnerSkipsIt) {
    // Both catalogs come first: the start-ups used further down are declared in them.
    ASSERT_NE(LoadCatalog("TstBareDitto.feat", BareDittoCatalog), nullptr);
    ASSERT_NE(LoadCatalog("TstRefusingSubView.feat", RefusingSubViewCatalog), nullptr);
    // A static initialised by a lambda runs once per process, so repeating the test does not
    // register twice. The entries inside are static too and stay alive after the lambda returns.
    static const bool registered = [] {
        static VekFillDictionary dittos(VekI2DDittoExt::MetaObject(), VekI2DDitto::MetaObject(),
                                        &VekCreateExtension<VekI2DDittoExt>, nullptr, 1);
        // Makes the existing ditto extension serve the bare type as well. The type thus answers as
        // a ditto and fails only at the next step, when it is asked to join an owner.
        const_cast<VekMetaClass*>(VekI2DDittoExt::MetaObject())->SetExtensionOf(VekDeclareLateType("TstBareDitto"));
        static VekFillDictionary owner(TstRefusingOwner::MetaObject(), VekIUseEdgeOwner::MetaObject(),
                                       &VekCreateExtension<TstRefusingOwner>, nullptr, 1, VekBinding::TieLinked);
        // Queries may have been answered before these entries existed, so the dictionary is
        // invalidated once both are in.
        VekDictionary::Instance().Invalidate();
        return owner.Result() == S_OK;
    }();
    ASSERT_TRUE(registered);

    // Dittos: the second cannot join, so the third is not reached.
    const auto section = section_double::MakeSectionWithSubViews(FirstSheet().get(), "S", 1);
    const VekISpecObject_var& subView = section.subViews[0];
    std::vector<VekISpecObject_var> dittos = {Make("Ditto2D", "VekSketcher.feat", subView.get()),
                                              Make("TstBareDitto", "TstBareDitto.feat", subView.get()),
                                              Make("Ditto2D", "VekSketcher.feat", subView.get())};
    // The children must be in place before the first query of the owner below, because that first
    // use is when it reads them.
    for (const VekISpecObject_var& d : dittos) ASSERT_EQ(VekIDescendants_var(subView)->Append(d.get()), S_OK);
    ClearLog();
    // The third child is an ordinary Ditto2D that would be accepted by itself; it is absent only
    // because filling ended at the second.
    EXPECT_EQ(Listed(subView.get(), Families[0]), (std::vector<VekBaseUnknown*>{dittos[0]->GetImpl()}));
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);

    // Use-edges: the second is refused, the first and third are kept.
    VekISpecObject_var refusing = Make("TstRefusingSubView", "TstRefusingSubView.feat", FirstSheet().get(), "r");
    ASSERT_TRUE(refusing);
    std::vector<VekISpecObject_var> sets;
    // Three different start-ups, so the two that remain also show that the use-edge owner takes
    // more than projected geometry.
    for (const char* type : {"ProjectedGeometry", "OffsetGeometry", "IntersectedGeometry"}) {
        sets.push_back(Make(type, "VekSketcher.feat", refusing.get()));
        ASSERT_EQ(VekIDescendants_var(refusing)->Append(sets.back().get()), S_OK);
    }
    // Has to be set before the first listing: by then the owner is filled and a later refusal
    // would change nothing.
    Refused() = {sets[1]->GetImpl()};
    ClearLog();
    EXPECT_EQ(Listed(refusing.get(), Families[2]),
              (std::vector<VekBaseUnknown*>{sets[0]->GetImpl(), sets[2]->GetImpl()}));
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
    // The list outlives the test while the sets do not; a pointer left here could match a later
    // object at the same address.
    Refused().clear();
}

TEST_F(SectionOwnersTest, ASubViewsRedrawNodeIsTheSubViewOnlyWhenItsSectionDisplaysItsSubViews) {
    struct Case {
        int subViews;
        int display;
        bool onSubView;
    };
    // The sub-view is the node only when both conditions hold: with one sub-view the display value
    // 1 is not enough, and with two sub-views the value 0 still sends the owners to the section.
    const Case cases[] = {{1, 1, false}, {2, 0, false}, {2, 1, true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.subViews) + " sub-views, DisplaySubViews " + std::to_string(c.display));
        const std::string name = "S" + std::to_string(++n);
        const auto made = section_double::MakeSectionWithSubViews(FirstSheet().get(), name.c_str(), c.subViews);
        // Set before any owner is used, because the node is chosen at the first use in the loop
        // below.
        ASSERT_EQ(VekSpecAttrByName::SetInt(made.section.get(), "DisplaySubViews", c.display), S_OK);
        for (const Family& family : Families) {
            ClearLog();
            // The owner's first use attaches it to its node.
            EXPECT_TRUE(Listed(made.subViews[0].get(), family).empty());
            EXPECT_EQ(LogSize(), 0u);
        }
        VekListValVekBaseUnknown_var onSection, onSubView;
        ASSERT_EQ(VekIDftVirtualNodeManager_var(made.section)->ListOwners(onSection), S_OK);
        ASSERT_EQ(VekIDftVirtualNodeManager_var(made.subViews[0])->ListOwners(onSubView), S_OK);
        // One owner per family, each the sub-view.
        const std::vector<VekBaseUnknown*> attached(3, made.subViews[0]->GetImpl());
        EXPECT_EQ(Impls(c.onSubView ? onSubView : onSection), attached);
        // The other node must have none: an owner attached to both would pass the previous check.
        EXPECT_TRUE((c.onSubView ? onSection : onSubView).IsEmpty());
    }
    // A sub-view whose section cannot be found is attached nowhere.
    const auto lost = section_double::MakeSectionWithSubViews(FirstSheet().get(), "lost", 2);
    section_double::FailSection(lost.subViews[0].get(), true);
    ClearLog();
    EXPECT_TRUE(Listed(lost.subViews[0].get(), Families[0]).empty());
    // Failing to find the section costs one logged check but not the listing, which still answers
    // S_OK with no element.
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
    VekListValVekBaseUnknown_var owners;
    ASSERT_EQ(VekIDftVirtualNodeManager_var(lost.subViews[0])->ListOwners(owners), S_OK);
    ASSERT_EQ(VekIDftVirtualNodeManager_var(lost.section)->ListOwners(owners), S_OK);
    EXPECT_TRUE(owners.IsEmpty());
}

}  // namespace
