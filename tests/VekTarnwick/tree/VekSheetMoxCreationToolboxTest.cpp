// The sheet creation toolbox: the sheet it makes, the formats it accepts, detail sheets, the interface handed out,
// and that a failed creation leaves no sheet behind.
#include <gtest/gtest.h>

#include "VekDfsViewActivationToolbox.h"
#include "VekIDftDrawingFormats.h"
#include "VekIDftFormat.h"
#include "VekIDftSheetFormat.h"
#include "VekIView.h"
#include "VekLayoutMoxExt.h"
#include "VekSheetMoxCreationToolbox.h"
#include "VekSheetMoxExtTestSupport.h"

namespace sheet_test {
namespace {

// Adds nothing to LayoutFixture; it gives these tests their own suite name and SheetFormats a base
// to build on.
class SheetCreation : public LayoutFixture {};

// Forwards the drawing interfaces to a real drawing but puts its sheets in a container no feature can be made in.
class FakeContainer : public VekImplements<VekBaseObject, VekIContainer> {
public:
    const std::string& GetContainerType() override { return type_; }
    VekDocument* GetDocument() override { return nullptr; }
    HRESULT ListMembers(const char*, VekListValVekBaseUnknown_var&) override { return S_OK; }
    int GetMemberCount() override { return 0; }

private:
    // Kept as a member because GetContainerType returns a reference, which has to stay valid after
    // the call.
    std::string type_ = "Fake";
};

// Stands where a drawing is expected. It passes as one because the drawing queries reach the real
// object, yet its own GetFeatContainer leads to a FakeContainer, so making the sheet is the step
// that fails.
class ForeignDrawing : public VekImplements<VekBaseObject, VekISpecObject> {
public:
    explicit ForeignDrawing(VekIDrawing* real) : real_(real) {}
    HRESULT QueryInterface(const VekIID& iid, void** out) override {
        // After either query the caller holds the real drawing and no longer this object. A sheet
        // appended through that pointer would therefore show up in the real drawing's list, which
        // the test below checks.
        if (iid == IID_VekIDrawing || iid == IID_VekIDftDrawingFormats) return real_->QueryInterface(iid, out);
        return VekImplements::QueryInterface(iid, out);
    }
    HRESULT Update(VekISpecObject_var) override { return S_OK; }
    bool IsUpToDate(VekISpecObject_var) override { return true; }
    void SetUpToDate(bool) override {}
    HRESULT Build() override { return S_OK; }
    void Remove(int) override {}
    VekISpecObject_var GetFather() override { return nullptr; }
    // Each call makes a new container, and Adopt hands its only reference to the returned handle.
    VekIContainer_var GetFeatContainer() override { return VekIContainer_var::Adopt(new FakeContainer); }
    VekString GetType() override { return "Foreign"; }
    bool IsAKindOfType(const char*) override { return false; }
    VekUnicodeString GetName() override { return "foreign"; }
    HRESULT SetName(const VekUnicodeString&) override { return E_FAIL; }
    VekUnicodeString GetDisplayName() override { return "foreign"; }
    int GetTimeStamp() override { return 0; }
    HRESULT ListPointing(const char*, VekListValVekISpecObject_var&) override { return S_OK; }

private:
    // The handle keeps a reference, so the real drawing lives at least as long as this object.
    VekIDrawing_var real_;
};

std::vector<int> ViewTypes(VekISheet* sheet) {
    std::vector<int> types;
    for (const VekBaseUnknown_var& v : sheet->GetViewList()) {
        VekIView_var view(v);
        // An entry that is no view is shown as -1 and not skipped, so a wrong entry changes the
        // comparison and cannot go unnoticed.
        types.push_back(view ? view->GetViewType() : -1);
    }
    return types;
}

TEST_F(SheetCreation, MakesASheetWithItsTwoFixedViewsWithoutMakingItCurrent) {
    VekIDrawing_var drawing = MakeDrawing();
    VekISheet_var sheet = MakeSheet(drawing.get(), "A4");
    ASSERT_TRUE(sheet);
    // The comparison covers order as well as content: the view of type 13 comes first, then the
    // one of type 0.
    EXPECT_EQ(ViewTypes(sheet.get()), (std::vector<int>{13, 0}));
    const VekListValVekBaseUnknown_var views = sheet->GetViewList();
    ASSERT_EQ(views.Size(), 2);
    // These lists count from 1, so views[1] is the first entry, the view of type 13, and that one
    // is current on a new sheet.
    EXPECT_TRUE(VekIsEqual(sheet->GetCurrentView().get(), views[1].get()));
    int pickMode = 0;
    EXPECT_EQ(VekDfsViewActivationToolbox::GetPickMode(sheet.get(), pickMode), S_OK);
    EXPECT_EQ(pickMode, 1);
    VekUnicodeString format;
    EXPECT_EQ(VekIDftSheetFormat_var(sheet)->GetFormat(format), S_OK);
    EXPECT_EQ(format, VekUnicodeString("A4"));
    EXPECT_FALSE(sheet->IsDetail());
    EXPECT_EQ(drawing->GetSheetList().Size(), 1);
    // The drawing lists the sheet but has no current one: creating the first sheet does not
    // activate it.
    EXPECT_FALSE(drawing->GetCurrentSheet());
    // The sheet depends on each fixed view in the drawing-update graph.
    ASSERT_NE(NodeOf(sheet.get()), nullptr);
    // Two dependencies on the sheet's side, one for each fixed view. The loop checks the other end
    // of the same links, where each view has the sheet as its single impact.
    EXPECT_EQ(NodeOf(sheet.get())->GetComponent().GetDependencyCount(), 2);
    for (const VekBaseUnknown_var& view : views) {
        ASSERT_NE(NodeOf(view.get()), nullptr);
        EXPECT_EQ(NodeOf(view.get())->GetComponent().GetImpactCount(), 1);
    }
}

// One request with its expected result. The sheets field is compared both with the drawing's list
// and with the number of sheet features, so a sheet that was made but never listed is noticed too.
struct FormatCase {
    const char* requested;
    HRESULT answer;
    int sheets;
};

class SheetFormats : public SheetCreation, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(SheetFormats, NamesCompareExactly) {
    // The drawing offers just these two names, so the outcome of each case depends on the
    // comparison alone.
    const std::vector<std::string> formats = {"A4", "A3"};
    VekIDrawing_var drawing = MakeDrawing(&formats);
    VekBaseUnknown* raw = nullptr;
    EXPECT_EQ(VekSheetMoxCreationToolbox::CreateSheetMox(drawing.get(), GetParam().requested, IID_VekISheet, &raw),
              GetParam().answer);
    // Takes over the returned reference so that it is released at the end of the test; in the
    // refused cases the handle is simply empty.
    VekBaseUnknown_var sheet = VekBaseUnknown_var::Adopt(raw);
    EXPECT_EQ(drawing->GetSheetList().Size(), GetParam().sheets);
    EXPECT_EQ(CountOfType("SheetMox"), GetParam().sheets);
    // A name the drawing does not offer is refused without a message.
    if (FAILED(GetParam().answer)) {
        EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
    }
}

// Both offered names are accepted. "a3" shows that case counts, "A3 " that a trailing space is not
// trimmed, and the empty name that there is no fallback to a default format.
INSTANTIATE_TEST_SUITE_P(Names, SheetFormats,
                         ::testing::Values(FormatCase{"A3", S_OK, 1}, FormatCase{"A4", S_OK, 1},
                                           FormatCase{"a3", E_UNEXPECTED, 0}, FormatCase{"A3 ", E_UNEXPECTED, 0},
                                           FormatCase{"", E_UNEXPECTED, 0}));

TEST_F(SheetCreation, RefusesWhatIsNoDrawingBeforeMakingAnything) {
    VekIDrawing_var drawing = MakeDrawing();
    VekBaseUnknown* raw = nullptr;
    // The three refusals are a null drawing, an object that is no drawing, and a null output
    // pointer. All give E_UNEXPECTED, so the log messages are what tells them apart.
    EXPECT_EQ(VekSheetMoxCreationToolbox::CreateSheetMox(nullptr, "A4", IID_VekISheet, &raw), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
    // The layout container is no drawing.
    EXPECT_EQ(VekSheetMoxCreationToolbox::CreateSheetMox(layoutContainer_.get(), "A4", IID_VekISheet, &raw),
              E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
    EXPECT_EQ(VekSheetMoxCreationToolbox::CreateSheetMox(drawing.get(), "A4", IID_VekISheet, nullptr), E_UNEXPECTED);
    // The log is not emptied between the calls, so the count goes from 1 after the null drawing to
    // 2 after the null output pointer.
    EXPECT_EQ(LogCount("ON POINTER ", ""), 2);
    EXPECT_EQ(raw, nullptr);
    // Checked once at the end, for all three calls together: none of them got as far as making a
    // sheet feature.
    EXPECT_EQ(CountOfType("SheetMox"), 0);
}

TEST_F(SheetCreation, MarksADetailSheetBeforeAppendingIt) {
    VekIDrawing_var drawing = MakeDrawing();
    VekISheet_var detail;
    ASSERT_EQ(VekSheetMoxCreationToolbox::CreateDetailSheetMox(drawing.get(), "A4", IID_VekISheet,
                                                               VekOut<VekBaseUnknown>(detail)),
              S_OK);
    // Apart from this flag a detail sheet is like a plain one: it has the same two fixed views and
    // stands in the same sheet list.
    EXPECT_TRUE(detail->IsDetail());
    EXPECT_EQ(ViewTypes(detail.get()), (std::vector<int>{13, 0}));
    EXPECT_EQ(drawing->GetSheetList().Size(), 1);
}

TEST_F(SheetCreation, QueriesTheRequestedInterfaceLast) {
    VekIDrawing_var drawing = MakeDrawing();
    VekBaseUnknown* raw = nullptr;
    // A sheet does not offer this interface, and that shows only after the sheet has been made and
    // appended. The call therefore fails without undoing its work, and a caller must not read
    // E_NOINTERFACE as "nothing was created".
    EXPECT_EQ(VekSheetMoxCreationToolbox::CreateSheetMox(drawing.get(), "A4", IID_VekIDftFormat, &raw), E_NOINTERFACE);
    EXPECT_EQ(raw, nullptr);
    // Made and appended all the same.
    ASSERT_EQ(drawing->GetSheetList().Size(), 1);
    EXPECT_EQ(ViewTypes(VekISheet_var(drawing->GetSheetList()[1]).get()), (std::vector<int>{13, 0}));
}

TEST_F(SheetCreation, ASheetThatCannotBeMadeIsReportedInsteadOfUsingAnEmptyHandle) {
    VekIDrawing_var drawing = MakeDrawing();
    VekISpecObject_var foreign = VekISpecObject_var::Adopt(new ForeignDrawing(drawing.get()));
    VekBaseUnknown* raw = nullptr;
    // The foreign object gets past the drawing and format checks through its forwarded interfaces,
    // so E_FAIL here comes from the creation step, unlike the E_UNEXPECTED of a refused argument.
    EXPECT_EQ(VekSheetMoxCreationToolbox::CreateSheetMox(foreign.get(), "A4", IID_VekISheet, &raw), E_FAIL);
    EXPECT_EQ(LogCount("", "Pb a la creation de la sheetMox"), 1);
    // The detail variant is run as well because it reports the failure with a message of its own.
    EXPECT_EQ(VekSheetMoxCreationToolbox::CreateDetailSheetMox(foreign.get(), "A4", IID_VekISheet, &raw), E_FAIL);
    EXPECT_EQ(LogCount("", "Pb a la creation de la detail sheetMox"), 1);
    EXPECT_EQ(raw, nullptr);
    EXPECT_EQ(drawing->GetSheetList().Size(), 0);
}

TEST_F(SheetCreation, ARefusedAppendTakesTheNewSheetAndItsViewsBack) {
    VekIDrawing_var drawing = MakeDrawing();
    // An accepted sheet goes in first, so that the counts at the end show the refused one being
    // taken back while the existing one is left alone.
    VekISheet_var first = MakeSheet(drawing.get());
    ASSERT_TRUE(first);
    // A drawing being removed refuses every sheet.
    VekLayoutMoxExt* layout = VekLayoutMoxExt::FromUnknown(drawing.get());
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->SetBeingRemoved(1), S_OK);
    VekBaseUnknown* raw = nullptr;
    EXPECT_EQ(VekSheetMoxCreationToolbox::CreateSheetMox(drawing.get(), "A4", IID_VekISheet, &raw), E_FAIL);
    EXPECT_EQ(LogCount("", "Pb au AppendSheet en Mox"), 1);
    EXPECT_EQ(raw, nullptr);
    EXPECT_EQ(drawing->GetSheetList().Size(), 1);
    // The first sheet accounts for one sheet, two views and two make-ups. Had the refused sheet
    // been left behind with its views, the counts would be 2, 4 and 4.
    EXPECT_EQ(CountOfType("SheetMox"), 1);
    EXPECT_EQ(CountOfType("ViewMox"), 2);
    EXPECT_EQ(CountOfType("ViewMakeUpMox"), 2);
    (void)layout->SetBeingRemoved(0);
}

// A drawing that lists sheets but has none current (its sheets were all deleted and one added since) has no current
// sheet to keep: the new sheet becomes current, and the drawing takes sheets again.
TEST_F(SheetCreation, ANewSheetOfADrawingWithSheetsButNoCurrentOneBecomesCurrent) {
    VekIDrawing_var drawing = MakeDrawing();
    VekISheet_var first = MakeSheet(drawing.get());
    ASSERT_TRUE(first);
    // The precondition of this case: one sheet is listed and none is current.
    ASSERT_FALSE(drawing->GetCurrentSheet());
    VekISheet_var second = MakeSheet(drawing.get(), "A3");
    ASSERT_TRUE(second);
    EXPECT_EQ(drawing->GetSheetList().Size(), 2);
    ASSERT_TRUE(drawing->GetCurrentSheet());
    EXPECT_TRUE(VekIsEqual(drawing->GetCurrentSheet().get(), second.get()));
    // Now there is a current sheet to keep, so the third one is added without taking over and the
    // second stays current.
    VekISheet_var third = MakeSheet(drawing.get(), "A2");
    ASSERT_TRUE(third);
    EXPECT_TRUE(VekIsEqual(drawing->GetCurrentSheet().get(), second.get()));
    // The append must also have gone through without a complaint, so the log is checked for the
    // message that a refused append leaves.
    EXPECT_EQ(LogCount("", "Pb au AppendSheet en Mox"), 0);
}

}  // namespace
}  // namespace sheet_test
