// Sections in the layout container's cut, copy and paste: a paste aimed at a section goes to its first sub-view,
// and sub-views travel only with their section, in the layout's own format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImplementationCCP_Mox.h"
#include "VekCCPEngine.h"
#include "VekContainer.h"
#include "VekLayoutCCPFixture.h"
#include "VekSectionDouble.h"

namespace {

class SectionCCPTest : public ::testing::Test, public VekLayoutCCPFixture {
protected:
    SectionCCPTest() {
        section_double::Register();
        EXPECT_EQ(Open("sections"), S_OK);
        withViews_ = section_double::MakeSectionWithSubViews(FirstSheet().get(), "S", 2);
        bare_ = section_double::MakeSection(FirstSheet().get(), "Bare");
        EXPECT_EQ(Commit(), S_OK);
        ImplementationCCP_Adapter::PasteErrors().clear();
        ClearRecords();
    }
    ImplementationCCP_Mox* Adapter() const {
        return static_cast<ImplementationCCP_Mox*>(ImplementationCCP_Adapter::FromUnknown(LayoutContainer()));
    }
    static std::vector<std::string> Names(const VekListValVekBaseUnknown_var& list) {
        std::vector<std::string> names;
        for (const VekBaseUnknown_var& o : list) names.push_back(o ? Name(o.get(), "?") : "null");
        return names;
    }

    section_double::SectionWithSubViews withViews_;
    VekISpecObject_var bare_;
};

TEST_F(SectionCCPTest, APasteOnASectionGoesToItsFirstSubView) {
    ASSERT_EQ(Copy({P().get()}), S_OK);
    VekListValVekBaseUnknown_var objects = ClipboardContent(), pasted;
    VekListValVekBaseUnknown_var targets = List({withViews_.section.get()});
    int flag = 7;
    ASSERT_EQ(Open("paste"), S_OK);
    EXPECT_EQ(Adapter()->PasteInTarget(objects, &targets, Mox(), pasted, flag), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_EQ(flag, 0);
    ASSERT_GT(pasted.Size(), 0);
    // The copy of P lies on the sheet of the first sub-view.
    VekIView_var copy(pasted[1]);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(VekIsEqual(copy->GetSheet().get(), FirstSheet().get()));
    EXPECT_TRUE(ImplementationCCP_Adapter::PasteErrors().empty());
}

TEST_F(SectionCCPTest, APasteOnASectionWithoutSubViewsPastesNothingAndSaysSo) {
    ASSERT_EQ(Copy({P().get()}), S_OK);
    VekListValVekBaseUnknown_var objects = ClipboardContent(), pasted = List({P().get()});
    VekListValVekBaseUnknown_var targets = List({bare_.get()});
    const std::string before = Dump();
    const int views = CountOfType("ViewMox");
    int flag = 0;
    EXPECT_EQ(Adapter()->PasteInTarget(objects, &targets, Mox(), pasted, flag), S_OK);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(pasted.Size(), 0);
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(CountOfType("ViewMox"), views);
    EXPECT_EQ(ImplementationCCP_Adapter::PasteErrors(),
              std::vector<std::string>{"DraftingFeatureErrorCatalog/NothingPaste: Nothing to paste."});
    EXPECT_EQ(LogSize(), 0u);

    // A section that cannot list its sub-views refuses the paste.
    section_double::FailSubViews(withViews_.section.get(), true);
    targets = List({withViews_.section.get()});
    EXPECT_EQ(Adapter()->PasteInTarget(objects, &targets, Mox(), pasted, flag), E_UNEXPECTED);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
}

TEST_F(SectionCCPTest, SubViewsTravelOnlyWithTheirSectionInTheLayoutFormat) {
    const VekBaseUnknown_var section(withViews_.section.get());
    const VekBaseUnknown_var sub(withViews_.subViews[0].get());
    struct Case {
        const char* label;
        const char* format;
        std::vector<VekBaseUnknown*> objects;
        std::vector<std::string> kept;
    };
    const std::string p = Name(P().get(), "?"), s = Name(section.get()), v = Name(sub.get());
    for (const Case& c : {Case{"section and sub-view", "VekMoxCont", {section.get(), sub.get()}, {s, v}},
                          Case{"sub-view alone", "VekMoxCont", {sub.get(), P().get()}, {p}},
                          Case{"another format", "VekPrtCont", {P().get(), section.get(), sub.get()}, {p}}}) {
        SCOPED_TRACE(c.label);
        ClearLog();
        VekListValVekBaseUnknown_var objects;
        for (VekBaseUnknown* o : c.objects) objects.Append(VekBaseUnknown_var(o));
        EXPECT_EQ(Adapter()->FilterObjectsForFormat(objects, VekFormat::GetRegisteredFormat(c.format)), S_OK);
        EXPECT_EQ(Names(objects), c.kept);
        EXPECT_EQ(LogSize(), 0u);
    }
    // A sub-view that cannot tell its section, and a missing format, are logged and dropped.
    section_double::FailSection(sub.get(), true);
    VekListValVekBaseUnknown_var objects = List({section.get(), sub.get()});
    EXPECT_EQ(Adapter()->FilterObjectsForFormat(objects, Mox()), S_OK);
    EXPECT_EQ(Names(objects), std::vector<std::string>{s});
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
    objects = List({section.get(), P().get()});
    EXPECT_EQ(Adapter()->FilterObjectsForFormat(objects, nullptr), S_OK);
    EXPECT_EQ(Names(objects), std::vector<std::string>{p});
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
}

}  // namespace
