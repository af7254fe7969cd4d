#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "VekDictionary.h"
#include "VekGormLayoutComponentsToolboxObject.h"
#include "VekIAlias.h"
#include "VekIDftSheetFormat.h"
#include "VekILayoutComponentsToolbox.h"
#include "VekISpecAttrAccess.h"
#include "VekIZandorRemove.h"
#include "VekLayoutMoxToolbox.h"
#include "VekLayoutTestPart.h"
#include "VekMoxDataToolbox.h"
#include "VekSpecCatalog.h"
#include "VekSpecObjServices.h"
#include "VekTestLayout.h"

using namespace layout_test;

namespace {

int Version(VekBaseUnknown* root) {
    VekISpecAttrAccess_var access(root);
    VekISpecAttrKey_var key = access ? VekISpecAttrKey_var::Adopt(access->GetAttrKey("Version")) : nullptr;
    int version = 0;
    return key && access->GetInteger(key.get(), version) == S_OK ? version : -1;
}

std::string FormatOf(VekBaseUnknown* sheet) {
    VekIDftSheetFormat_var format(sheet);
    VekUnicodeString name;
    return format && SUCCEEDED(format->GetFormat(name)) ? name.str() : "<none>";
}

// What a test observes of a part's layout: the container, the root, its data version, sheets and current sheet.
struct LayoutState {
    bool container = false;
    HRESULT get = E_FAIL;
    std::string type;
    int version = -1;
    std::vector<std::string> sheets;
    std::string current;
    std::string format;

    static LayoutState Of(Part& part) {
        LayoutState s;
        s.container = part.LayoutContainer() != nullptr;
        VekIDrawing_var root;
        s.get = VekLayoutMoxToolbox::GetLayoutMox(part.PartFeature(), IID_VekIDrawing, VekOut<VekBaseUnknown>(root));
        if (!root) return s;
        s.type = VekISpecObject_var(root)->GetType().str();
        s.version = Version(root.get());
        s.sheets = VekTestLayout::SheetNames(root.get());
        s.current = VekTestLayout::CurrentSheetName(root.get());
        VekISheet_var current = root->GetCurrentSheet();
        s.format = current ? FormatOf(current.get()) : "";
        return s;
    }
    bool operator==(const LayoutState&) const = default;
};

std::ostream& operator<<(std::ostream& os, const LayoutState& s) {
    os << "{container=" << s.container << " get=" << std::hex << s.get << std::dec << " type=" << s.type
       << " version=" << s.version << " sheets=";
    for (const auto& n : s.sheets) os << n << ";";
    return os << " current=" << s.current << " format=" << s.format << "}";
}

const LayoutState NoLayout{false, S_FALSE, "", -1, {}, "", ""};

VekIDrawing_var Create(Part& part, const VekUnicodeString& name, HRESULT expected = S_OK) {
    VekIDrawing_var root;
    EXPECT_EQ(
        VekLayoutMoxToolbox::CreateLayoutMox(part.PartFeature(), name, IID_VekIDrawing, VekOut<VekBaseUnknown>(root)),
        expected);
    return root;
}

// The one name of the first sheet, whatever the sheet creation calls it.
LayoutState Created(Part& part) {
    LayoutState s = LayoutState::Of(part);
    return LayoutState{true, S_OK, "LayoutMox", VekLayoutMoxToolbox::LayoutVersion, s.sheets, s.current, "A4"};
}

TEST(LayoutMoxToolboxTest, RefusalsLeaveEverythingUntouched) {
    Part part;
    int sentinel = 0;
    auto* const untouched = reinterpret_cast<VekBaseUnknown*>(&sentinel);
    struct Case {
        const char* what;
        std::function<HRESULT(VekBaseUnknown**)> call;
        bool nullOut;
        HRESULT answer;
        const char* check;  // null: nothing logged
    };
    VekBaseObject* nothing = nullptr;
    const Case cases[] = {
        {"create, null part",
         [&](VekBaseUnknown** o) { return VekLayoutMoxToolbox::CreateLayoutMox(nothing, "L", IID_VekIDrawing, o); },
         false, E_UNEXPECTED, "ON POINTER "},
        {"create, null out",
         [&](VekBaseUnknown** o) {
             return VekLayoutMoxToolbox::CreateLayoutMox(part.PartFeature(), "L", IID_VekIDrawing, o);
         },
         true, E_FAIL, nullptr},
        {"get, null part",
         [&](VekBaseUnknown** o) { return VekLayoutMoxToolbox::GetLayoutMox(nothing, IID_VekIDrawing, o); }, false,
         E_UNEXPECTED, "ON POINTER "},
        {"get, null out",
         [&](VekBaseUnknown** o) { return VekLayoutMoxToolbox::GetLayoutMox(part.PartFeature(), IID_VekIDrawing, o); },
         true, E_UNEXPECTED, nullptr},
        {"get, part without layout",
         [&](VekBaseUnknown** o) { return VekLayoutMoxToolbox::GetLayoutMox(part.PartFeature(), IID_VekIDrawing, o); },
         false, S_FALSE, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VekAssertionLog::Instance().Clear();
        VekBaseUnknown* out = untouched;
        EXPECT_EQ(c.call(c.nullOut ? nullptr : &out), c.answer);
        EXPECT_EQ(out, untouched);
        if (c.check) {
            EXPECT_EQ(VekTestPart::LogCount(c.check, ""), 1);
        } else {
            EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
        }
        EXPECT_EQ(LayoutState::Of(part), NoLayout);
    }
    // A container without root: the lookup answers a failure and hands nothing out.
    part.MakeLayoutContainer();
    VekBaseUnknown* out = untouched;
    EXPECT_EQ(VekLayoutMoxToolbox::GetLayoutMox(part.PartFeature(), IID_VekIDrawing, &out), E_FAIL);
    EXPECT_EQ(out, untouched);
}

TEST(LayoutMoxToolboxTest, CreatesContainerVersionedRootAndItsFirstSheetMadeCurrent) {
    Part part;
    VekIZandorRemove_var answered;
    ASSERT_EQ(VekLayoutMoxToolbox::CreateLayoutMox(part.PartFeature(), "Plan", IID_VekIZandorRemove,
                                                   VekOut<VekBaseUnknown>(answered)),
              S_OK);
    const LayoutState state = LayoutState::Of(part);
    EXPECT_EQ(state, Created(part));
    ASSERT_EQ(state.sheets.size(), 1u);
    EXPECT_EQ(state.current, state.sheets[0]);
    // The answer is the root queried for the identifier asked.
    VekBaseUnknown* found = nullptr;
    ASSERT_EQ(VekLayoutMoxToolbox::GetLayoutMox(part.PartFeature(), IID_VekIZandorRemove, &found), S_OK);
    VekBaseUnknown_var root = VekBaseUnknown_var::Adopt(found);
    EXPECT_EQ(static_cast<VekBaseUnknown*>(answered.get()), root.get());
    EXPECT_EQ(VekIAlias_var(root)->GetAlias(), "Plan");
}

TEST(LayoutMoxToolboxTest, SecondCreationCreatesNothingAndHandsOutTheExistingRoot) {
    Part part;
    VekIDrawing_var first = Create(part, "Plan");
    ASSERT_TRUE(first);
    const LayoutState before = LayoutState::Of(part);
    VekListValVekBaseUnknown_var members;
    (void)part.LayoutContainer()->ListMembers(nullptr, members);
    VekAssertionLog::Instance().Clear();
    VekIDrawing_var again = Create(part, "Other", E_FAIL);
    ASSERT_TRUE(again) << "the existing root is handed out";
    EXPECT_TRUE(VekIsEqual(again.get(), first.get()));
    EXPECT_EQ(LayoutState::Of(part), before);
    VekListValVekBaseUnknown_var after;
    (void)part.LayoutContainer()->ListMembers(nullptr, after);
    EXPECT_EQ(after.Size(), members.Size());
    EXPECT_EQ(VekIAlias_var(first)->GetAlias(), "Plan");
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
}

TEST(LayoutMoxToolboxTest, NameBecomesTheDrawingsNameOnlyWhenGiven) {
    struct Case {
        const char* name;
        std::string expected;  // prefix of the drawing's name
    };
    const Case cases[] = {{"Plan", "Plan"}, {"Grundriß Ωmega", "Grundriß Ωmega"}, {"", "LayoutMox."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Part part;
        VekIDrawing_var root = Create(part, c.name);
        ASSERT_TRUE(root);
        const std::string name = VekIAlias_var(root)->GetAlias().str();
        EXPECT_EQ(name.substr(0, c.expected.size()), c.expected);
        if (*c.name) {
            EXPECT_EQ(name, c.expected);
        }
    }
}

TEST(LayoutMoxToolboxTest, CreationInATransactionIsOneUndoStep) {
    Part part;
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(part.Doc(), "layout"), S_OK);
    VekIDrawing_var root = Create(part, "Plan");
    ASSERT_TRUE(root);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(part.Doc()), S_OK);
    const LayoutState created = LayoutState::Of(part);
    ASSERT_EQ(created, Created(part));
    const int undoSteps = VekSpecObjServices::GetUndoCount(part.Doc());

    ASSERT_EQ(VekSpecObjServices::Undo(part.Doc()), S_OK);
    EXPECT_EQ(LayoutState::Of(part), NoLayout);
    EXPECT_TRUE(root->IsNull()) << "the root is deleted, kept by the record";
    EXPECT_EQ(VekSpecObjServices::GetUndoCount(part.Doc()), undoSteps - 1);

    ASSERT_EQ(VekSpecObjServices::Redo(part.Doc()), S_OK);
    EXPECT_EQ(LayoutState::Of(part), created);
    EXPECT_FALSE(root->IsNull());
    VekBaseUnknown* found = nullptr;
    ASSERT_EQ(VekLayoutMoxToolbox::GetLayoutMox(part.PartFeature(), IID_VekIDrawing, &found), S_OK);
    VekBaseUnknown_var again = VekBaseUnknown_var::Adopt(found);
    EXPECT_TRUE(VekIsEqual(again.get(), root.get())) << "redo brings back the same root";
    // The part has its layout again: a new creation is refused.
    EXPECT_FALSE(Create(part, "Other", E_FAIL) == nullptr);
}

TEST(LayoutMoxToolboxTest, SimpleLayoutAndPostProcessAreTheTwoHalvesOfCreation) {
    VekAssertionLog::Instance().Clear();
    VekIDrawing* raw = nullptr;
    EXPECT_EQ(VekLayoutMoxToolbox::DoSimpleLayout(nullptr, "L", &raw), E_UNEXPECTED);
    EXPECT_EQ(VekLayoutMoxToolbox::DoPostProcess(nullptr), E_UNEXPECTED);
    EXPECT_EQ(VekTestPart::LogCount("ON POINTER ", ""), 2);
    EXPECT_EQ(raw, nullptr);

    Part part;
    VekIContainer_var container = part.MakeLayoutContainer();
    ASSERT_EQ(VekLayoutMoxToolbox::DoSimpleLayout(container.get(), "Plan", &raw), S_OK);
    VekIDrawing_var root = VekIDrawing_var::Adopt(raw);
    EXPECT_EQ(Version(root.get()), VekLayoutMoxToolbox::LayoutVersion);
    EXPECT_EQ(VekIAlias_var(root)->GetAlias(), "Plan");
    EXPECT_TRUE(VekTestLayout::SheetNames(root.get()).empty());
    ASSERT_EQ(VekLayoutMoxToolbox::DoPostProcess(root.get()), S_OK);
    ASSERT_EQ(VekTestLayout::SheetNames(root.get()).size(), 1u);
    EXPECT_EQ(VekTestLayout::CurrentSheetName(root.get()), VekTestLayout::SheetNames(root.get())[0]);
    EXPECT_EQ(FormatOf(root->GetCurrentSheet().get()), "A4");
}

TEST(LayoutMoxToolboxTest, ObjectCreatedByNameForwardsBothOperations) {
    VekBaseUnknown_var made =
        VekBaseUnknown_var::Adopt(VekDictionary::Instance().CreateByName("VekGormLayoutComponentsToolboxObject"));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetMetaObject(), VekGormLayoutComponentsToolboxObject::MetaObject());
    // The host knows the object only by the interface it answers.
    VekILayoutComponentsToolbox_var object(made);
    ASSERT_TRUE(object);
    EXPECT_TRUE(VekIsEqual(object.get(), made.get()));
    // Each call through the object and through the toolbox, on twin parts: same answers, same outputs.
    struct Case {
        const char* what;
        std::function<HRESULT(VekILayoutComponentsToolbox*, VekBaseUnknown*, VekBaseUnknown**)> call;
    };
    auto create = [](const char* name) {
        return [name](VekILayoutComponentsToolbox* o, VekBaseUnknown* p, VekBaseUnknown** out) {
            return o ? o->CreateLayoutMox(p, name, IID_VekIDrawing, out)
                     : VekLayoutMoxToolbox::CreateLayoutMox(p, name, IID_VekIDrawing, out);
        };
    };
    auto get = [](VekILayoutComponentsToolbox* o, VekBaseUnknown* p, VekBaseUnknown** out) {
        return o ? o->GetLayoutMox(p, IID_VekIZandorRemove, out)
                 : VekLayoutMoxToolbox::GetLayoutMox(p, IID_VekIZandorRemove, out);
    };
    const Case cases[] = {
        {"get before", get}, {"create", create("Plan")}, {"get after", get}, {"create again", create("Other")}};
    Part viaObject;
    Part viaToolbox;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VekBaseUnknown* a = nullptr;
        VekBaseUnknown* b = nullptr;
        EXPECT_EQ(c.call(object.get(), viaObject.PartFeature(), &a), c.call(nullptr, viaToolbox.PartFeature(), &b));
        VekBaseUnknown_var heldA = VekBaseUnknown_var::Adopt(a);
        VekBaseUnknown_var heldB = VekBaseUnknown_var::Adopt(b);
        EXPECT_EQ(a == nullptr, b == nullptr);
        EXPECT_EQ(VekTestPart::Name(a), VekTestPart::Name(b));
        EXPECT_EQ(LayoutState::Of(viaObject), LayoutState::Of(viaToolbox));
    }
    VekAssertionLog::Instance().Clear();
    EXPECT_EQ(object->CreateLayoutMox(nullptr, "L", IID_VekIDrawing, nullptr), E_UNEXPECTED);
    EXPECT_EQ(VekTestPart::LogCount("ON POINTER ", ""), 1);
    // A fresh object per request; the caller's reference is the only one.
    VekBaseUnknown_var other =
        VekBaseUnknown_var::Adopt(VekDictionary::Instance().CreateByName("VekGormLayoutComponentsToolboxObject"));
    EXPECT_NE(other.get(), made.get());
    EXPECT_EQ(static_cast<VekBaseObject*>(other.get())->RefCount(), 1u);
}

// A creation whose drawing the host cannot finish: the layout types come from a catalog in which the root cannot
// hold formats. The catalog is read once per process, so this runs in a process of its own.
std::string FailedCreationProblems() {
    const std::string folder = ::testing::TempDir() + "layout_unfinishable";
    (void)std::system(("mkdir -p '" + folder + "'").c_str());
    std::ofstream(folder + "/Pellwise.feat") << "type LayoutMox\n  attr Version integer\n"
                                                "  attr SheetList list feature aggregating\n"
                                                "startup LayoutMox LayoutMox\n";
    VekSpecCatalog::SetCatalogFolder(folder);
    std::ostringstream problems;
    auto check = [&](bool ok, const char* what) {
        if (!ok) problems << what << "\n";
    };
    Part part;
    check(LayoutState::Of(part) == NoLayout, "a new part has no layout");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const bool inTransaction = attempt == 2;
        if (inTransaction) check(VekSpecObjServices::OpenTransaction(part.Doc(), "layout") == S_OK, "open");
        VekBaseUnknown* out = nullptr;
        const HRESULT rc = VekLayoutMoxToolbox::CreateLayoutMox(part.PartFeature(), "Plan", IID_VekIDrawing, &out);
        check(rc == E_FAIL, "the failed creation answers E_FAIL");
        check(out == nullptr, "nothing is handed out");
        // Each attempt runs the whole creation again: the part is never taken for one that has a layout.
        check(VekTestPart::LogCount("", "The drawing cannot hold formats") == attempt,
              "the host is asked to finish each time");
        check(LayoutState::Of(part) == NoLayout, "the part is left as it was");
        if (inTransaction) {
            check(VekSpecObjServices::CommitTransaction(part.Doc()) == S_OK, "commit");
            check(VekSpecObjServices::Undo(part.Doc()) == S_OK, "undo");
            check(LayoutState::Of(part) == NoLayout, "undo leaves no layout");
            check(VekSpecObjServices::Redo(part.Doc()) == S_OK, "redo");
            check(LayoutState::Of(part) == NoLayout, "redo leaves no layout");
        }
    }
    // The part can still be given a layout container, as a later creation needs.
    check(bool(part.MakeLayoutContainer()), "a layout container can be made afterwards");
    return problems.str();
}

TEST(LayoutMoxToolboxDeathTest, FailedCreationLeavesThePartAsItWasAndCanBeTriedAgain) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string problems = FailedCreationProblems();
            std::fputs(problems.c_str(), stderr);
            std::exit(problems.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
