// The layout container's side of cut, copy and paste: its format lists, the part-format filter of the tree
// features, where a paste goes, and which objects travel in which format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImplementationCCP_Mox.h"
#include "VekCCPEngine.h"
#include "VekContainer.h"
#include "VekDbiCCPToolbox.h"
#include "VekLayoutCCPFixture.h"
#include "VekPathElement.h"
#include "VekSpecIsClipSource.h"

namespace {

class LayoutContainerCCPTest : public ::testing::Test, public VekLayoutCCPFixture {
protected:
    ImplementationCCP_Mox* Adapter() const {
        return static_cast<ImplementationCCP_Mox*>(ImplementationCCP_Adapter::FromUnknown(LayoutContainer()));
    }
    static std::vector<std::string> Names(const VekListOfFormat& formats) {
        std::vector<std::string> names;
        for (const VekFormat* f : formats) names.push_back(f->GetName());
        return names;
    }
    static std::vector<std::string> Types(const VekListValVekBaseUnknown_var& list) {
        std::vector<std::string> types;
        for (const VekBaseUnknown_var& o : list) {
            VekISpecObject_var spec(o);
            types.push_back(spec ? spec->GetType().ConvertToChar() : "?");
        }
        return types;
    }
};

TEST_F(LayoutContainerCCPTest, BothListsStartWithTheLayoutFormatAndSkipWhatIsNotRegistered) {
    VekListOfFormat extract, paste;
    ASSERT_EQ(Container()->ListExtractFormats(extract), S_OK);
    ASSERT_EQ(Container()->ListPasteFormats(paste), S_OK);
    EXPECT_EQ(Names(extract), (std::vector<std::string>{"VekMoxCont", "VekSpecCont", "VekPrtCont", "VekMoxDrwCont"}));
    EXPECT_EQ(Names(paste), (std::vector<std::string>{"VekMoxCont", "VekSpecCont", "VekDrwMoxCont", "Embed Source",
                                                      "Link Source", "MORVA_RESULT", "MORVA_SPEC", "VekPrtCont"}));
    for (const char* name : {"MORVA_SPEC", "Embed Source", "VekMoxDrwCont"}) {
        SCOPED_TRACE(name);
        VekFormat::UnregisterFormat(name);
        ASSERT_EQ(Container()->ListExtractFormats(extract), S_OK);
        ASSERT_EQ(Container()->ListPasteFormats(paste), S_OK);
        VekFormat::RegisterFormat(name);
        for (const auto& list : {Names(extract), Names(paste)}) {
            EXPECT_EQ(std::count(list.begin(), list.end(), name), 0);
            EXPECT_EQ(list.front(), "VekMoxCont");
        }
    }
    // Without its own format the layout container logs and falls back on the host's list.
    VekFormat::UnregisterFormat("VekMoxCont");
    ASSERT_EQ(Container()->ListExtractFormats(extract), S_OK);
    VekFormat::RegisterFormat("VekMoxCont");
    EXPECT_EQ(Names(extract), (std::vector<std::string>{"VekSpecCont", "VekPrtCont", "VekMoxDrwCont"}));
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
}

TEST_F(LayoutContainerCCPTest, ThePartFormatFiltersTheTreeFeaturesOnly) {
    const VekBaseUnknown_var makeUp(MakeUpOf(P()).get());
    struct Case {
        const char* format;
        std::vector<std::string> kept;
    };
    const std::vector<std::string> all = {"LayoutMox", "SheetMox", "ViewMox", "ViewMakeUpMox", "ViewSetMox", "Plane"};
    for (const Case& c : {Case{"VekPrtCont", {"ViewMakeUpMox", "ViewSetMox", "Plane"}}, Case{"VekMoxCont", all},
                          Case{"VekMoxDrwCont", all}}) {
        SCOPED_TRACE(c.format);
        VekListValVekBaseUnknown_var boundary =
            List({Layout().get(), FirstSheet().get(), P().get(), makeUp.get(), SetA().get(), Plane().get()});
        EXPECT_EQ(Adapter()->FilterBoundaryForFormat(boundary, VekFormat::GetRegisteredFormat(c.format)), S_OK);
        EXPECT_EQ(Types(boundary), c.kept);
    }
    EXPECT_EQ(LogSize(), 0u);

    // A boundary the host cannot filter.
    VekListValVekBaseUnknown_var broken = List({P().get()});
    broken.Append(VekBaseUnknown_var());
    EXPECT_EQ(Adapter()->FilterBoundaryForFormat(broken, VekFormat::GetRegisteredFormat("VekPrtCont")), E_FAIL);
    EXPECT_EQ(LogCount("", "Unable to filter the boundary for PART CCP"), 1);
    EXPECT_EQ(Adapter()->FilterBoundaryForFormat(broken, nullptr), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 4);
}

TEST_F(LayoutContainerCCPTest, APasteElsewhereThanOnASectionIsTheDefaultOne) {
    VekListValVekBaseUnknown_var objects, pasted;
    int flag = 7;
    VekListValVekBaseUnknown_var targets = List({SecondSheet().get()});
    EXPECT_EQ(Adapter()->PasteInTarget(objects, &targets, Mox(), pasted, flag), S_FALSE);
    EXPECT_EQ(flag, 0);
    // A display path ending on the sheet is the sheet.
    VekListValVekBaseUnknown_var path = List({Layout().get(), SecondSheet().get()});
    VekListValVekBaseUnknown_var viaPath = List({VekPathElement::Create(path).get()});
    EXPECT_EQ(Adapter()->PasteInTarget(objects, &viaPath, Mox(), pasted, flag), S_FALSE);
    EXPECT_EQ(LogSize(), 0u);

    struct Refusal {
        const char* label;
        VekListValVekBaseUnknown_var* targets;
        const char* check;
        const char* message;
    };
    VekListValVekBaseUnknown_var none;
    VekListValVekBaseUnknown_var emptyPath = List({VekPathElement::Create({}).get()});
    for (const Refusal& r : {Refusal{"no targets", nullptr, "ON POINTER ", ""},
                             Refusal{"an empty list", &none, "ON POINTER ", "NULL handler"},
                             Refusal{"an empty path", &emptyPath, "BOOL IS FALSE", ""}}) {
        SCOPED_TRACE(r.label);
        ClearLog();
        EXPECT_EQ(Adapter()->PasteInTarget(objects, r.targets, Mox(), pasted, flag), E_UNEXPECTED);
        EXPECT_EQ(LogCount(r.check, r.message), 1);
    }
}

TEST_F(LayoutContainerCCPTest, APasteIntoAClipboardContainerIsRefused) {
    ASSERT_EQ(Copy({P().get()}), S_OK);
    VekContainer* clip = VekCCPEngine::ClipboardContainer(Clipboard().get());
    ASSERT_NE(clip, nullptr);
    auto* adapter =
        static_cast<ImplementationCCP_Mox*>(ImplementationCCP_Adapter::FromUnknown(static_cast<VekIContainer*>(clip)));
    ASSERT_NE(adapter, nullptr);
    VekListValVekBaseUnknown_var objects, pasted;
    VekListValVekBaseUnknown_var targets = List({SecondSheet().get()});
    int flag = 0;
    EXPECT_EQ(adapter->PasteInTarget(objects, &targets, Mox(), pasted, flag), E_UNEXPECTED);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
}

TEST_F(LayoutContainerCCPTest, ObjectsOutsideSectionsTravelInEveryFormatAndNullsAreDropped) {
    for (const char* format : {"VekMoxCont", "VekPrtCont"}) {
        SCOPED_TRACE(format);
        VekListValVekBaseUnknown_var objects = List({P().get(), nullptr, SetA().get()});
        EXPECT_EQ(Adapter()->FilterObjectsForFormat(objects, VekFormat::GetRegisteredFormat(format)), S_OK);
        EXPECT_EQ(Types(objects), (std::vector<std::string>{"ViewMox", "ViewSetMox"}));
    }
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 2);
}

TEST_F(LayoutContainerCCPTest, TheNativeFormatOfAContainerIsItsProtocolsOwn) {
    EXPECT_EQ(VekDbiCCPToolbox::GetContainerNativeFormat(LayoutContainer()), Mox());
    EXPECT_EQ(VekDbiCCPToolbox::GetContainerNativeFormat(PartContainer()),
              VekFormat::GetRegisteredFormat("VekPrtCont"));
    EXPECT_EQ(LogSize(), 0u);
    EXPECT_EQ(VekDbiCCPToolbox::GetContainerNativeFormat(P().get()), nullptr);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
}

}  // namespace
