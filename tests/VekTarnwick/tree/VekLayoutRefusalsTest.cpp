// What the layout's toolboxes refuse before they build anything.
#include <gtest/gtest.h>

#include "VekAssert.h"
#include "VekDocument.h"
#include "VekIDrawing.h"
#include "VekLayoutMoxToolbox.h"
#include "VekPartStandIn.h"
#include "VekSpecObjServices.h"

namespace {

TEST(LayoutRefusals, ADeletedPartGetsNoLayout) {
    VekVar<VekDocument> doc;
    VekISpecObject_var part;
    ASSERT_EQ(VekPartStandIn::CreatePart("Part1", doc, part), S_OK);
    ASSERT_EQ(VekSpecObjServices::Delete(part.get()), S_OK);
    ASSERT_TRUE(part->IsNull());
    VekAssertionLog::Instance().Clear();

    VekBaseUnknown* out = nullptr;
    EXPECT_EQ(VekLayoutMoxToolbox::CreateLayoutMox(part.get(), "Layout", IID_VekIDrawing, &out), E_UNEXPECTED);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(VekAssertionLog::Instance().Count(VekCheckPointer, ""), 1);
    EXPECT_EQ(VekAssertionLog::Instance().Records().size(), 1u);
    EXPECT_EQ(doc->FindContainer("VekMoxCont"), nullptr);
    part = nullptr;
    doc->Close();
}

}  // namespace
