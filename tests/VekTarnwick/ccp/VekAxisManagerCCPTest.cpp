// An axis manager in the layout's cut, copy and paste: a face made a B-rep feature travels with its view in the
// layout container's format and is listed in the layout proxy again when pasted into its own part.
#include <gtest/gtest.h>

#include "VekIBasicTool.h"
#include "VekLayoutCCPFixture.h"
#include "VekMoxDataToolbox.h"
#include "VekMoxViewPlanePrivateToolbox.h"
#include "VekSpecAttrByName.h"

namespace {

class AxisManagerCCPTest : public ::testing::Test, public VekLayoutCCPFixture {
protected:
    AxisManagerCCPTest() {
        VekListValVekISpecObject_var faces;
        EXPECT_EQ(VekIBasicTool_var(Body())->ListFaces(faces), S_OK);
        EXPECT_EQ(VekMoxViewPlanePrivateToolbox::CreateAxisManager(P().get(), faces[2].get(),
                                                                   VekOut<VekISpecObject>(axisManager_)),
                  S_OK);
        brep_ = VekSpecAttrByName::GetLink(axisManager_.get(), "AssocEntity");
        ClearRecords();
    }
    VekListValVekISpecObject_var Listed() const {
        VekISpecObject* raw = nullptr;
        (void)VekMoxDataToolbox::GetLayoutProxy(PartFeature(), &raw);
        VekISpecObject_var proxy = VekISpecObject_var::Adopt(raw);
        VekListValVekISpecObject_var listed;
        if (proxy) (void)VekSpecAttrByName::GetFeatures(proxy.get(), "FBRepList", listed);
        return listed;
    }
    VekISpecObject_var axisManager_;
    VekBaseUnknown_var brep_;
};

TEST_F(AxisManagerCCPTest, TheFeaturizedFaceIsExtractedWithItsAxisManagerInTheLayoutFormatOnly) {
    ASSERT_TRUE(brep_);
    VekICutAndPastable_var ccp(axisManager_);
    ASSERT_TRUE(ccp);
    VekListValVekBaseUnknown_var objects;
    EXPECT_EQ(ccp->BoundaryExtract(objects, nullptr, VekFormat::GetRegisteredFormat(VekFormat::FeatureFormatName)), 1);
    EXPECT_EQ(objects.Size(), 0) << "outside the layout container's format the axis manager adds nothing";
    EXPECT_EQ(ccp->BoundaryExtract(objects, nullptr, Mox()), 1);
    bool withFace = false;
    for (const VekBaseUnknown_var& o : objects) withFace = withFace || VekIsEqual(o.get(), brep_.get());
    EXPECT_TRUE(withFace);
    EXPECT_EQ(ccp->BoundaryExtract(objects, nullptr, nullptr), 0);
}

TEST_F(AxisManagerCCPTest, APasteIntoTheSamePartListsTheCopiedFaceAgain) {
    ASSERT_EQ(Listed().Size(), 1);
    ASSERT_EQ(Copy({P().get()}), S_OK);
    ASSERT_EQ(PasteOn({SecondSheet().get()}), S_OK);
    EXPECT_EQ(PastedOfType("AxisManagerMox").size(), 1u);
    const std::vector<VekBaseUnknown_var> faces = PastedOfType("BRepFeature");
    ASSERT_EQ(faces.size(), 1u);
    const VekListValVekISpecObject_var listed = Listed();
    ASSERT_EQ(listed.Size(), 2);
    EXPECT_TRUE(VekIsEqual(listed[2].get(), faces[0].get()));
}

}  // namespace
