// The host's document questions: same document, links that leave the document, and the recorded redraw of the
// feature tree.
#include <gtest/gtest.h>

#include "VekDbiDocumentServices.h"
#include "VekDbiSpecsTreeToolbox.h"
#include "VekISpecAttrAccess.h"
#include "VekSpecAttrByName.h"
#include "VekSpecLinkServices.h"
#include "VekTestPart.h"

namespace {

class DocumentServicesTest : public ::testing::Test, public VekTestPart {};

// The exact codes matter here, because S_FALSE also counts as success: a test with SUCCEEDED could
// not tell "another document" from "same document".
TEST_F(DocumentServicesTest, ObjectsOfOnePartAreInOneDocument) {
    VekTestPart other("Part2");
    EXPECT_EQ(VekDbiDocumentServices::IsSameDocument(Plane().get(), Body().get()), S_OK);
    EXPECT_EQ(VekDbiDocumentServices::IsSameDocument(Plane().get(), other.Plane().get()), S_FALSE);
    // A feature made straight in the part's container, with no link set to the plane, still counts
    // as being in the plane's document.
    VekISpecObject_var loose = Make("SketchSupport", "VekHost.feat", PartContainer());
    ASSERT_TRUE(loose);
    EXPECT_EQ(VekDbiDocumentServices::IsSameDocument(loose.get(), Plane().get()), S_OK);
    EXPECT_EQ(VekDbiDocumentServices::IsSameDocument(nullptr, Plane().get()), E_INVALIDARG);
}

TEST_F(DocumentServicesTest, ALinkIsExternalWhenItLeavesTheDocument) {
    VekTestPart other("Part2");
    VekISpecObject_var holder = Make("SketchSupport", "VekHost.feat", PartContainer());
    ASSERT_TRUE(holder);
    VekISpecAttrAccess_var access(holder);
    // GetAttrKey hands back a raw pointer, and Adopt makes the handle its owner, so no Release is
    // written here.
    VekISpecAttrKey_var key = VekISpecAttrKey_var::Adopt(access->GetAttrKey("Support"));
    // An unset link gets a failure code of its own, so a caller can tell "nothing linked" from
    // S_FALSE, "linked inside the document".
    EXPECT_EQ(VekSpecLinkServices::IsLinkExternal(holder.get(), key.get(), 0), E_FAIL) << "no link yet";
    ASSERT_EQ(VekSpecAttrByName::SetLink(holder.get(), "Support", Plane().get()), S_OK);
    EXPECT_EQ(VekSpecLinkServices::IsLinkExternal(holder.get(), key.get(), 0), S_FALSE);
    // The key fetched before any link was set is used again after both SetLink calls, so the
    // answer has to follow the attribute's present value and not its value when the key was
    // fetched.
    ASSERT_EQ(VekSpecAttrByName::SetLink(holder.get(), "Support", other.Plane().get()), S_OK);
    EXPECT_EQ(VekSpecLinkServices::IsLinkExternal(holder.get(), key.get(), 0), S_OK);
    EXPECT_EQ(VekSpecLinkServices::IsLinkExternal(nullptr, key.get(), 0), E_INVALIDARG);
    EXPECT_EQ(VekSpecLinkServices::IsLinkExternal(holder.get(), nullptr, 0), E_INVALIDARG);
}

TEST_F(DocumentServicesTest, TheSpecsTreeRedrawIsRecordedWithItsObject) {
    ClearRecords();
    ASSERT_EQ(VekDbiSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf(Plane().get(), 0), S_OK);
    EXPECT_EQ(Events("SpecsTree"), std::vector<std::string>{"RedrawToLeaf xy plane"});
    EXPECT_EQ(VekDbiSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf(nullptr, 0), E_INVALIDARG);
    // The count is still 1, from the first call: the refused null call added no event.
    EXPECT_EQ(Events("SpecsTree").size(), 1u);
}

}  // namespace
