/*
 * Checks the part document that VekPartStandIn builds and how it stands up to undo, redo and
 * refused input. The fixture's tests start from a finished part made by CreatePart, while the undo
 * and refusal tests use documents of their own and call BuildPart on them. Results are read back
 * through the interfaces the features answer to, such as VekIPrtPart for the lists of planes,
 * bodies and sketches. The assertion log is one shared instance, so it has to be cleared before
 * its records are counted.
 */
#include <gtest/gtest.h>

#include "VekAssert.h"
#include "VekBaseObject.h"
#include "VekContainer.h"
#include "VekIBasicTool.h"
#include "VekIMfPlane.h"
#include "VekIPrtContainer.h"
#include "VekIPrtPart.h"
#include "VekIQuibPlane.h"
#include "VekISketch.h"
#include "VekPartStandIn.h"
#include "VekPlane.h"
#include "VekSpecObjServices.h"

namespace {

// Answers an empty handle for a null document or one without a part container. The container is
// cast to VekIContainer first, which fixes the base that the handle is made from.
VekIPrtContainer_var PartContainer(VekDocument* doc) {
    VekContainer* c = doc ? doc->FindContainer(VekDocument::PartContainerType) : nullptr;
    return c ? VekIPrtContainer_var(static_cast<VekIContainer*>(c)) : nullptr;
}

// Uses -1 for a document without a part container, which keeps it apart from an empty container
// with 0 members. Unlike PartContainer it dereferences doc at once, so doc must not be null.
int MemberCount(VekDocument* doc) {
    VekContainer* c = doc->FindContainer(VekDocument::PartContainerType);
    return c ? c->GetMemberCount() : -1;
}

class PartStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on the
        // part having been created.
        ASSERT_EQ(VekPartStandIn::CreatePart("Part1", doc_, part_), S_OK);
        // Drops whatever building the part logged, so that later record counts cover the test's
        // own calls only.
        VekAssertionLog::Instance().Clear();
    }
    VekVar<VekDocument> doc_;
    VekISpecObject_var part_;
};

TEST_F(PartStandInTest, PartDocumentHoldsThePartFeatureInItsPartContainer) {
    ASSERT_TRUE(doc_);
    EXPECT_EQ(doc_->GetKind(), "Part");
    VekIPrtContainer_var container = PartContainer(doc_.get());
    ASSERT_TRUE(container);
    VekISpecObject_var found;
    ASSERT_EQ(container->GetPart(found), S_OK);
    EXPECT_EQ(found->GetImpl(), part_->GetImpl());
    EXPECT_EQ(found->GetType(), "MechanicalPart");
    EXPECT_EQ(found->GetName(), "Part1");
    EXPECT_FALSE(found->GetFather());
    EXPECT_EQ(found->GetFeatContainer()->GetContainerType(), "VekPrtCont");
    // The exact late type, as the layout compares it.
    VekBaseObject* impl = VekBaseObject::FromUnknown(part_.get());
    ASSERT_NE(impl, nullptr);
    EXPECT_EQ(impl->GetLookupType(), VekFindLateType("MechanicalPart"));
    EXPECT_TRUE(VekIPrtPart_var(part_));
}

TEST_F(PartStandInTest, StandardPlanesReadBackExactlyAndAnswerAsWireframePlanes) {
    struct Expected {
        const char* name;
        VekMathVector first;
        VekMathVector second;
        VekMathVector normal;
    };
    // The normal in a row is the cross product of its first and second directions, so their order
    // matters: for zx, (0,0,1) x (1,0,0) gives (0,1,0), and swapping them would give (0,-1,0).
    const Expected expected[] = {
        {"xy plane", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"yz plane", {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {"zx plane", {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    };
    VekListValVekISpecObject_var planes;
    ASSERT_EQ(VekIPrtPart_var(part_)->ListPlanes(planes), S_OK);
    ASSERT_EQ(planes.Size(), 3);
    for (int i = 1; i <= 3; ++i) {
        const Expected& e = expected[i - 1];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(planes[i]->GetType(), "Plane");
        EXPECT_EQ(planes[i]->GetName(), e.name);
        EXPECT_EQ(planes[i]->GetFather()->GetImpl(), part_->GetImpl());
        // A plane feature answers to this interface as well as to VekPlane; a box face answers
        // only to VekPlane of the two, as the planar face tests check.
        EXPECT_TRUE(VekIQuibPlane_var(planes[i]));
        VekPlane_var geometry(planes[i]);
        ASSERT_TRUE(geometry);
        VekMathPlane p;
        ASSERT_EQ(geometry->GetMathPlane(p), S_OK);
        EXPECT_EQ(p, VekMathPlane(VekMathPoint(), e.first, e.second));
        EXPECT_EQ(p.GetNormal(), e.normal);
    }
}

TEST_F(PartStandInTest, MainBodyIsABoxOfSixPlanarFaces) {
    VekListValVekISpecObject_var bodies;
    ASSERT_EQ(VekIPrtPart_var(part_)->ListBodies(bodies), S_OK);
    ASSERT_EQ(bodies.Size(), 1);
    EXPECT_EQ(bodies[1]->GetName(), VekPartStandIn::BodyName);
    VekIBasicTool_var body(bodies[1]);
    ASSERT_TRUE(body);
    VekListValVekISpecObject_var faces;
    ASSERT_EQ(body->ListFaces(faces), S_OK);
    EXPECT_EQ(faces.Size(), 6);
    for (const auto& f : faces) EXPECT_EQ(f->GetFather()->GetImpl(), bodies[1]->GetImpl());
}

TEST_F(PartStandInTest, SketchLiesOnTheXyPlane) {
    VekListValVekISpecObject_var sketches;
    ASSERT_EQ(VekIPrtPart_var(part_)->ListSketches(sketches), S_OK);
    ASSERT_EQ(sketches.Size(), 1);
    EXPECT_EQ(sketches[1]->GetFather()->GetImpl(), part_->GetImpl());
    VekISketch_var sketch(sketches[1]);
    ASSERT_TRUE(sketch);
    double o[3], d1[3], d2[3];
    ASSERT_EQ(sketch->GetAxisData(o, d1, d2), S_OK);
    EXPECT_EQ(VekMathPlane(VekMathPoint(o[0], o[1], o[2]), VekMathVector(d1[0], d1[1], d1[2]),
                           VekMathVector(d2[0], d2[1], d2[2])),
              VekMathPlane());
}

TEST(PartStandInUndoTest, UndoOfThePartCreationRemovesItAndRedoBringsTheSameBack) {
    VekVar<VekDocument> doc = VekDocument::Create("Part");
    ASSERT_EQ(MemberCount(doc.get()), 0);
    // The whole build goes into one transaction, since a single Undo has to take back the part
    // with everything below it.
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc.get(), "Create part"), S_OK);
    VekISpecObject_var part;
    ASSERT_EQ(VekPartStandIn::BuildPart(doc.get(), "Part2", part), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc.get()), S_OK);
    // Kept to show that redo restores the full count. The bound below is just met by 1 part, 3
    // planes, 1 body and 6 faces, which make 11.
    const int members = MemberCount(doc.get());
    EXPECT_GT(members, 10);  // part, three planes, body, six faces at least

    ASSERT_EQ(VekSpecObjServices::Undo(doc.get()), S_OK);
    EXPECT_EQ(MemberCount(doc.get()), 0);
    // The handle still holds the object after the undo; the object itself answers that it is null,
    // so a set handle alone does not prove a live feature.
    EXPECT_TRUE(part->IsNull());
    VekISpecObject_var none;
    EXPECT_EQ(PartContainer(doc.get())->GetPart(none), E_FAIL);
    EXPECT_FALSE(none);

    ASSERT_EQ(VekSpecObjServices::Redo(doc.get()), S_OK);
    EXPECT_EQ(MemberCount(doc.get()), members);
    EXPECT_FALSE(part->IsNull());
    VekISpecObject_var back;
    ASSERT_EQ(PartContainer(doc.get())->GetPart(back), S_OK);
    // Redo revives the same object instead of making a copy, so handles taken before the undo work
    // again.
    EXPECT_EQ(back->GetImpl(), part->GetImpl());
    VekListValVekISpecObject_var planes, bodies;
    ASSERT_EQ(VekIPrtPart_var(part)->ListPlanes(planes), S_OK);
    ASSERT_EQ(VekIPrtPart_var(part)->ListBodies(bodies), S_OK);
    EXPECT_EQ(planes.Size(), 3);
    EXPECT_EQ(bodies.Size(), 1);
}

TEST(PartStandInRefusalTest, BuildPartRefusesWhatIsNoEmptyPartDocument) {
    VekVar<VekDocument> product = VekDocument::Create("Product");
    VekVar<VekDocument> used;
    VekISpecObject_var first;
    ASSERT_EQ(VekPartStandIn::CreatePart("Used", used, first), S_OK);
    struct Case {
        const char* what;
        VekDocument* doc;
        HRESULT expected;
        const char* message;
    };
    const Case cases[] = {
        {"null document", nullptr, E_INVALIDARG, ""},
        {"product document", product.get(), E_INVALIDARG, "The document is not a part document"},
        {"document with a part", used.get(), E_FAIL, "The document has a part already"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case, so that Records()[0] belongs to this case and exactly one record is
        // expected from it.
        VekAssertionLog::Instance().Clear();
        VekISpecObject_var part;
        EXPECT_EQ(VekPartStandIn::BuildPart(c.doc, "P", part), c.expected);
        EXPECT_FALSE(part);
        ASSERT_EQ(VekAssertionLog::Instance().Records().size(), 1u);
        EXPECT_EQ(VekAssertionLog::Instance().Records()[0].message, c.message);
    }
    // A product document from VekDocument::Create has no part container, and the refused build has
    // not added one.
    EXPECT_EQ(MemberCount(product.get()), -1);
}

TEST_F(PartStandInTest, AddersRefuseObjectsOfTheWrongKindAndDegenerateGeometry) {
    VekListValVekISpecObject_var planes, bodies;
    ASSERT_EQ(VekIPrtPart_var(part_)->ListPlanes(planes), S_OK);
    ASSERT_EQ(VekIPrtPart_var(part_)->ListBodies(bodies), S_OK);
    // The second direction is twice the first, so their cross product is zero and they span no
    // plane.
    const VekMathPlane flat(VekMathPoint(), VekMathVector(1, 0, 0), VekMathVector(2, 0, 0));
    const int before = MemberCount(doc_.get());
    VekISpecObject_var out;
    EXPECT_EQ(VekPartStandIn::AddPlane(nullptr, VekMathPlane(), "p", out), E_INVALIDARG);
    EXPECT_EQ(VekPartStandIn::AddPlane(planes[1].get(), VekMathPlane(), "p", out), E_INVALIDARG);
    EXPECT_EQ(VekPartStandIn::AddPlane(part_.get(), flat, "p", out), E_INVALIDARG);
    EXPECT_EQ(VekPartStandIn::AddBody(bodies[1].get(), "b", out), E_INVALIDARG);
    // Both corners have y = 0, so the box would have no thickness along y.
    EXPECT_EQ(VekPartStandIn::AddBox(part_.get(), "b", VekMathPoint(0, 0, 0), VekMathPoint(1, 0, 1), out),
              E_INVALIDARG);
    EXPECT_EQ(VekPartStandIn::AddBox(part_.get(), "b", VekMathPoint(1, 1, 1), VekMathPoint(0, 0, 0), out),
              E_INVALIDARG);
    EXPECT_EQ(VekPartStandIn::AddSketch(part_.get(), bodies[1].get(), out), E_INVALIDARG);
    // The seven calls share one handle, which has to be empty after the last of them; the
    // unchanged member count rules out a feature left behind halfway.
    EXPECT_FALSE(out);
    EXPECT_EQ(MemberCount(doc_.get()), before);
    // One record per refused call; SetUp cleared the log, and the two list calls before them add
    // nothing.
    EXPECT_EQ(VekAssertionLog::Instance().Records().size(), 7u);
}

TEST_F(PartStandInTest, AddedPlaneKeepsAnOffCentreOriginAndMovesUndoably) {
    const VekMathPlane offCentre(VekMathPoint(12.5, -3.0, 7.25), VekMathVector(0, 0.6, 0.8), VekMathVector(1, 0, 0));
    // Adding and moving get a transaction each, so the single Undo further down takes back the
    // move and leaves the plane in place.
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    VekISpecObject_var plane;
    ASSERT_EQ(VekPartStandIn::AddPlane(part_.get(), offCentre, "Offset plane", plane), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    VekIMfPlane_var stored(plane);
    ASSERT_TRUE(stored);
    VekMathPlane read;
    ASSERT_EQ(stored->GetPlane(read), S_OK);
    EXPECT_EQ(read, offCentre);
    VekListValVekISpecObject_var planes;
    ASSERT_EQ(VekIPrtPart_var(part_)->ListPlanes(planes), S_OK);
    ASSERT_EQ(planes.Size(), 4);
    EXPECT_EQ(planes[4]->GetImpl(), plane->GetImpl());

    // Moving the plane writes it, makes it out of date, and undo puts it back.
    ASSERT_EQ(plane->Update(), S_OK);
    const VekMathPlane moved(VekMathPoint(1, 2, 3), VekMathVector(1, 0, 0), VekMathVector(0, 0, 1));
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    ASSERT_EQ(stored->SetPlane(moved), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    // The plane was updated just before the move, so it is the move that made it out of date.
    EXPECT_FALSE(plane->IsUpToDate());
    ASSERT_EQ(stored->GetPlane(read), S_OK);
    EXPECT_EQ(read, moved);
    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    ASSERT_EQ(stored->GetPlane(read), S_OK);
    EXPECT_EQ(read, offCentre);

    VekAssertionLog::Instance().Clear();
    const VekMathPlane degenerate(VekMathPoint(), VekMathVector(0, 0, 0), VekMathVector(1, 0, 0));
    EXPECT_EQ(stored->SetPlane(degenerate), E_INVALIDARG);
    EXPECT_EQ(VekAssertionLog::Instance().Count("", "Degenerate plane"), 1);
    ASSERT_EQ(stored->GetPlane(read), S_OK);
    EXPECT_EQ(read, offCentre);
}

}  // namespace
