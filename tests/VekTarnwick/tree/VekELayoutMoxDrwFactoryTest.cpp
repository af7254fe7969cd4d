/*
 * Checks two interfaces of a layout root: the drawing factory, where each operation must refuse
 * and leave no trace, and the custom naming, which gives fixed flags, an empty custom name and the
 * part's publisher. The factory test runs a table of calls brought to one signature and compares
 * the output pointer, the sheet names and a reference count with values taken beforehand. The
 * naming tests build the root once over a part and once without one. The log is shared, so it is
 * cleared before each step whose records are counted.
 */
#include <gtest/gtest.h>

#include <functional>

#include "VekContainer.h"
#include "VekIDrwFactory.h"
#include "VekIJopCustomNaming.h"
#include "VekLayoutTestPart.h"
#include "VekOsmSUHandler.h"
#include "VekTestLayout.h"

using namespace layout_test;

namespace {

// All thirty-nine operations of the drawing factory, in the interface's order: each is refused with its message,
// writes no output and keeps nothing it was handed.
TEST(ELayoutMoxDrwFactoryTest, EveryOperationIsRefusedWithoutWritingItsOutput) {
    Part part;
    part.MakeLayoutContainer();
    VekIDrawing_var root = part.MakeRoot("LayoutMox", "Layout");
    // The interface is asked from the root; a root that does not answer it leaves the handle null,
    // hence the check.
    VekIDrwFactory_var factory(root);
    ASSERT_TRUE(factory);
    const std::vector<std::string> sheets = VekTestLayout::SheetNames(root.get());
    // Handed over by value: the refusal releases them on return.
    VekBaseUnknown_var held(part.PartFeature());
    // The list carries the same feature as held, so one reference count watches both the calls
    // that take a handle and those that take a list.
    VekListValVekBaseUnknown_var heldList;
    heldList.Append(held);
    auto references = [&] {
        // AddRef returns the count after adding, so one less is the count as it stood: with 3
        // references it returns 4 and n is 3. The Release that follows undoes the probe's own
        // reference.
        const ULONG n = held->AddRef() - 1;
        held->Release();
        return n;
    };
    // Taken after the list was filled, so the references of held and heldList belong to the
    // baseline and only what a call keeps would add to it.
    const ULONG before = references();
    // No operation would return the address of this local, so a write to the output is noticed,
    // even a write of null.
    int sentinel = 0;
    struct Case {
        const char* operation;
        // Brings operations with different arguments to one shape, so the loop can treat them
        // alike. The lambdas capture by reference, so the objects they use must outlive the table.
        std::function<HRESULT(const VekIID&, void**)> call;
        const char* message;  // as the line shows it: at most 40 characters
    };
    // The arguments only have to fit the signatures, since a refusal must not depend on them.
    // CreateSheet alone has a message of its own, exactly 40 characters long, so the log line
    // shows it uncut.
    const Case cases[] = {
        {"CreateDrwDressUp", [&](const VekIID& iid, void** out) { return factory->CreateDrwDressUp(iid, out); },
         "Not Implemented"},
        {"CreateSheet", [&](const VekIID& iid, void** out) { return factory->CreateSheet(iid, out); },
         "VekIDrwFactory::CreateSheet on layoutmox"},
        {"CreateViewName", [&](const VekIID& iid, void** out) { return factory->CreateViewName(iid, out); },
         "Not Implemented"},
        {"CreateView", [&](const VekIID& iid, void** out) { return factory->CreateView(held, iid, out); },
         "Not Implemented"},
        {"CreateViewMakeUp", [&](const VekIID& iid, void** out) { return factory->CreateViewMakeUp(held, iid, out); },
         "Not Implemented"},
        {"CreateDetailSheet", [&](const VekIID& iid, void** out) { return factory->CreateDetailSheet(iid, out); },
         "Not Implemented"},
        {"CreateText", [&](const VekIID& iid, void** out) { return factory->CreateText(held, "text", iid, out); },
         "Not Implemented"},
        {"CreateTextWithLeader",
         [&](const VekIID& iid, void** out) { return factory->CreateTextWithLeader(held, "text", 1.0, 1.0, iid, out); },
         "Not Implemented"},
        {"CreateLeader", [&](const VekIID& iid, void** out) { return factory->CreateLeader(held, 1.0, 1.0, iid, out); },
         "Not Implemented"},
        {"CreateArrow",
         [&](const VekIID& iid, void** out) { return factory->CreateArrow(held, 1.0, 1.0, 1.0, 1.0, iid, out); },
         "Not Implemented"},
        {"CreateLinearDimension",
         [&](const VekIID& iid, void** out) { return factory->CreateLinearDimension(held, held, iid, out); },
         "Not Implemented"},
        {"CreateAngularDimension",
         [&](const VekIID& iid, void** out) { return factory->CreateAngularDimension(held, held, iid, out); },
         "Not Implemented"},
        {"CreateRadiusDimension",
         [&](const VekIID& iid, void** out) { return factory->CreateRadiusDimension(held, iid, out); },
         "Not Implemented"},
        {"CreateDiameterDimension",
         [&](const VekIID& iid, void** out) { return factory->CreateDiameterDimension(held, iid, out); },
         "Not Implemented"},
        {"CreateChamferDimension",
         [&](const VekIID& iid, void** out) { return factory->CreateChamferDimension(held, held, iid, out); },
         "Not Implemented"},
        {"CreateCoordinateDimension",
         [&](const VekIID& iid, void** out) { return factory->CreateCoordinateDimension(held, iid, out); },
         "Not Implemented"},
        {"CreateCumulatedDimension",
         [&](const VekIID& iid, void** out) { return factory->CreateCumulatedDimension(heldList, iid, out); },
         "Not Implemented"},
        {"CreateStackedDimension",
         [&](const VekIID& iid, void** out) { return factory->CreateStackedDimension(heldList, iid, out); },
         "Not Implemented"},
        {"CreateDimensionSystem",
         [&](const VekIID& iid, void** out) { return factory->CreateDimensionSystem(heldList, iid, out); },
         "Not Implemented"},
        {"CreateCallout", [&](const VekIID& iid, void** out) { return factory->CreateCallout(held, iid, out); },
         "Not Implemented"},
        {"CreateSectionCallout",
         [&](const VekIID& iid, void** out) { return factory->CreateSectionCallout(held, iid, out); },
         "Not Implemented"},
        {"CreateDetailCallout",
         [&](const VekIID& iid, void** out) { return factory->CreateDetailCallout(held, iid, out); },
         "Not Implemented"},
        {"CreateAuxiliaryCallout",
         [&](const VekIID& iid, void** out) { return factory->CreateAuxiliaryCallout(held, iid, out); },
         "Not Implemented"},
        {"CreateBalloon", [&](const VekIID& iid, void** out) { return factory->CreateBalloon(held, iid, out); },
         "Not Implemented"},
        {"CreateDatumFeature",
         [&](const VekIID& iid, void** out) { return factory->CreateDatumFeature(held, iid, out); }, "Not Implemented"},
        {"CreateDatumTarget", [&](const VekIID& iid, void** out) { return factory->CreateDatumTarget(held, iid, out); },
         "Not Implemented"},
        {"CreateGeometricTolerance",
         [&](const VekIID& iid, void** out) { return factory->CreateGeometricTolerance(held, iid, out); },
         "Not Implemented"},
        {"CreateRoughnessSymbol",
         [&](const VekIID& iid, void** out) { return factory->CreateRoughnessSymbol(held, iid, out); },
         "Not Implemented"},
        {"CreateWeldingSymbol",
         [&](const VekIID& iid, void** out) { return factory->CreateWeldingSymbol(held, iid, out); },
         "Not Implemented"},
        {"CreateCenterLine", [&](const VekIID& iid, void** out) { return factory->CreateCenterLine(held, iid, out); },
         "Not Implemented"},
        {"CreateAxisLine", [&](const VekIID& iid, void** out) { return factory->CreateAxisLine(held, held, iid, out); },
         "Not Implemented"},
        {"CreateThreadRepresentation",
         [&](const VekIID& iid, void** out) { return factory->CreateThreadRepresentation(held, iid, out); },
         "Not Implemented"},
        {"CreateAreaFill", [&](const VekIID& iid, void** out) { return factory->CreateAreaFill(heldList, iid, out); },
         "Not Implemented"},
        {"CreateTable", [&](const VekIID& iid, void** out) { return factory->CreateTable(held, 2, 2, iid, out); },
         "Not Implemented"},
        {"CreatePicture", [&](const VekIID& iid, void** out) { return factory->CreatePicture(held, "text", iid, out); },
         "Not Implemented"},
        {"CreateOleSite", [&](const VekIID& iid, void** out) { return factory->CreateOleSite(held, iid, out); },
         "Not Implemented"},
        {"CreateTitleBlock", [&](const VekIID& iid, void** out) { return factory->CreateTitleBlock(held, iid, out); },
         "Not Implemented"},
        {"CreateFrame", [&](const VekIID& iid, void** out) { return factory->CreateFrame(held, iid, out); },
         "Not Implemented"},
        {"CreateDitto", [&](const VekIID& iid, void** out) { return factory->CreateDitto(held, held, iid, out); },
         "Not Implemented"},
    };
    // Ties the table to the size of the interface: a row dropped or added by mistake stops the
    // test before the loop runs.
    ASSERT_EQ(std::size(cases), 39u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // Without this the records of earlier operations would add up, and the count of one below
        // would fail from the second row on.
        VekAssertionLog::Instance().Clear();
        void* out = &sentinel;
        EXPECT_EQ(c.call(IID_VekISpecObject, &out), E_NOTIMPL);
        EXPECT_EQ(out, &sentinel);
        // One record in total and one match for the message below prove together that the refusal
        // logs its own line and no other.
        ASSERT_EQ(VekAssertionLog::Instance().Records().size(), 1u);
        EXPECT_EQ(VekTestPart::LogCount("", c.message), 1);
        // Catches an operation that returns the refusal but has already changed the layout,
        // CreateSheet above all.
        EXPECT_EQ(VekTestLayout::SheetNames(root.get()), sheets);
        EXPECT_EQ(references(), before);
    }
    // The container's own drawing factory is the host's, not refused.
    VekIDrwFactory_var host(part.LayoutContainer());
    // The container answers the same interface with another object, so the refusals belong to the
    // root and not to the interface as such.
    ASSERT_TRUE(host);
    EXPECT_NE(host.get(), factory.get());
}

TEST(ELayoutMoxJopCustomNamingTest, ConstantFlagsNoCustomNameAndThePartsPublisher) {
    Part part;
    part.MakeLayoutContainer();
    VekIDrawing_var root = part.MakeRoot("LayoutMox", "Layout");
    VekIJopCustomNaming_var naming(root);
    ASSERT_TRUE(naming);
    EXPECT_FALSE(naming->GetFirstFlag());
    EXPECT_TRUE(naming->GetSecondFlag());
    EXPECT_FALSE(naming->GetThirdFlag());
    VekAssertionLog::Instance().Clear();
    EXPECT_EQ(naming->GetCustomName(), "");
    // The line shows the first 40 characters of the message.
    EXPECT_EQ(VekTestPart::LogCount("", "VekELayoutMoxJopCustomNaming::GetCustomN"), 1);
    // Cleared again so that the empty log at the end speaks for the publisher lookup alone, not
    // for the logged GetCustomName.
    VekAssertionLog::Instance().Clear();
    // If the part had no publisher, both sides of the next comparison could be null and it would
    // prove nothing.
    ASSERT_NE(part.PartPublisher(), nullptr);
    EXPECT_EQ(naming->GetNamingPublisher().get(), part.PartPublisher());
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
}

TEST(ELayoutMoxJopCustomNamingTest, WithoutAPartBehindTheContainerThePublisherIsNull) {
    VekVar<VekDocument> doc = VekDocument::Create("Drawing");
    VekIContainer_var container;
    // The container is made directly in a bare Drawing document, so there is no part behind it
    // from which a publisher could be found.
    ASSERT_EQ(doc->CreateContainer("VekMoxCont", "VekMoxCont", VekOut<VekContainer>(container)), S_OK);
    VekOsmSUHandler handler("LayoutMox", "", "Pellwise.feat");
    VekISpecObject_var root;
    ASSERT_EQ(handler.Instanciate(root, container.get(), "Layout"), S_OK);
    VekIJopCustomNaming_var naming(root);
    ASSERT_TRUE(naming);
    VekAssertionLog::Instance().Clear();
    EXPECT_FALSE(naming->GetNamingPublisher());
    // A missing part is not passed over in silence: the null result comes with one failed pointer
    // check.
    EXPECT_EQ(VekTestPart::LogCount("ON POINTER ", "NULL handler"), 1);
    // The handles are dropped before Close, naming and root ahead of the container they depend on,
    // so none of them outlives the open document.
    naming = nullptr;
    root = nullptr;
    container = nullptr;
    doc->Close();
}

}  // namespace
