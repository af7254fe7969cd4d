// The axis manager's own toolbox: its lookup and removal, the entity it links and the plane that entity gives,
// the support of a sketch, and the featurization of faces into the layout proxy.
#include <gtest/gtest.h>

#include <memory>

#include "VekAssociationLayout.h"
#include "VekDftModelToolbox.h"
#include "VekIMfBRep.h"
#include "VekISketchElement.h"
#include "VekMoxViewPlanePrivateToolbox.h"
#include "VekNuxViewStandIn.h"
#include "VekPartStandIn.h"
#include "VekPlane.h"
#include "VekSpecAttrByName.h"

namespace association_test {
namespace {

using Pt = VekMoxViewPlanePrivateToolbox;

class PlanePrivateToolboxTest : public ::testing::Test, public AssociationLayout {
protected:
    VekISpecObject_var Create(const VekIMoxView_var& view, const VekBaseUnknown_var& entity) {
        VekISpecObject_var axisManager;
        EXPECT_EQ(Pt::CreateAxisManager(view.get(), entity.get(), VekOut<VekISpecObject>(axisManager)), S_OK)
            << DumpLog();
        return axisManager;
    }
    static std::unique_ptr<VekMathPlane> PlaneOf(const VekISpecObject_var& axisManager, HRESULT expected = S_OK) {
        VekMathPlane* plane = nullptr;
        EXPECT_EQ(Pt::GetAxisManagerAssocPlaneValue(axisManager.get(), &plane), expected);
        return std::unique_ptr<VekMathPlane>(plane);
    }
    // A face of a new body of the part on a plane feature (or its inverse), through (0, 0, 7).
    VekISpecObject_var FaceOn(const VekBaseUnknown_var& planeFeature) {
        VekISpecObject_var body, face;
        EXPECT_EQ(VekPartStandIn::AddBody(PartFeature(), "Sheet", body), S_OK);
        VekListOfMathPoint points;
        for (const VekMathPoint& p : {VekMathPoint(0, 0, 7), VekMathPoint(5, 0, 7), VekMathPoint(5, 5, 7)})
            points.Append(p);
        EXPECT_EQ(VekPartStandIn::AddFaceOn(body.get(), planeFeature.get(), points, face), S_OK);
        return face;
    }
};

TEST_F(PlanePrivateToolboxTest, AViewWithoutAxisManagerHasNoneToFindOrRemove) {
    VekIMoxView_var v = MakeView();
    VekISpecObject* found = reinterpret_cast<VekISpecObject*>(0x1);
    EXPECT_EQ(Pt::GetAxisManager(v.get(), &found), S_OK);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(Pt::RemoveAxisManager(v.get(), 0), S_OK);
    EXPECT_EQ(Pt::RemoveAxisManager(nullptr, 0), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
}

TEST_F(PlanePrivateToolboxTest, ANewAxisManagerLinksItsEntityAndAnswersForTheViewsSketchSupport) {
    VekIMoxView_var v = MakeView();
    VekISpecObject_var axisManager = Create(v, W());
    ASSERT_TRUE(axisManager);
    EXPECT_EQ(axisManager->GetType(), "AxisManagerMox");
    EXPECT_TRUE(VekIsEqual(axisManager->GetFather().get(), v.get()));
    EXPECT_TRUE(VekIsEqual(AxisManagerOf(v).get(), axisManager.get()));
    EXPECT_EQ(ReverseN(axisManager), 0) << "the catalog's initial value";
    VekBaseUnknown* entity = nullptr;
    ASSERT_EQ(Pt::GetAxisManagerAssocEntity(axisManager.get(), &entity), S_OK);
    VekBaseUnknown_var held = VekBaseUnknown_var::Adopt(entity);
    EXPECT_EQ(held.get(), W()->GetImpl());
    // The sketch support answers what the axis manager does not: the sketch element, whose sketch is the view.
    VekISketchElement_var element(axisManager);
    ASSERT_TRUE(element);
    VekISpecObject_var sketch;
    ASSERT_EQ(element->GetSketch(IID_VekISpecObject, VekOut(sketch)), S_OK);
    EXPECT_TRUE(VekIsEqual(sketch.get(), v.get()));
    EXPECT_EQ(LogSize(), 0u);

    VekISpecObject_var none;
    EXPECT_EQ(Pt::CreateAxisManager(v.get(), nullptr, VekOut<VekISpecObject>(none)), E_UNEXPECTED);
    EXPECT_EQ(Pt::CreateAxisManager(View().get(), W().get(), nullptr), E_UNEXPECTED);
}

TEST_F(PlanePrivateToolboxTest, AnAxisManagerWithoutEntityGivesNoPlaneAndRemovesNothing) {
    VekIMoxView_var v = MakeView();
    VekISpecObject_var axisManager = Create(v, W());
    ASSERT_EQ(VekSpecAttrByName::SetLink(axisManager.get(), "AssocEntity", nullptr), S_OK);
    VekBaseUnknown* entity = reinterpret_cast<VekBaseUnknown*>(0x1);
    EXPECT_EQ(Pt::GetAxisManagerAssocEntity(axisManager.get(), &entity), S_OK);
    EXPECT_EQ(entity, nullptr);
    EXPECT_FALSE(PlaneOf(axisManager, S_FALSE));
    EXPECT_EQ(Pt::RemoveAssocEntityLink(axisManager.get()), S_FALSE);
    EXPECT_EQ(Pt::GetAxisManagerAssocPlaneValue(nullptr, nullptr), E_UNEXPECTED);
}

TEST_F(PlanePrivateToolboxTest, PlanesAndAnnotationViewsGiveTheirOwnOriginAndDirections) {
    const VekMathPlane slanted(VekMathPoint(3, 4, 5), VekMathVector(0, 1, 0), VekMathVector(0, 0, 1));
    VekISpecObject_var plane = AddPlane("Slanted", slanted);
    VekISpecObject_var nux;
    ASSERT_EQ(VekNuxViewStandIn::AddNuxView(PartFeature(), &slanted, nux), S_OK);
    VekISpecObject_var bare;
    ASSERT_EQ(VekNuxViewStandIn::AddNuxView(PartFeature(), nullptr, bare), S_OK);
    double x = 0.0;
    for (const VekBaseUnknown_var& entity : {VekBaseUnknown_var(plane), VekBaseUnknown_var(nux)}) {
        VekISpecObject_var axisManager = Create(MakeView(9, x += 40.0), entity);
        std::unique_ptr<VekMathPlane> given = PlaneOf(axisManager);
        ASSERT_TRUE(given);
        EXPECT_EQ(*given, slanted);
    }
    EXPECT_FALSE(PlaneOf(Create(MakeView(9, 200.0), bare), S_FALSE)) << "an annotation view without plane";
}

TEST_F(PlanePrivateToolboxTest, AFaceIsListedInANewProxyAndGivesThePlaneThroughTheFootOfThePerpendicular) {
    // An off-centre box, so that the foot of the perpendicular is not the face's own corner.
    VekISpecObject_var box;
    ASSERT_EQ(VekPartStandIn::AddBox(PartFeature(), "Box", VekMathPoint(10, 20, 30), VekMathPoint(14, 25, 36), box),
              S_OK);
    VekListValVekISpecObject_var faces;
    ASSERT_EQ(VekSpecAttrByName::GetFeatures(box.get(), "Faces", faces), S_OK);
    ASSERT_FALSE(Proxy());
    VekISpecObject_var axisManager = Create(MakeView(), faces[4]);  // y high, normal +y
    ASSERT_TRUE(Proxy()) << "made in the part container at the first featurization";
    EXPECT_EQ(Proxy()->GetFeatContainer().get(), PartContainer());
    VekIMfBRep_var brep(EntityOf(axisManager));
    ASSERT_TRUE(brep);
    ASSERT_EQ(FBRepList().Size(), 1);
    EXPECT_TRUE(VekIsEqual(FBRepList()[1].get(), brep.get()));
    std::unique_ptr<VekMathPlane> given = PlaneOf(axisManager);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->GetOrigin(), VekMathPoint(0, 25, 0));
    EXPECT_EQ(given->GetNormal(), VekMathVector(0, 1, 0));
    EXPECT_EQ(*given, VekMathPlane(VekMathPoint(0, 25, 0), VekMathVector(0, 1, 0)));
    EXPECT_EQ(VekTestPart::IntAttr(brep.get(), "BRepMode"), 1) << "by contracts unless the environment says static";

    // A second face goes into the same list beside the first.
    (void)Create(MakeView(9, 100.0), faces[2]);
    EXPECT_EQ(FBRepList().Size(), 2);
    EXPECT_EQ(PartCountOfType("LayoutProxy"), 1);
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(PlanePrivateToolboxTest, AFaceOfAPlaneFeatureTakesItsPlaneAndAnInvertedOneTheReversedNormal) {
    const VekMathPlane plane(VekMathPoint(0, 0, 7), VekMathVector(1, 0, 0), VekMathVector(0, 1, 0));
    VekISpecObject_var planeFeature = AddPlane("P", plane);
    VekISpecObject_var inverse;
    ASSERT_EQ(VekPartStandIn::AddInversePlane(PartFeature(), planeFeature.get(), "Inverse", inverse), S_OK);
    std::unique_ptr<VekMathPlane> straight = PlaneOf(Create(MakeView(9, 40.0), FaceOn(planeFeature)));
    std::unique_ptr<VekMathPlane> reversed = PlaneOf(Create(MakeView(9, 80.0), FaceOn(inverse)));
    ASSERT_TRUE(straight && reversed);
    EXPECT_EQ(straight->GetOrigin(), VekMathPoint(0, 0, 7));
    EXPECT_EQ(straight->GetNormal(), VekMathVector(0, 0, 1));
    EXPECT_EQ(reversed->GetOrigin(), VekMathPoint(0, 0, 7));
    EXPECT_EQ(reversed->GetNormal(), VekMathVector(0, 0, -1));
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(PlanePrivateToolboxTest, ACurvedFaceGivesNoPlane) {
    VekISpecObject_var tube, curved;
    ASSERT_EQ(VekPartStandIn::AddBody(PartFeature(), "Tube", tube), S_OK);
    ASSERT_EQ(VekPartStandIn::AddCurvedFace(tube.get(), VekMathPoint(), VekMathVector(0, 0, 1), 4.0, curved), S_OK);
    VekISpecObject_var axisManager = Create(MakeView(), curved);
    ASSERT_TRUE(VekIMfBRep_var(EntityOf(axisManager)));
    EXPECT_FALSE(PlaneOf(axisManager, S_FALSE));
}

TEST_F(PlanePrivateToolboxTest, AFaceThatCannotBeListedLeavesNoBRepFeatureBehind) {
    // A view that belongs to no layout: the B-rep feature finds no proxy to be listed in.
    VekISpecObject_var loose = Make("ViewMox", "Pellwise.feat", LayoutContainer());
    ASSERT_TRUE(loose);
    VekISpecObject_var axisManager;
    EXPECT_EQ(Pt::CreateAxisManager(loose.get(), Face(2).get(), VekOut<VekISpecObject>(axisManager)), E_UNEXPECTED);
    EXPECT_EQ(PartCountOfType("BRepFeature"), 0);
    // The axis manager stays, without entity: its next update deletes it.
    ASSERT_TRUE(axisManager);
    EXPECT_FALSE(EntityOf(axisManager));
    EXPECT_FALSE(axisManager->IsNull());
}

TEST_F(PlanePrivateToolboxTest, RemovalDeletesAFeaturizedFaceUnlessTheLinkIsClearedFirst) {
    VekIMoxView_var first = MakeView(9, 40.0), second = MakeView(9, 80.0);
    VekISpecObject_var firstBRep(EntityOf(Create(first, Face(2))));
    VekISpecObject_var secondBRep(EntityOf(Create(second, Face(3))));
    ASSERT_EQ(FBRepList().Size(), 2);
    ASSERT_EQ(Pt::RemoveAxisManager(first.get(), 0), S_OK);
    EXPECT_FALSE(AxisManagerOf(first));
    EXPECT_TRUE(firstBRep->IsNull());
    ASSERT_EQ(Pt::RemoveAxisManager(second.get(), 1), S_OK);
    EXPECT_FALSE(AxisManagerOf(second));
    EXPECT_FALSE(secondBRep->IsNull());
    ASSERT_EQ(FBRepList().Size(), 1);
    EXPECT_TRUE(VekIsEqual(FBRepList()[1].get(), secondBRep.get()));

    // Planes are never deleted with their axis manager.
    VekIMoxView_var third = MakeView(9, 120.0);
    VekISpecObject_var axisManager = Create(third, W());
    EXPECT_EQ(Pt::RemoveAssocEntityLink(axisManager.get()), S_FALSE);
    ASSERT_EQ(Pt::RemoveAxisManager(third.get(), 0), S_OK);
    EXPECT_FALSE(W()->IsNull());
}

TEST_F(PlanePrivateToolboxTest, WhatIsNoAxisManagerHasNoEntityKey) {
    ClearLog();
    // A view is no axis manager: nothing is read, nothing is deleted.
    EXPECT_EQ(Pt::RemoveAssocEntityLink(View().get()), S_FALSE);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
}

TEST_F(PlanePrivateToolboxTest, TheSupportOfASketch) {
    VekISpecObject* support = nullptr;
    ASSERT_EQ(Pt::GetSketchPlanarSupport(Sketch().get(), &support), S_OK);
    VekISpecObject_var held = VekISpecObject_var::Adopt(support);
    EXPECT_EQ(held->GetType(), "SketchSupport");
    EXPECT_TRUE(VekIsEqual(held->GetFather().get(), Sketch().get()));
    VekISpecObject* unchanged = nullptr;
    EXPECT_EQ(Pt::GetSketchPlanarSupport(W().get(), &unchanged), E_UNEXPECTED);
    EXPECT_EQ(unchanged, nullptr);
}

}  // namespace
}  // namespace association_test
