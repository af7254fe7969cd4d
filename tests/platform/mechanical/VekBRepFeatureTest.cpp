// Faces made persistent B-rep features, by contracts and by flags; faces on plane features and inverted planes,
// curved faces, and the part sketch's support.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "VekFaceFeaturizeExt.h"
#include "VekIBRepAccess.h"
#include "VekIBasicTool.h"
#include "VekIFeaturize.h"
#include "VekIGeometricalElement.h"
#include "VekIMfBRep.h"
#include "VekIMfPlane.h"
#include "VekIMmiFeaturize.h"
#include "VekIQuibInverse.h"
#include "VekISketch.h"
#include "VekISketchElement.h"
#include "VekISpecAttrAccess.h"
#include "VekMfTopoServices.h"
#include "VekMmrContractServices.h"
#include "VekPartStandIn.h"
#include "VekPlane.h"
#include "VekSpecAttrByName.h"
#include "VekTestPart.h"

namespace {

// The fixture builds on the shared test part and adds what featurization needs: a face to start
// from, contracts filled in step by step, and access to the options recorded on the resulting
// feature. Because the contract helpers create new objects on each call, a test can vary one
// contract without affecting another.
class BRepFeatureTest : public ::testing::Test, public VekTestPart {
protected:
    // These lists count from 1, so faces[1] is the first face. An empty list gives null instead of
    // an access past its end.
    VekISpecObject_var FirstFace() {
        VekListValVekISpecObject_var faces;
        EXPECT_EQ(VekIBasicTool_var(Body())->ListFaces(faces), S_OK);
        return faces.Size() > 0 ? faces[1] : nullptr;
    }
    // The dynamic contract set up with the eleven values the layout uses, in method order.
    static VekIMmiContractDynamic_var SetUpDynamic(int calls = 11) {
        // The parameter cuts the sequence short: 11 steps make a complete contract, while 10 leave
        // out SetRequireTopology, which is how a test gets an incomplete one. It must not exceed
        // 11, the number of steps below.
        VekIMmiContractDynamic_var c;
        EXPECT_EQ(VekMmrContractFactoryServices::CreateDynamicContract(1, c), S_OK);
        bool follow = false;
        // The steps capture by reference and run before this function returns, so the locals they
        // use are still alive. Their order matches the order in which the values later appear in
        // the recorded options.
        const std::function<HRESULT()> steps[] = {
            [&] { return c->SetSupportLevel(0); },
            [&] { return c->SetContextLevel(0); },
            [&] { return c->SetFollowContext(follow); },
            [&] { return c->SetPersistency(1); },
            [&] { return c->SetSharing(0); },
            [&] { return c->SetUpdateMode(1); },
            [&] { return c->SetLinkMode(1); },
            [&] { return c->SetKeepOrientation(true); },
            [&] { return c->SetSameDocumentOnly(true); },
            [&] { return c->SetAllowRelimitation(false); },
            [&] { return c->SetRequireTopology(true); },
        };
        for (int i = 0; i < calls; ++i) EXPECT_EQ(steps[i](), S_OK) << i;
        return c;
    }
    // Sets both values of the classic contract; one with neither of them set is refused by
    // Featurize.
    static VekIMmiBRepFtrContract_var SetUpClassic() {
        VekIMmiBRepFtrContract_var c;
        EXPECT_EQ(VekMmrBrepFtrContractFactoryServices::CreateBrepFtrContractClassic(c), S_OK);
        EXPECT_EQ(c->SetMultiDomain(0), S_OK);
        EXPECT_EQ(c->SetPermanent(1), S_OK);
        return c;
    }
    // Reads the integers the featurization stored on the feature. The contract route leaves
    // thirteen values, the flag route a single combined one. The object must offer attribute
    // access, as the pointer is used without a check.
    static VekListOfInt Options(const VekBaseUnknown_var& brep) {
        VekISpecAttrAccess_var access(brep);
        VekISpecAttrKey_var key = VekISpecAttrKey_var::Adopt(access->GetAttrKey("BRepOptions"));
        VekListOfInt values;
        EXPECT_EQ(access->GetListOfIntegers(key.get(), values), S_OK);
        return values;
    }
    // Lets an expected list be written in place and compared as a whole, so a wrong length fails
    // as well as a wrong value.
    static VekListOfInt Ints(std::initializer_list<int> values) {
        VekListOfInt list;
        for (int v : values) list.Append(v);
        return list;
    }
};

TEST_F(BRepFeatureTest, AFaceFeaturizedByContractsKeepsTheContractsValuesAndAnswersItsSurface) {
    VekISpecObject_var face = FirstFace();
    ASSERT_TRUE(face);
    // The featurization gets a transaction of its own, separate from the later face move, so that
    // each can be undone by itself.
    ASSERT_EQ(Open("featurize"), S_OK);
    VekIMfBRep_var brep;
    ASSERT_EQ(VekIMmiFeaturize_var(face)->Featurize(SetUpClassic().get(), SetUpDynamic().get(), brep), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    ASSERT_TRUE(brep);
    VekISpecObject_var spec(brep);
    EXPECT_EQ(spec->GetType(), "BRepFeature");
    EXPECT_FALSE(spec->GetFather()) << "the featurization gives no father; its user lists it";
    EXPECT_EQ(spec->GetFeatContainer().get(), PartContainer());
    // The mode tells the two routes apart, 1 for contracts and 2 for flags, and with it which
    // layout BRepOptions has.
    EXPECT_EQ(VekTestPart::IntAttr(brep.get(), "BRepMode"), 1);
    // The eleven dynamic values come first, in the order of the setup steps with booleans as 0 or
    // 1. The classic contract's multi-domain 0 and permanent 1 follow, although Featurize takes
    // that contract first.
    EXPECT_EQ(Options(brep), Ints({0, 0, 0, 1, 0, 1, 1, 1, 1, 0, 1, 0, 1}));

    VekListValVekBaseUnknown_var geometries;
    ASSERT_EQ(brep->ListGeometries(nullptr, geometries), S_OK);
    ASSERT_EQ(geometries.Size(), 1);
    // Building a typed pointer from another object asks it for that interface, and the result is
    // null if it has none. A planar face must therefore yield a plane here, while a curved one
    // does not.
    VekPlane_var surface(geometries[1]);
    ASSERT_TRUE(surface);
    VekMathPlane fromBRep, fromFace;
    ASSERT_EQ(surface->GetMathPlane(fromBRep), S_OK);
    ASSERT_EQ(VekPlane_var(face)->GetMathPlane(fromFace), S_OK);
    // Exact equality: the feature hands on the face's plane without recomputing or reorienting it.
    EXPECT_EQ(fromBRep, fromFace);
    VekISpecObject_var origin;
    ASSERT_EQ(brep->GetOriginFeature(origin), S_OK);
    EXPECT_TRUE(VekIsEqual(origin.get(), Body().get())) << "a box face comes from its body";

    // The face is an input: changing it takes the B-rep feature out of date.
    ASSERT_EQ(spec->Update(), S_OK);
    // The feature must be up to date before the face moves; otherwise the later check would also
    // pass for a feature that had not been updated at all.
    ASSERT_TRUE(spec->IsUpToDate());
    ASSERT_EQ(Open("move face"), S_OK);
    VekListOfDouble moved = {};
    ASSERT_EQ(VekSpecAttrByName::GetDoubles(face.get(), "FacePlane", moved), S_OK);
    moved[3] = -5.0;
    // The values were read into a local list, so the face changes with this write and not with the
    // assignment above.
    ASSERT_EQ(VekSpecAttrByName::SetDoubles(face.get(), "FacePlane", moved), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    // Committing the move does not update the feature by itself, so its outdated state can be seen
    // here.
    EXPECT_FALSE(spec->IsUpToDate());

    // Undo takes both transactions back: the feature is gone.
    ASSERT_EQ(Undo(), S_OK);
    // The first Undo takes back the face move, this one the featurization.
    ASSERT_EQ(Undo(), S_OK);
    // The pointer itself is still set; it is the object behind it that reports being gone. Testing
    // the pointer alone would miss that.
    EXPECT_TRUE(spec->IsNull());
}

TEST_F(BRepFeatureTest, ContractsNotFullySetUpOrOutOfRangeAreRefused) {
    VekISpecObject_var face = FirstFace();
    // The count is compared again at the end, so a refused call that left a half-made feature in
    // the part would show.
    const int before = PartCountOfType("BRepFeature");
    VekIMfBRep_var brep;
    // Ten steps leave one value of the dynamic contract unset. Featurize has to refuse it instead
    // of filling in a default.
    EXPECT_EQ(VekIMmiFeaturize_var(face)->Featurize(SetUpClassic().get(), SetUpDynamic(10).get(), brep), E_INVALIDARG);
    EXPECT_FALSE(brep);
    VekIMmiBRepFtrContract_var bare;
    ASSERT_EQ(VekMmrBrepFtrContractFactoryServices::CreateBrepFtrContractClassic(bare), S_OK);
    // Here the dynamic contract is complete and the classic one is bare, so the refusal must come
    // from the classic side.
    EXPECT_EQ(VekIMmiFeaturize_var(face)->Featurize(bare.get(), SetUpDynamic().get(), brep), E_INVALIDARG);
    EXPECT_EQ(VekIMmiFeaturize_var(face)->Featurize(nullptr, SetUpDynamic().get(), brep), E_INVALIDARG);
    // An out-of-range value is refused by the setter, before Featurize is involved.
    EXPECT_EQ(bare->SetPermanent(2), E_INVALIDARG);
    VekIMmiContractDynamic_var dynamic;
    EXPECT_EQ(VekMmrContractFactoryServices::CreateDynamicContract(0, dynamic), E_INVALIDARG);
    ASSERT_EQ(VekMmrContractFactoryServices::CreateDynamicContract(1, dynamic), S_OK);
    EXPECT_EQ(dynamic->SetSupportLevel(-1), E_INVALIDARG);
    EXPECT_EQ(dynamic->SetUpdateMode(3), E_INVALIDARG);
    VekListOfInt recorded;
    // Neither refused setter may leave a trace, as a recorded value would count towards a complete
    // contract.
    ASSERT_EQ(dynamic->RecordedValues(recorded), S_OK);
    EXPECT_EQ(recorded.Size(), 0) << "a refused value is not recorded";
    EXPECT_EQ(PartCountOfType("BRepFeature"), before);
}

TEST_F(BRepFeatureTest, AFaceFeaturizedByFlagsMustBePermanent) {
    VekISpecObject_var face = FirstFace();
    VekIMfBRep_var brep;
    // MfMonoFond alone is refused: the permanent flag is a requirement and is not added silently.
    // The output pointer stays null.
    EXPECT_EQ(VekIFeaturize_var(face)->Featurize(MfMonoFond, brep), E_INVALIDARG);
    EXPECT_FALSE(brep);
    ASSERT_EQ(VekIFeaturize_var(face)->Featurize(MfPermanentBody | MfMonoFond, brep), S_OK);
    EXPECT_EQ(VekTestPart::IntAttr(brep.get(), "BRepMode"), 2);
    // The flags are stored as the one combined value that was passed in, not split into a value
    // per flag.
    EXPECT_EQ(Options(brep), Ints({MfPermanentBody | MfMonoFond}));
}

TEST_F(BRepFeatureTest, FacesOnAPlaneAndOnItsInverseComeFromThemAndFaceOppositeWays) {
    // The plane lies at z = 7 with the normal (1, 0, 0) x (0, 1, 0) = (0, 0, 1), so its inverse
    // must point along -z.
    const VekMathPlane plane(VekMathPoint(0, 0, 7), VekMathVector(1, 0, 0), VekMathVector(0, 1, 0));
    VekISpecObject_var planeFeature = AddPlane("P", plane);
    VekISpecObject_var inverse;
    ASSERT_EQ(VekPartStandIn::AddInversePlane(PartFeature(), planeFeature.get(), "Inverse", inverse), S_OK);
    VekIQuibInverse_var inverseOf(inverse);
    ASSERT_TRUE(inverseOf);
    EXPECT_EQ(inverseOf->GetOrientation(), -1);
    VekISpecObject_var inversed;
    ASSERT_EQ(inverseOf->GetInversedElement(inversed), S_OK);
    // The inverse refers back to the plane feature itself, not to a copy of it.
    EXPECT_TRUE(VekIsEqual(inversed.get(), planeFeature.get()));
    VekMathPlane inversePlane;
    ASSERT_EQ(VekIMfPlane_var(inverse)->GetPlane(inversePlane), S_OK);
    EXPECT_EQ(inversePlane.GetNormal(), VekMathVector(0, 0, -1));

    VekISpecObject_var body;
    ASSERT_EQ(VekPartStandIn::AddBody(PartFeature(), "Sheet", body), S_OK);
    VekListOfMathPoint points;
    // Three corners at z = 7 lie in both planes. The two faces share them, so a difference between
    // the faces can come only from the feature each lies on.
    for (const VekMathPoint& p : {VekMathPoint(0, 0, 7), VekMathPoint(5, 0, 7), VekMathPoint(5, 5, 7)})
        points.Append(p);
    VekISpecObject_var onPlane, onInverse;
    ASSERT_EQ(VekPartStandIn::AddFaceOn(body.get(), planeFeature.get(), points, onPlane), S_OK);
    ASSERT_EQ(VekPartStandIn::AddFaceOn(body.get(), inverse.get(), points, onInverse), S_OK);
    VekISpecObject_var refused;
    // A body carries no plane, so it cannot support a planar face.
    EXPECT_EQ(VekPartStandIn::AddFaceOn(body.get(), body.get(), points, refused), E_INVALIDARG);
    // Each row pairs a face with the feature it must come from and the normal it must show. For
    // the second face that is the inverse itself, not the plane behind it, so the search for the
    // origin must stop there.
    for (const auto& [face, origin, normal] : {std::tuple{onPlane, planeFeature, VekMathVector(0, 0, 1)},
                                               std::tuple{onInverse, inverse, VekMathVector(0, 0, -1)}}) {
        VekIMfBRep_var brep;
        ASSERT_EQ(VekIFeaturize_var(face)->Featurize(MfPermanentBody, brep), S_OK);
        VekISpecObject_var found;
        ASSERT_EQ(brep->GetOriginFeature(found), S_OK);
        EXPECT_TRUE(VekIsEqual(found.get(), origin.get()));
        VekMathPlane surface;
        ASSERT_EQ(VekPlane_var(face)->GetMathPlane(surface), S_OK);
        // The corner order is the same for both faces, so the normal must follow the support and
        // not the sense in which the corners run.
        EXPECT_EQ(surface.GetNormal(), normal);
    }

    // The plane's result geometry is itself, and the topological services read its plane; a body gives none.
    VekBaseUnknown_var result;
    ASSERT_EQ(VekIGeometricalElement_var(planeFeature)->GetBodyResult(result), S_OK);
    EXPECT_TRUE(VekIsEqual(result.get(), planeFeature.get()));
    VekMathPlane read;
    ASSERT_EQ(VekMfTopoServices::GetMathPlane(result.get(), read), S_OK);
    EXPECT_EQ(read, plane);
    // The codes separate two situations: E_FAIL for an object that has no plane and E_INVALIDARG
    // for no object at all. The plane read above has been checked already, before these calls
    // reuse its variable.
    EXPECT_EQ(VekMfTopoServices::GetMathPlane(Body().get(), read), E_FAIL);
    EXPECT_EQ(VekMfTopoServices::GetMathPlane(nullptr, read), E_INVALIDARG);
}

TEST_F(BRepFeatureTest, ACurvedFaceIsABodyElementWithoutPlane) {
    VekISpecObject_var body;
    ASSERT_EQ(VekPartStandIn::AddBody(PartFeature(), "Tube", body), S_OK);
    VekISpecObject_var curved;
    // The direction gives the axis and must not be null, as the refused call below shows.
    ASSERT_EQ(VekPartStandIn::AddCurvedFace(body.get(), VekMathPoint(), VekMathVector(0, 0, 1), 5.0, curved), S_OK);
    EXPECT_EQ(VekPartStandIn::AddCurvedFace(body.get(), VekMathPoint(), VekMathVector(0, 0, 0), 5.0, curved),
              E_INVALIDARG);
    VekListValVekISpecObject_var faces;
    ASSERT_EQ(VekIBasicTool_var(body)->ListFaces(faces), S_OK);
    // One face is listed after one accepted and one refused call, so the refusal added nothing to
    // the body.
    ASSERT_EQ(faces.Size(), 1);
    // The face is taken from the list and not from the variable above, which was also passed as
    // output to the refused call.
    VekISpecObject_var face = faces[1];
    EXPECT_TRUE(VekIBRepAccess_var(face));
    // A missing plane interface is how a curved face differs from a planar one, so callers must
    // test the pointer before asking for a plane.
    EXPECT_FALSE(VekPlane_var(face));
    VekIMfBRep_var brep;
    ASSERT_EQ(VekIFeaturize_var(face)->Featurize(MfPermanentBody, brep), S_OK);
    VekListValVekBaseUnknown_var geometries;
    ASSERT_EQ(brep->ListGeometries(nullptr, geometries), S_OK);
    ASSERT_EQ(geometries.Size(), 1);
    // The feature's geometry must show the same gap: being curved does not prevent featurization,
    // but no plane comes out of it.
    EXPECT_FALSE(VekPlane_var(geometries[1]));
}

TEST_F(BRepFeatureTest, APartSketchIsAPRTSketchAndItsSupportAnswersForIt) {
    VekISpecObject_var sketch = Sketch();
    ASSERT_TRUE(sketch);
    EXPECT_EQ(sketch->GetType(), "PRTSketch");
    // The concrete type is PRTSketch, so code that looks for sketches has to ask for the kind;
    // comparing the type name with "Sketch" would miss this one.
    EXPECT_TRUE(sketch->IsAKindOfType("Sketch"));
    VekISpecObject_var support;
    ASSERT_EQ(VekISketch_var(sketch)->GetPlanarSupport(support), S_OK);
    ASSERT_TRUE(support);
    EXPECT_EQ(VekISpecObject_var(support)->GetType(), "SketchSupport");
    VekISpecObject_var owner;
    ASSERT_EQ(VekISketchElement_var(support)->GetSketch(IID_VekISpecObject, VekOut(owner)), S_OK);
    // The way from the sketch to its support and back must end at the same sketch, compared by
    // object identity and not by pointer value.
    EXPECT_TRUE(VekIsEqual(owner.get(), sketch.get()));
    VekMathPlane supportPlane, xy;
    ASSERT_EQ(VekPlane_var(support)->GetMathPlane(supportPlane), S_OK);
    ASSERT_EQ(VekPlane_var(Plane())->GetMathPlane(xy), S_OK);
    // The support answers with the plane of the part's plane feature, unchanged in origin and
    // directions, so sketch coordinates can be read in that plane's axes.
    EXPECT_EQ(supportPlane, xy);
}

}  // namespace
