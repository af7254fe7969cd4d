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

TEST(ELayoutMoxDrwFactoryTest, EveryOperationIsRefusedWithoutWritingItsOutput) {
    Part part;
    part.MakeLayoutContainer();
    VekIDrawing_var root = part.MakeRoot("LayoutMox", "Layout");
    VekIDrwFactory_var factory(root);
    ASSERT_TRUE(factory);
    const std::vector<std::string> sheets = VekTestLayout::SheetNames(root.get());
    int sentinel = 0;
    struct Case {
        const char* operation;
        std::function<HRESULT(void**)> call;
        const char* message;  // as the line shows it: at most 40 characters
    };
    const Case cases[] = {
        {"CreateDrwDressUp", [&](void** out) { return factory->CreateDrwDressUp(IID_VekISpecObject, out); },
         "Not Implemented"},
        {"CreateSheet", [&](void** out) { return factory->CreateSheet(IID_VekISheet, out); },
         "VekIDrwFactory::CreateSheet on layoutmox"},
        {"CreateViewName", [&](void** out) { return factory->CreateViewName(IID_VekISpecObject, out); },
         "Not Implemented"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        VekAssertionLog::Instance().Clear();
        void* out = &sentinel;
        EXPECT_EQ(c.call(&out), E_NOTIMPL);
        EXPECT_EQ(out, &sentinel);
        ASSERT_EQ(VekAssertionLog::Instance().Records().size(), 1u);
        EXPECT_EQ(VekTestPart::LogCount("", c.message), 1);
        EXPECT_EQ(VekTestLayout::SheetNames(root.get()), sheets);
    }
    // The container's own drawing factory is the host's, not refused.
    VekIDrwFactory_var host(part.LayoutContainer());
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
    VekAssertionLog::Instance().Clear();
    ASSERT_NE(part.PartPublisher(), nullptr);
    EXPECT_EQ(naming->GetNamingPublisher().get(), part.PartPublisher());
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
}

TEST(ELayoutMoxJopCustomNamingTest, WithoutAPartBehindTheContainerThePublisherIsNull) {
    VekVar<VekDocument> doc = VekDocument::Create("Drawing");
    VekIContainer_var container;
    ASSERT_EQ(doc->CreateContainer("VekMoxCont", "VekMoxCont", VekOut<VekContainer>(container)), S_OK);
    VekOsmSUHandler handler("LayoutMox", "", "Pellwise.feat");
    VekISpecObject_var root;
    ASSERT_EQ(handler.Instanciate(root, container.get(), "Layout"), S_OK);
    VekIJopCustomNaming_var naming(root);
    ASSERT_TRUE(naming);
    VekAssertionLog::Instance().Clear();
    EXPECT_FALSE(naming->GetNamingPublisher());
    EXPECT_EQ(VekTestPart::LogCount("ON POINTER ", "NULL handler"), 1);
    naming = nullptr;
    root = nullptr;
    container = nullptr;
    doc->Close();
}

}  // namespace
