/*
 * Checks the drafting toolboxes against small models built anew in each test: finishing a drawing
 * from its container's standard, finding drawings and make-ups, deleting and listing features, and
 * creating the layout container of a part. Format names travel from the standard to the drawing
 * when it is finished, and a sheet then chooses among the drawing's names. The tests therefore set
 * the standard first, finish the drawing next and read the result last. Refusals are checked by
 * their result code, in places by the log, and by the state they must leave unchanged.
 */
#include <gtest/gtest.h>

#include <functional>

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekDraftingTestModel.h"
#include "VekFactoryAdapterToolbox.h"
#include "VekIDftDrawingFormats.h"
#include "VekIDftFormat.h"
#include "VekIDftSheetFormat.h"
#include "VekIDftStandardManager.h"
#include "VekMoxDataToolbox.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"

namespace {

// A missing interface or a failed query gives a marker text instead of an empty list, so a test
// that expects no formats cannot pass by accident. A format whose name cannot be read is left out.
std::vector<std::string> FormatNames(const VekIDrawing_var& drawing) {
    std::vector<std::string> names;
    VekIDftDrawingFormats_var formats(drawing);
    VekListValVekBaseUnknown_var list;
    if (!formats || FAILED(formats->GetFormats(list))) return {"<no formats interface>"};
    for (const auto& f : list) {
        VekUnicodeString name;
        if (SUCCEEDED(VekIDftFormat_var(f)->GetName(name))) names.push_back(name.str());
    }
    return names;
}

// The manager hands out a raw pointer, which the returned handle adopts, so the caller has nothing
// to release. On failure the handle is null.
VekIDftStandard_var StandardOf(VekIContainer* container) {
    VekIDftStandard* standard = nullptr;
    if (FAILED(VekIDftStandardManager_var(container)->GetDefaultStandardPtr(&standard))) return nullptr;
    return VekIDftStandard_var::Adopt(standard);
}

TEST(FactoryAdapterToolbox, FinishDrawingTakesTheStandardsFormatsAndTheName) {
    // The empty list is a case of its own: finishing must succeed and leave the drawing without
    // formats. The other two show that the standard's order is kept, not sorted, since A4 comes
    // before A3 in the first.
    const std::vector<std::vector<std::string>> cases = {{"A4", "A3"}, {}, {"A0", "A1", "A2", "A3", "A4"}};
    for (const auto& formats : cases) {
        VekDraftingTestModel model;
        ASSERT_EQ(StandardOf(model.Container())->SetFormatNames(formats), S_OK);
        VekIDrawing_var drawing = model.MakeDrawing();
        ASSERT_EQ(VekFactoryAdapterToolbox::FinishDrawing(model.Container(), drawing.get(), L"Layout \u00e9"), S_OK);
        EXPECT_EQ(FormatNames(drawing), formats);
        // The name goes in as wide text and comes back as UTF-8, where U+00E9 becomes the two
        // bytes C3 A9.
        EXPECT_EQ(VekISpecObject_var(drawing)->GetDisplayName(), "Layout \xc3\xa9");
        // Finishing again keeps the first formats.
        ASSERT_EQ(StandardOf(model.Container())->SetFormatNames({"B5"}), S_OK);
        // A null name is allowed here, unlike a null container or drawing.
        ASSERT_EQ(VekFactoryAdapterToolbox::FinishDrawing(model.Container(), drawing.get(), nullptr), S_OK);
        EXPECT_EQ(FormatNames(drawing), formats);
    }
}

// Names that would break the stored "name=value;..." text are refused, logged, and leave the standard as it was.
TEST(FactoryAdapterToolbox, StandardRefusesParameterAndFormatNamesItCannotStore) {
    VekDraftingTestModel model;
    VekIDftStandard_var standard = StandardOf(model.Container());
    ASSERT_TRUE(standard);
    ASSERT_EQ(standard->SetFormatNames({"A4"}), S_OK);
    struct Case {
        const char* name;
        std::function<HRESULT()> set;
        const char* message;
    };
    const Case cases[] = {
        {"null parameter", [&] { return standard->SetIntegerParameter(nullptr, 1); }, "Bad standard parameter name"},
        {"empty parameter", [&] { return standard->SetIntegerParameter("", 1); }, "Bad standard parameter name"},
        {"parameter with =", [&] { return standard->SetIntegerParameter("a=b", 1); }, "Bad standard parameter name"},
        {"parameter with ;", [&] { return standard->SetIntegerParameter("a;b", 1); }, "Bad standard parameter name"},
        {"empty format",
         [&] {
             // The valid A3 stands before the empty name, so this also shows that a list is
             // refused as a whole and not taken up to the bad entry.
             return standard->SetFormatNames({"A3", ""});
         },
         "Bad format name"},
        {"format with ;", [&] { return standard->SetFormatNames({"A3;A2"}); }, "Bad format name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the log per case makes the count of 1 below belong to this case alone.
        VekAssertionLog::Instance().Clear();
        EXPECT_EQ(c.set(), E_INVALIDARG);
        EXPECT_EQ(VekAssertionLog::Instance().Count("", c.message), 1);
        std::vector<std::string> names;
        ASSERT_EQ(standard->GetFormatNames(names), S_OK);
        EXPECT_EQ(names, std::vector<std::string>{"A4"});
        int value = -1;
        // Parameter "a" must still be unknown. Had "a=b" been stored with value 1, the text would
        // read "a=b=1" and could be taken for a parameter named "a".
        EXPECT_EQ(standard->GetIntegerParameter("a", value), E_FAIL);
    }
    // The refusals do not block later use: the same standard still takes a valid parameter and a
    // valid list.
    EXPECT_EQ(standard->SetIntegerParameter("a", 2), S_OK);
    EXPECT_EQ(standard->SetFormatNames({"A3", "A2"}), S_OK);
}

TEST(FactoryAdapterToolbox, FinishDrawingRefusesWhatIsNotADrawingOfTheContainer) {
    // The second model supplies a container that is valid in itself but does not hold the drawing.
    VekDraftingTestModel model, other;
    VekIDrawing_var drawing = model.MakeDrawing("D");
    VekISheet_var sheet = model.MakeSheet("S");
    EXPECT_EQ(VekFactoryAdapterToolbox::FinishDrawing(nullptr, drawing.get(), nullptr), E_INVALIDARG);
    EXPECT_EQ(VekFactoryAdapterToolbox::FinishDrawing(model.Container(), nullptr, nullptr), E_INVALIDARG);
    EXPECT_EQ(VekFactoryAdapterToolbox::FinishDrawing(model.Container(), sheet.get(), L"X"), E_INVALIDARG);
    EXPECT_EQ(VekFactoryAdapterToolbox::FinishDrawing(other.Container(), drawing.get(), L"X"), E_INVALIDARG);
    // The four refusals split evenly: the two null arguments are logged as pointer errors, the
    // sheet and the foreign container as not being a drawing of this container.
    EXPECT_EQ(VekDraftingTestModel::LogCount("ON POINTER ", ""), 2);
    EXPECT_EQ(VekDraftingTestModel::LogCount("", "Not a drawing feature of this container"), 2);
    // Neither refused name "X" was applied, and no formats were added.
    EXPECT_EQ(VekISpecObject_var(drawing)->GetName(), "D");
    EXPECT_TRUE(FormatNames(drawing).empty());
}

TEST(FactoryAdapterToolbox, SheetFormatsAreChosenAmongTheDrawingsFormatsByExactName) {
    VekDraftingTestModel model;
    ASSERT_EQ(StandardOf(model.Container())->SetFormatNames({"A4", "A3"}), S_OK);
    VekIDrawing_var drawing = model.MakeDrawing("D");
    ASSERT_EQ(VekFactoryAdapterToolbox::FinishDrawing(model.Container(), drawing.get(), nullptr), S_OK);
    VekISheet_var sheet = model.MakeSheet("S");
    VekIDftSheetFormat_var format(sheet);
    ASSERT_TRUE(format);
    // Not yet appended: the drawing of the sheet's container offers the formats.
    EXPECT_EQ(format->SetFormat("A3"), S_OK);
    // Matching is case-sensitive, and the refused name leaves A3 as the sheet's format, as the
    // read below confirms.
    EXPECT_EQ(format->SetFormat("a3"), E_INVALIDARG);
    EXPECT_EQ(VekDraftingTestModel::LogCount("", "Unknown format"), 1);
    VekUnicodeString name;
    EXPECT_EQ(format->GetFormat(name), S_OK);
    EXPECT_EQ(name, "A3");
}

TEST(DftModelToolbox, DrawingOfAContainerIsItsFirstLiveDrawingThroughDeletionUndoAndRedo) {
    VekDraftingTestModel model, other;
    auto found = [](VekIContainer* container) -> std::string {
        void* out = nullptr;
        if (FAILED(VekDftModelToolbox::FindDrawing(container, IID_VekIDrawing, &out))) return "<none>";
        VekIDrawing_var held = VekIDrawing_var::Adopt(static_cast<VekIDrawing*>(out));
        return VekDraftingTestModel::Name(held.get());
    };
    EXPECT_EQ(found(model.Container()), "<none>");
    // Made as a feature and never asked for its drawing interface: still the container's drawing.
    VekISpecObject_var first = model.Make("TestDrawing", "D1");
    VekIDrawing_var second = model.MakeDrawing("D2");
    VekIDrawing_var elsewhere = other.MakeDrawing("E");
    EXPECT_EQ(found(model.Container()), "D1");
    EXPECT_EQ(found(other.Container()), "E");

    // The deletion runs in a transaction so that the undo and redo below have a step to act on.
    ASSERT_EQ(model.Open(), S_OK);
    ASSERT_EQ(VekSpecObjServices::Delete(first.get()), S_OK);
    ASSERT_EQ(model.Commit(), S_OK);
    EXPECT_EQ(found(model.Container()), "D2");
    // Undo makes D1 the answer again although D2 was found in between, so the result follows the
    // current state and not the last answer.
    ASSERT_EQ(model.Undo(), S_OK);
    EXPECT_EQ(found(model.Container()), "D1");
    ASSERT_EQ(model.Redo(), S_OK);
    EXPECT_EQ(found(model.Container()), "D2");

    // A drawing aggregated by another feature is not the container's.
    ASSERT_EQ(model.Undo(), S_OK);
    VekISheet_var sheet = model.MakeSheet("S");
    // D1 stays alive but now belongs to the sheet's list, so the search passes over it to D2. Once
    // D2 is deleted as well, nothing is left to find.
    ASSERT_EQ(VekSpecAttrByName::Append(sheet.get(), "ViewList", first.get()), S_OK);
    EXPECT_EQ(found(model.Container()), "D2");
    ASSERT_EQ(VekSpecObjServices::Delete(second.get()), S_OK);
    EXPECT_EQ(found(model.Container()), "<none>");
    EXPECT_EQ(found(other.Container()), "E");
}

TEST(DftModelToolbox, FindDrawingFromTheContainerOrFromInside) {
    VekDraftingTestModel model;
    VekIDrawing_var drawing = model.MakeDrawing("D");
    VekISheet_var sheet = model.MakeSheet("S");
    // Builds the chain the search has to climb: the make-up places the view, the sheet holds the
    // make-up and the drawing holds the sheet.
    ASSERT_EQ(drawing->AppendSheet(sheet.get(), VekIDrawing::DfsStandardSheet, VekIDrawing::DfsKeepCurrent), S_OK);
    VekISpecObject_var makeUp;
    VekISpecObject_var view = model.MakeView(0, makeUp, "V");
    ASSERT_EQ(sheet->AddView(makeUp.get(), 1), S_OK);
    for (VekBaseUnknown* from : {static_cast<VekBaseUnknown*>(model.Container()),
                                 static_cast<VekBaseUnknown*>(view.get()), static_cast<VekBaseUnknown*>(sheet.get())}) {
        VekIDrawing_var held;
        ASSERT_EQ(VekDftModelToolbox::FindDrawing(from, IID_VekIDrawing, VekOut(held)), S_OK);
        EXPECT_TRUE(VekIsEqual(held.get(), drawing.get()));
    }
    void* found = nullptr;
    VekISpecObject_var looseMu;
    VekISpecObject_var loose = model.MakeView(0, looseMu, "Loose");
    // The container does have a drawing, but this view's make-up is on no sheet. A search from a
    // feature follows its own chain and does not fall back to the container's drawing.
    EXPECT_EQ(VekDftModelToolbox::FindDrawing(loose.get(), IID_VekIDrawing, &found), E_FAIL);
    EXPECT_EQ(VekDftModelToolbox::FindDrawing(nullptr, IID_VekIDrawing, &found), E_INVALIDARG);
    EXPECT_EQ(found, nullptr);

    VekISpecObject_var foundMu;
    ASSERT_EQ(VekDftModelToolbox::FindMakeup(view.get(), IID_VekISpecObject, VekOut(foundMu)), S_OK);
    EXPECT_TRUE(VekIsEqual(foundMu.get(), makeUp.get()));
    // A sheet is not placed by a make-up, so the search fails.
    EXPECT_EQ(VekDftModelToolbox::FindMakeup(sheet.get(), IID_VekISpecObject, &found), E_FAIL);
}

// The make-up found last is kept, and checked again on every use: it must still place the view and be live.
TEST(DftModelToolbox, AKeptMakeUpIsAnsweredOnlyWhileItStillPlacesTheView) {
    VekDraftingTestModel model;
    VekISpecObject_var first;
    VekISpecObject_var view = model.MakeView(0, first, "V");
    VekISpecObject_var found;
    ASSERT_EQ(VekDftModelToolbox::FindMakeup(view.get(), IID_VekISpecObject, VekOut(found)), S_OK);
    EXPECT_TRUE(VekIsEqual(found.get(), first.get()));

    // The first make-up now places another view; a second one places this view.
    VekISpecObject_var second;
    VekISpecObject_var other = model.MakeView(0, second, "W");
    // The links are rewritten directly on the attributes, after the first make-up has already been
    // found for this view. An answer kept without a check would now be wrong.
    ASSERT_EQ(VekSpecAttrByName::SetFeature(first.get(), "ViewMakeUpView", other.get()), S_OK);
    ASSERT_EQ(VekSpecAttrByName::SetFeature(second.get(), "ViewMakeUpView", view.get()), S_OK);
    ASSERT_EQ(VekDftModelToolbox::FindMakeup(view.get(), IID_VekISpecObject, VekOut(found)), S_OK);
    EXPECT_TRUE(VekIsEqual(found.get(), second.get()));

    // Deleted, the kept make-up is no answer.
    ASSERT_EQ(VekSpecObjServices::Delete(second.get()), S_OK);
    void* none = nullptr;
    // The first make-up is still live but places W, so it is not an answer either.
    EXPECT_EQ(VekDftModelToolbox::FindMakeup(view.get(), IID_VekISpecObject, &none), E_FAIL);
    EXPECT_EQ(none, nullptr);
}

TEST(DftModelToolbox, DeleteSpecGoesThroughTheModelerAndListContentFilters) {
    VekDraftingTestModel model;
    VekISheet_var sheet = model.MakeSheet("S");
    EXPECT_EQ(VekDftModelToolbox::DeleteSpec(sheet.get()), S_OK);
    // The handle still refers to the deleted object, which reports itself as null.
    EXPECT_TRUE(sheet->IsNull());
    EXPECT_EQ(VekDftModelToolbox::DeleteSpec(nullptr), E_INVALIDARG);
    // A container is a valid object but not a feature, so it is refused just like a null pointer.
    EXPECT_EQ(VekDftModelToolbox::DeleteSpec(model.Container()), E_INVALIDARG);
    VekListValVekBaseUnknown_var subs, standards;
    ASSERT_EQ(VekDftModelToolbox::ListContent(model.Container(), "VekIContainer", subs), S_OK);
    ASSERT_EQ(VekDftModelToolbox::ListContent(model.Container(), "VekIDftStandard", standards), S_OK);
    EXPECT_EQ(subs.Size(), 3);
    EXPECT_EQ(standards.Size(), 1);
}

TEST(MoxDataToolbox, OneLayoutContainerPerPartDocument) {
    VekVar<VekDocument> part = VekDocument::Create("Part");
    VekBaseUnknown* doc = static_cast<VekIDocEvents*>(part.get());
    VekIContainer* raw = nullptr;
    // S_FALSE is a success code, so a FAILED test would not notice that there is no container. The
    // pointer stays null.
    EXPECT_EQ(VekMoxDataToolbox::GetContainer(doc, &raw), S_FALSE);
    EXPECT_EQ(raw, nullptr);
    ASSERT_EQ(VekMoxDataToolbox::CreateContainer(doc, &raw), S_OK);
    VekIContainer_var created = VekIContainer_var::Adopt(raw);
    EXPECT_EQ(created->GetContainerType(), "VekMoxCont");
    raw = nullptr;
    // A second layout container is refused, and the lookup that follows still finds the first one.
    EXPECT_EQ(VekMoxDataToolbox::CreateContainer(doc, &raw), E_FAIL);
    ASSERT_EQ(VekMoxDataToolbox::GetContainer(doc, &raw), S_OK);
    VekIContainer_var found = VekIContainer_var::Adopt(raw);
    EXPECT_TRUE(VekIsEqual(found.get(), created.get()));
    int strategy = -1;
    // Starting from -1 shows that the 0 was really read: a new layout container's standard already
    // has this parameter.
    EXPECT_EQ(StandardOf(created.get())->GetIntegerParameter("ViewsSet.NamingStrategy", strategy), S_OK);
    EXPECT_EQ(strategy, 0);
    EXPECT_EQ(StandardOf(created.get())->SetIntegerParameter("ViewsSet.NamingStrategy", 1), S_OK);
    EXPECT_EQ(StandardOf(created.get())->GetIntegerParameter("ViewsSet.NamingStrategy", strategy), S_OK);
    EXPECT_EQ(strategy, 1);
    EXPECT_EQ(StandardOf(created.get())->GetIntegerParameter("NoSuch", strategy), E_FAIL);

    VekVar<VekDocument> product = VekDocument::Create("Product");
    raw = nullptr;
    // Only the document kind differs from the call that succeeded above: a product cannot take a
    // layout container.
    EXPECT_EQ(VekMoxDataToolbox::CreateContainer(static_cast<VekIDocEvents*>(product.get()), &raw), E_INVALIDARG);
    EXPECT_EQ(VekMoxDataToolbox::GetContainer(nullptr, &raw), E_INVALIDARG);
    EXPECT_EQ(raw, nullptr);
    // Both container handles are let go before the documents close, so that none outlives its
    // document.
    created = nullptr;
    found = nullptr;
    part->Close();
    product->Close();
}

}  // namespace
