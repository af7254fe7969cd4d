// The sketcher's standard start-ups on a plain sketch, the import sets made from them by kind, the sketch of a sketch
// element, and dittos and fix-togethers.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDocument.h"
#include "VekI2DDitto.h"
#include "VekI2DElementFactory.h"
#include "VekI2DFixTogether.h"
#include "VekI2DImportedGeometry.h"
#include "VekI2DImportedGeometrySet.h"
#include "VekIDescendants.h"
#include "VekISketch.h"
#include "VekISketchElement.h"
#include "VekISketchObjectStartUps.h"
#include "VekOsmSUHandler.h"
#include "VekSketchFactoryExt.h"
#include "VekSpecAttrByName.h"

// Every test works on its own document with one container and one plain sketch, built by the
// fixture, and reaches the sketcher through interfaces queried from that sketch or by
// instantiating start-ups of VekSketcher.feat. The assertion log is shared by the whole process;
// the fixture empties it last, so a test counts the messages of its own calls. The tests go from
// names to objects: first which start-up each method names and whether it can be instantiated,
// then what the objects made from such start-ups answer about their sketch, their detail or their
// elements.
bool VekSketcherRegistered();

namespace {

class SketchStartUpsTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests need not check
    // sketch_ again. The log is cleared at the very end, because messages from building the
    // document and the sketch would otherwise enter the counts.
    void SetUp() override {
        ASSERT_TRUE(VekSketcherRegistered());
        doc_ = VekDocument::Create("Part");
        ASSERT_EQ(doc_->CreateContainer("VekMoxCont", "", &container_), S_OK);
        container_->Release();  // the document keeps it
        VekISpecObject* sketch = nullptr;
        VekBaseUnknown* support = nullptr;
        ASSERT_EQ(VekSketchFactoryExt::MakeSketch(static_cast<VekIContainer*>(container_), "VekHost.feat", "Sketch",
                                                  nullptr, &sketch, &support),
                  S_OK);
        // Both out-pointers go into smart variables by Adopt: the support's variable ends with
        // this method, the sketch's lasts until TearDown.
        auto holdSupport = VekBaseUnknown_var::Adopt(support);
        sketch_ = VekISpecObject_var::Adopt(sketch);
        VekAssertionLog::Instance().Clear();
    }
    // The sketch is let go before the document whose container it lives in. container_ is left
    // alone, since its reference was given back in SetUp; it must not be used once doc_ is gone.
    void TearDown() override {
        sketch_ = nullptr;
        doc_ = nullptr;
    }
    // Compares the whole message, so a record that merely contains the text is not counted. The
    // count covers what was logged since the last Clear.
    static int Logged(const char* message) {
        int n = 0;
        for (const auto& r : VekAssertionLog::Instance().Records()) n += r.message == message ? 1 : 0;
        return n;
    }

    VekVar<VekDocument> doc_;
    VekContainer* container_ = nullptr;
    VekISpecObject_var sketch_;
};

TEST_F(SketchStartUpsTest, APlainSketchNamesTheSketchersOwnTypesAndRefusesWhatItDoesNotModel) {
    // The kinds the stand-in models, by method; every other method is refused.
    const std::map<std::string, std::string> modelled = {
        {"GetSolveManagerStartUpInfo", "SketchSolveManager"},
        {"GetPointStartUpInfo", "Point2D"},
        {"GetLineStartUpInfo", "Line2D"},
        {"GetCircleStartUpInfo", "Circle2D"},
        {"GetArcStartUpInfo", "Circle2D"},
        {"GetSilhouetteGeometryStartUpInfo", "SilhouetteGeometry"},
        {"GetProjectedGeometryStartUpInfo", "ProjectedGeometry"},
        {"GetIntersectedGeometryStartUpInfo", "IntersectedGeometry"},
        {"GetOffsetGeometryStartUpInfo", "OffsetGeometry"},
        {"GetR21ProjectedGeometryStartUpInfo", "R21ProjectedGeometry"},
        {"GetR21IntersectedGeometryStartUpInfo", "R21IntersectedGeometry"},
        {"GetR21SilhouetteGeometryStartUpInfo", "R21SilhouetteGeometry"},
        {"GetImportedGeometryStartUpInfo", "Imported2DLine"},
        {"GetR7ImportedGeometryStartUpInfo", "Imported2DLine"},
        {"GetImportedArcStartUpInfo", "Imported2DArc"},
        {"GetFixTogetherStartUpInfo", "FixTogether2D"},
    };
    VekISketchObjectStartUps_var startUps(sketch_);
    ASSERT_TRUE(startUps);
    // The size and the names at indices 0, 33 and 52 pin the table at its start, middle and end:
    // an entry inserted before index 33 would move the name expected there.
    ASSERT_EQ(VekSketchStartUpMethods().size(), 53u);
    EXPECT_STREQ(VekSketchStartUpMethods()[0].name, "GetAbsoluteAxisStartUpInfo");
    EXPECT_STREQ(VekSketchStartUpMethods()[33].name, "GetProjectedGeometryStartUpInfo");
    EXPECT_STREQ(VekSketchStartUpMethods()[52].name, "GetInternalProfileStartUpInfo");
    int found = 0;
    for (const VekSketchStartUpMethod& m : VekSketchStartUpMethods()) {
        SCOPED_TRACE(m.name);
        // The strings start as "held", so the empty strings expected after a refusal prove that
        // the method cleared them and did not just leave them alone.
        VekUnicodeString startUp = "held", catalog = "held";
        VekAssertionLog::Instance().Clear();
        // m.method is a pointer to member, so it is called on the raw interface pointer taken out
        // of the smart variable.
        const HRESULT rc = (startUps.get()->*m.method)(startUp, catalog);
        auto it = modelled.find(m.name);
        if (it == modelled.end()) {
            // With 53 methods and 16 entries in the map, 37 methods end here, and each must log
            // its refusal exactly once; the Clear above keeps the count per method.
            EXPECT_EQ(rc, E_NOTIMPL);
            EXPECT_EQ(startUp, "");
            EXPECT_EQ(catalog, "");
            EXPECT_EQ(Logged("Not Implemented"), 1);
            continue;
        }
        ++found;
        EXPECT_EQ(rc, S_OK);
        EXPECT_EQ(startUp, it->second.c_str());
        EXPECT_EQ(catalog, "VekSketcher.feat");
        EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
        // What is named can be instantiated.
        VekISpecObject_var made;
        EXPECT_EQ(VekOsmSUHandler(startUp, "", catalog).Instanciate(made, sketch_.get(), ""), S_OK);
    }
    // The loop walks the methods and not the map, so a map key that matches no method would go
    // unnoticed without this count.
    EXPECT_EQ(found, static_cast<int>(modelled.size()));
}

TEST_F(SketchStartUpsTest, AnImportSetOfEachKindIsTheTypeTheSketchNamesAndAnswersAsASetOfTheSketch) {
    struct Case {
        VekUseEdgeKind kind;
        const char* type;
    };
    const Case cases[] = {
        {VekUseEdgeKind::Projected, "ProjectedGeometry"},
        {VekUseEdgeKind::Intersected, "IntersectedGeometry"},
        {VekUseEdgeKind::Silhouette, "SilhouetteGeometry"},
        {VekUseEdgeKind::Offset, "OffsetGeometry"},
        {VekUseEdgeKind::R21Projected, "R21ProjectedGeometry"},
        {VekUseEdgeKind::R21Intersected, "R21IntersectedGeometry"},
        {VekUseEdgeKind::R21Silhouette, "R21SilhouetteGeometry"},
    };
    VekI2DElementFactory_var elements(sketch_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        VekISpecObject_var set;
        // The sketch itself is passed as the imported element, which is why the link
        // Imported3DElem must lead back to it below.
        ASSERT_EQ(elements->CreateImportSet(c.kind, sketch_.get(), VekOut<VekISpecObject>(set)), S_OK);
        EXPECT_EQ(set->GetType(), c.type);
        EXPECT_TRUE(VekI2DImportedGeometrySet_var(set));
        EXPECT_TRUE(VekI2DImportedGeometry_var(set));
        // Implementations are compared here, because two interface pointers to one object need not
        // be equal.
        EXPECT_EQ(VekSpecAttrByName::GetLink(set.get(), "Imported3DElem").get(), sketch_->GetImpl());
        EXPECT_EQ(set->GetFather()->GetImpl(), sketch_->GetImpl());
        VekISketch_var holder;
        EXPECT_EQ(VekISketchElement_var(set)->GetSketch(IID_VekISketch, VekOut(holder)), S_OK);
        EXPECT_EQ(holder->GetImpl(), sketch_->GetImpl());
    }
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
    // A kind the sketcher does not know makes nothing.
    const int before = container_->GetMemberCount();
    VekISpecObject* raw = nullptr;
    // The kind is rejected before anything is instantiated or left behind: the out-pointer stays
    // null and the container has as many members as before. The single message counts from an
    // empty log, as checked just above.
    EXPECT_EQ(elements->CreateImportSet(static_cast<VekUseEdgeKind>(7), nullptr, &raw), E_INVALIDARG);
    EXPECT_EQ(raw, nullptr);
    EXPECT_EQ(Logged("Unknown use-edge kind"), 1);
    EXPECT_EQ(container_->GetMemberCount(), before);
}

TEST_F(SketchStartUpsTest, AnElementsSketchIsItsNearestSketchFather) {
    VekI2DElementFactory_var elements(sketch_);
    VekISpecObject_var set, arc, line;
    ASSERT_EQ(elements->CreateImportSet(VekUseEdgeKind::Projected, nullptr, VekOut<VekISpecObject>(set)), S_OK);
    // The arc is made in the import set and not directly in the sketch, so its search has to go
    // past the set to reach the sketch.
    ASSERT_EQ(elements->CreateImportedArc(set.get(), nullptr, 0, 0, 5, 0, 1, VekOut<VekISpecObject>(arc)), S_OK);
    ASSERT_EQ(elements->CreateLine(0, 0, 1, 0, VekOut<VekISpecObject>(line)), S_OK);
    for (const VekISpecObject_var& element : {set, arc, line}) {
        VekBaseUnknown_var holder;
        ASSERT_EQ(VekISketchElement_var(element)->GetSketch(IID_VekBaseUnknown, VekOut(holder)), S_OK);
        EXPECT_EQ(holder.get(), sketch_->GetImpl());
    }
    // Asked for an interface the sketch does not answer, or held by no sketch: nothing.
    VekBaseUnknown_var none;
    // The two failures differ: E_NOINTERFACE means that a sketch was found but does not answer the
    // interface, while E_FAIL below means that no sketch holds the element, the line there being
    // instantiated straight in the container.
    EXPECT_EQ(VekISketchElement_var(arc)->GetSketch(IID_VekI2DDitto, VekOut(none)), E_NOINTERFACE);
    EXPECT_FALSE(none);
    VekISpecObject_var loose;
    ASSERT_EQ(VekOsmSUHandler("Line2D", "", "VekSketcher.feat")
                  .Instanciate(loose, static_cast<VekIContainer*>(container_), ""),
              S_OK);
    EXPECT_EQ(VekISketchElement_var(loose)->GetSketch(IID_VekBaseUnknown, VekOut(none)), E_FAIL);
    EXPECT_FALSE(none);
}

TEST_F(SketchStartUpsTest, ADittoGivesItsDetailAndAFixTogetherItsElements) {
    VekI2DElementFactory_var elements(sketch_);
    VekISpecObject_var a, b, ditto, group;
    ASSERT_EQ(elements->CreateLine(0, 0, 1, 0, VekOut<VekISpecObject>(a)), S_OK);
    ASSERT_EQ(elements->CreatePoint(2, 2, VekOut<VekISpecObject>(b)), S_OK);
    ASSERT_EQ(VekOsmSUHandler("Ditto2D", "", "VekSketcher.feat").Instanciate(ditto, sketch_.get(), "ditto"), S_OK);
    ASSERT_EQ(VekOsmSUHandler("FixTogether2D", "", "VekSketcher.feat").Instanciate(group, sketch_.get(), "g"), S_OK);
    VekBaseUnknown_var detail;
    // S_FALSE is a success code, so a caller that tests with SUCCEEDED must still look at the
    // pointer: a ditto without a detail gives none.
    EXPECT_EQ(VekI2DDitto_var(ditto)->GetDetail(detail), S_FALSE);
    EXPECT_FALSE(detail);
    ASSERT_EQ(VekSpecAttrByName::SetFeature(ditto.get(), "DittoDetail", a.get()), S_OK);
    EXPECT_EQ(VekI2DDitto_var(ditto)->GetDetail(detail), S_OK);
    EXPECT_EQ(detail->GetImpl(), a->GetImpl());
    // b goes in before a, against the order in which they were made, so the list below shows the
    // order of appending. These lists count from 1.
    ASSERT_EQ(VekSpecAttrByName::Append(group.get(), "FixTogetherElements", b.get()), S_OK);
    ASSERT_EQ(VekSpecAttrByName::Append(group.get(), "FixTogetherElements", a.get()), S_OK);
    VekListValVekBaseUnknown_var fixed;
    EXPECT_EQ(VekI2DFixTogether_var(group)->ListFixedElements(fixed), S_OK);
    ASSERT_EQ(fixed.Size(), 2);
    EXPECT_EQ(fixed[1]->GetImpl(), b->GetImpl());
    EXPECT_EQ(fixed[2]->GetImpl(), a->GetImpl());
    // Children of the sketch, found by their interface.
    ASSERT_EQ(VekIDescendants_var(sketch_)->Append(ditto.get()), S_OK);
    ASSERT_EQ(VekIDescendants_var(sketch_)->Append(group.get()), S_OK);
    VekListValVekISpecObject_var dittos, groups;
    ASSERT_EQ(VekIDescendants_var(sketch_)->GetDirectChildren("VekI2DDitto", dittos), S_OK);
    ASSERT_EQ(VekIDescendants_var(sketch_)->GetDirectChildren("VekI2DFixTogether", groups), S_OK);
    // One hit in each list shows that the search tells the two children apart by interface: the
    // ditto is not listed as a fix-together, nor the other way round.
    ASSERT_EQ(dittos.Size(), 1);
    ASSERT_EQ(groups.Size(), 1);
    EXPECT_EQ(dittos[1]->GetImpl(), ditto->GetImpl());
    EXPECT_EQ(groups[1]->GetImpl(), group->GetImpl());
}

}  // namespace
