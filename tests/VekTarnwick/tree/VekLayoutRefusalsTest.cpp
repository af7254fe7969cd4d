// What the layout's toolboxes refuse before they build anything.
#include <gtest/gtest.h>

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDocument.h"
#include "VekEViewMoxDrwUpdateFixture.h"
#include "VekIDftViewMakeUp.h"
#include "VekIDrawing.h"
#include "VekIView.h"
#include "VekLayoutMoxToolbox.h"
#include "VekPartStandIn.h"
#include "VekSpecObjServices.h"
#include "VekViewMoxBasicCreationToolbox.h"

using namespace nodes_test;

namespace {

TEST(LayoutRefusals, ADeletedPartGetsNoLayout) {
    VekVar<VekDocument> doc;
    VekISpecObject_var part;
    // The part is made and then deleted while the test still holds its handle, so the call below
    // gets a non-null pointer whose object answers true to IsNull. A plain null check would not
    // catch that.
    ASSERT_EQ(VekPartStandIn::CreatePart("Part1", doc, part), S_OK);
    ASSERT_EQ(VekSpecObjServices::Delete(part.get()), S_OK);
    ASSERT_TRUE(part->IsNull());
    // Emptied after the setup, so that the counts below belong to CreateLayoutMox alone.
    VekAssertionLog::Instance().Clear();

    VekBaseUnknown* out = nullptr;
    EXPECT_EQ(VekLayoutMoxToolbox::CreateLayoutMox(part.get(), "Layout", IID_VekIDrawing, &out), E_UNEXPECTED);
    EXPECT_EQ(out, nullptr);
    // One pointer check, and with a total of one record nothing else: the refusal is logged once
    // and no later step adds to it.
    EXPECT_EQ(VekAssertionLog::Instance().Count(VekCheckPointer, ""), 1);
    EXPECT_EQ(VekAssertionLog::Instance().Records().size(), 1u);
    EXPECT_EQ(doc->FindContainer("VekMoxCont"), nullptr);
    part = nullptr;
    doc->Close();
}

class SheetRefusalsTest : public NodesFixture {
protected:
    // Counted before and after a refused call, to show that the call left no stray object behind
    // in the container.
    static int Members(VekIContainer* container) { return VekContainer::FromUnknown(container)->GetMemberCount(); }
};

TEST_F(SheetRefusalsTest, AViewForNoOutPointerIsNeverMade) {
    const int before = Members(LayoutContainer());
    EXPECT_EQ(VekViewMoxBasicCreationToolbox::CreateViewInSheet(VekISpecObject_var(FirstSheet()).get(), 2, 0.0, 0.0,
                                                                IID_VekISpecObject, nullptr),
              E_UNEXPECTED);
    EXPECT_EQ(LogCount(VekCheckPointer, ""), 1);
    EXPECT_EQ(VekAssertionLog::Instance().Records().size(), 1u);
    // Still the two views the sheet was made with.
    EXPECT_EQ(FirstSheet()->GetViewList().Size(), 2);
    EXPECT_EQ(Members(LayoutContainer()), before);
}

TEST_F(SheetRefusalsTest, ASheetHasOneMainViewAndOneBackgroundView) {
    const VekBaseUnknown_var main = FirstSheet()->GetMainView();
    const VekBaseUnknown_var background = FirstSheet()->GetBackgroundView();
    ASSERT_TRUE(main);
    ASSERT_TRUE(background);
    // 0 and 13 are the types of the two views a new sheet already has, so either one would be a
    // duplicate.
    for (int type : {0, 13}) {
        SCOPED_TRACE(type);
        // Cleared on each pass, otherwise the second type would be counted together with the
        // record of the first.
        ClearRecords();
        void* out = nullptr;
        const VekISpecObject_var sheet(FirstSheet());
        EXPECT_EQ(
            VekViewMoxBasicCreationToolbox::CreateViewInSheet(sheet.get(), type, 0.0, 0.0, IID_VekISpecObject, &out),
            E_INVALIDARG);
        EXPECT_EQ(out, nullptr);
        // The record's kind carries the refused value: for type 13 it is "ON INT VALUE (VAL=13)".
        const std::string kind = "ON INT VALUE (VAL=" + std::to_string(type) + ")";
        EXPECT_EQ(VekAssertionLog::Instance().Count(kind, "The sheet has a view of this type alread"), 1);
        EXPECT_EQ(FirstSheet()->GetViewList().Size(), 2);
        // Compared by identity, because a count of 2 would also hold if the call had swapped an
        // old view for a new one.
        EXPECT_TRUE(VekIsEqual(FirstSheet()->GetMainView().get(), main.get()));
        EXPECT_TRUE(VekIsEqual(FirstSheet()->GetBackgroundView().get(), background.get()));
    }
    // Any other type is welcome, more than once.
    EXPECT_TRUE(AddView(2));
    EXPECT_TRUE(AddView(2));
    // The two views of the start plus the two of type 2 make 4.
    EXPECT_EQ(FirstSheet()->GetViewList().Size(), 4);
}

TEST_F(SheetRefusalsTest, LayoutMakeUpsAreNotMadeInThePartsOwnContainer) {
    struct Case {
        const char* name;
        // Both creators share this signature, so one loop can put them through the same steps.
        HRESULT (*create)(VekIContainer*, const VekIID&, void**);
    };
    const Case cases[] = {{"view make-up", &VekViewMoxBasicCreationToolbox::CreateViewMakeUp},
                          {"section sub-view make-up", &VekViewMoxBasicCreationToolbox::CreateSectionSubMakeUp}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecords();
        const int before = Members(PartContainer());
        void* out = nullptr;
        EXPECT_EQ(c.create(PartContainer(), IID_VekISpecObject, &out), E_UNEXPECTED);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(LogCount("", "A make-up cannot live in the part"), 1);
        EXPECT_EQ(Members(PartContainer()), before);

        // The layout's container takes them.
        EXPECT_EQ(c.create(LayoutContainer(), IID_VekISpecObject, &out), S_OK);
        ASSERT_NE(out, nullptr);
        // Adopt takes over the reference handed out through the raw pointer, and the temporary
        // gives it up at the end of the statement. Without it the reference would leak.
        VekISpecObject_var::Adopt(static_cast<VekISpecObject*>(out));
    }
}

}  // namespace
