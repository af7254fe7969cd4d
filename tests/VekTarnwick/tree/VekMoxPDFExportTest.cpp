// Export data of layout objects: the mediator's verdict on a copied view, the view's own step on its sketch support,
// and the objects a feature points to that an export or a share must leave out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VekExportStandIns.h"
#include "VekIBuild.h"
#include "VekIMfPlane.h"
#include "VekIMoxPDFExportData.h"
#include "VekISketch.h"
#include "VekIView.h"
#include "VekLayoutClass.h"
#include "VekMfErrUpdate.h"
#include "VekMoxPDFIgnoredObjectVisitor.h"
#include "VekMoxPDFPrivateToolbox.h"
#include "VekRegistrationRun.h"
#include "VekSpecAttrAccessExt.h"
#include "VekSpecAttrByName.h"
#include "VekSpecAttrTypeCode.h"
#include "VekTestLayout.h"

namespace {

// A plane of the part whose build does what the test says: succeed, fail, or raise an update error.
enum class Build { Succeeds, Fails, Throws };
Build planeBuild = Build::Succeeds;
int planeBuilds = 0;

class TstExportPlaneBuild : public VekImplements<VekExtension, VekIBuild> {
    VEK_DECLARE_CLASS(TstExportPlaneBuild)
public:
    HRESULT Build() override {
        ++planeBuilds;
        if (planeBuild == Build::Throws) throw VekMfErrUpdate("the plane cannot be built");
        return planeBuild == Build::Fails ? E_FAIL : S_OK;
    }
};
VEK_DEFINE_CLASS_ON(TstExportPlaneBuild, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "VekTest",
                    "TstExportPlane")

// A feature whose attribute access lists no key at all.
class TstKeylessAccess : public VekSpecAttrAccessExt {
    VEK_DECLARE_CLASS(TstKeylessAccess)
public:
    HRESULT ListAttrKeys(VekListValVekISpecAttrKey_var&, VekListOfInt&) override { return S_OK; }
};
VEK_DEFINE_CLASS_ON(TstKeylessAccess, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "VekTest",
                    "TstKeyless")

const VekRegistrationRun exportTestRows({
    VEK_ROW_DIRECT(TstExportPlaneBuild, VekIBuild),
    VEK_ROW_DIRECT(TstKeylessAccess, VekISpecAttrAccess),
});

const char* const TestCatalog = R"(type TstExportPlane : Plane
type TstKeyless
type TstExportLinks
  attr Single feature reference
  attr Several list feature reference
  attr Outside external
  attr Outsides list external
  attr Face brep
  attr Count integer
startup TstExportPlane TstExportPlane
startup TstKeyless TstKeyless
startup TstExportLinks TstExportLinks
)";

// Before each test: the layout, a view of type 2 on its first sheet, the mediator and a plane of the part.
class ExportDataTest : public ::testing::Test, public VekTestLayout {
protected:
    void SetUp() override {
        LoadCatalog("TstExport.feat", TestCatalog);
        export_standin::Register();
        view_ = PlaceView(2, 50.0, 40.0);
        ASSERT_TRUE(view_);
        plane_ = Make("TstExportPlane", "TstExport.feat", PartContainer(), "Export plane");
        ASSERT_TRUE(plane_);
        ASSERT_EQ(MovePlane(plane_, 5.0), S_OK);
        mediator_ = export_standin::Mediator();
        ASSERT_TRUE(mediator_);
        planeBuild = Build::Succeeds;
        planeBuilds = 0;
        export_standin::ExportedViews().clear();
        ClearRecords();
    }
    void TearDown() override { planeBuild = Build::Succeeds; }

    HRESULT Export(const VekIMoxPDFMediator_var& mediator) {
        VekIMoxPDFExportData_var data(view_);
        EXPECT_TRUE(data);
        VekBaseUnknown_Associations associations;
        return data ? data->ExportData(associations, mediator) : E_NOINTERFACE;
    }
    void StandOnPlane() { ASSERT_EQ(VekISketch_var(view_)->AttachToPlane(plane_.get()), S_OK); }

    VekISpecObject_var view_;
    VekISpecObject_var plane_;
    VekIMoxPDFMediator_var mediator_;
};

// What the mediator answers decides whether the view's own step runs. The view stands on a plane whose build
// fails, so the step's answer (E_UNEXPECTED) tells itself apart from every answer of the adapter's.
TEST_F(ExportDataTest, TheMediatorsStatusDecidesWhetherTheViewExportsItself) {
    StandOnPlane();
    planeBuild = Build::Fails;
    enum class Table { Stored, NoEntry, None };
    struct Case {
        const char* what;
        Table table;
        int stored;
        HRESULT answer;
        bool stepRuns;
        int failedQueries;
    } cases[] = {
        {"done", Table::Stored, 1, E_FAIL, false, 0},
        {"given up", Table::Stored, 2, S_OK, false, 0},
        {"pending", Table::Stored, 3, E_UNEXPECTED, true, 0},
        {"not part of the export", Table::NoEntry, 0, E_FAIL, false, 0},
        {"no table: the query fails, the preset holds", Table::None, 0, E_UNEXPECTED, true, 1},
    };
    for (const Case& c : cases) {
        VekIMoxPDFMediator_var mediator = export_standin::Mediator();
        if (c.table != Table::None) {
            // Another object's entry makes the table exist.
            ASSERT_EQ(export_standin::SetExportStatus(mediator.get(), PartFeature(), 3), S_OK);
        }
        if (c.table == Table::Stored) {
            ASSERT_EQ(export_standin::SetExportStatus(mediator.get(), view_.get(), c.stored), S_OK);
        }
        export_standin::ExportedViews().clear();
        ClearLog();
        EXPECT_EQ(Export(mediator), c.answer) << c.what;
        EXPECT_EQ(export_standin::ExportedViews().size(), c.stepRuns ? 1u : 0u) << c.what;
        // The failed query is logged by the mediator and by the adapter, which goes on.
        EXPECT_EQ(LogCount("BOOL IS FALSE", ""), c.failedQueries) << c.what;
        EXPECT_EQ(LogCount("ON POINTER ", ""), c.failedQueries) << c.what;
        EXPECT_EQ(LogCount("BOOL IS FALSE", "support Update FAILED"), c.stepRuns ? 1 : 0) << c.what;
    }
    // A stored status outside the table's is refused by the mediator and leaves 3: not part of the export.
    ASSERT_EQ(export_standin::SetExportStatus(mediator_.get(), view_.get(), 7), S_OK);
    export_standin::ExportedViews().clear();
    ClearLog();
    EXPECT_EQ(Export(mediator_), E_FAIL);
    EXPECT_EQ(LogCount("", "impossible status"), 1);
    EXPECT_TRUE(export_standin::ExportedViews().empty());
}

// The stand-in mediator's own contract, as the export add-in keeps its table: stored 1, 2, 3 answer 0, 1, 2; no
// entry answers 3; without a table or for a null object the query fails and the caller's preset stays.
TEST_F(ExportDataTest, TheStandInMediatorAnswersFromItsTable) {
    VekMoxStatus status = 9;
    EXPECT_EQ(mediator_->GetExportStatus(view_.get(), status), E_UNEXPECTED);
    EXPECT_EQ(status, 9);
    struct Case {
        int stored;
        VekMoxStatus answered;
    } cases[] = {{1, 0}, {2, 1}, {3, 2}, {0, 3}};
    for (const Case& c : cases) {
        if (c.stored != 0) {
            ASSERT_EQ(export_standin::SetExportStatus(mediator_.get(), view_.get(), c.stored), S_OK);
        }
        // The view is asked through another of its interfaces: the table is keyed by implementation. No entry: the
        // sheet.
        VekIView_var asView(view_);
        VekBaseUnknown* object = c.stored != 0 ? static_cast<VekBaseUnknown*>(asView.get()) : FirstSheet().get();
        status = 9;
        EXPECT_EQ(mediator_->GetExportStatus(object, status), S_OK);
        EXPECT_EQ(status, c.answered) << c.stored;
    }
    status = 9;
    EXPECT_EQ(mediator_->GetExportStatus(nullptr, status), E_UNEXPECTED);
    EXPECT_EQ(status, 9);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 2);
}

TEST_F(ExportDataTest, ANullMediatorIsRefused) {
    EXPECT_EQ(Export(nullptr), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
    EXPECT_TRUE(export_standin::ExportedViews().empty());
}

// The view's step: the support of the view's sketch is brought up to date; its failures are told apart.
TEST_F(ExportDataTest, TheViewStepUpdatesTheSketchSupport) {
    ASSERT_EQ(export_standin::SetExportStatus(mediator_.get(), view_.get(), 3), S_OK);
    // No support: nothing to update.
    EXPECT_EQ(Export(mediator_), S_OK);
    EXPECT_EQ(planeBuilds, 0);
    EXPECT_EQ(LogSize(), 0u);

    StandOnPlane();
    struct Case {
        Build build;
        HRESULT answer;
        const char* check;
        const char* message;
    } cases[] = {
        {Build::Succeeds, S_OK, nullptr, nullptr},
        {Build::Fails, E_UNEXPECTED, "BOOL IS FALSE", "support Update FAILED"},
        {Build::Throws, E_FAIL, "", "support Update error"},
    };
    for (const Case& c : cases) {
        planeBuild = c.build;
        ASSERT_EQ(MovePlane(plane_, 7.0 + planeBuilds), S_OK);
        ClearLog();
        const int before = planeBuilds;
        EXPECT_EQ(Export(mediator_), c.answer);
        EXPECT_EQ(planeBuilds, before + 1);
        EXPECT_EQ(plane_->IsUpToDate(nullptr), c.build == Build::Succeeds);
        if (c.check != nullptr) {
            EXPECT_EQ(LogCount(c.check, c.message), 1);
            EXPECT_EQ(LogSize(), 1u);
        } else {
            EXPECT_EQ(LogSize(), 0u);
        }
    }
}

// A feature of the layout container pointing at features of the layout, of the part and of another part.
class IgnoredObjectsTest : public ExportDataTest {
protected:
    void SetUp() override {
        ExportDataTest::SetUp();
        links_ = Make("TstExportLinks", "TstExport.feat", LayoutContainer(), "Links");
        ASSERT_TRUE(links_);
        VekListValVekISpecObject_var faces;
        ASSERT_EQ(VekSpecAttrByName::GetFeatures(Body().get(), "Faces", faces), S_OK);
        ASSERT_GE(faces.Size(), 1);
        face_ = faces[1];
        ClearRecords();
    }
    // Writes a link (an external link, or a B-rep link) at a position: 0 sets a single one or appends to a list.
    HRESULT Link(const char* name, VekBaseUnknown* target, bool brep = false) {
        VekISpecAttrAccess_var access(links_);
        VekISpecAttrKey_var key = VekISpecAttrKey_var::Adopt(access->GetAttrKey(name));
        return brep ? access->SetBRepLink(key.get(), target, 0) : access->SetExternalObject(key.get(), target, 0);
    }
    static std::vector<std::string> Names(const VekListValVekBaseUnknown_var& list) {
        std::vector<std::string> names;
        for (const auto& object : list) names.push_back(Name(object.get(), "<none>"));
        return names;
    }

    VekISpecObject_var links_;
    VekISpecObject_var face_;
    VekTestPart other_{"Other part"};
};

TEST_F(IgnoredObjectsTest, LinksOfTheDocumentLeavingTheLayoutAreCollectedAtEveryPosition) {
    VekISpecObject_var sheet(FirstSheet());
    VekISpecObject_var otherPlane = other_.Plane();
    ASSERT_EQ(VekSpecAttrByName::SetFeature(links_.get(), "Single", Plane().get()), S_OK);
    for (VekBaseUnknown* f : {sheet.get(), PartFeature(), view_.get(), plane_.get()})
        ASSERT_EQ(VekSpecAttrByName::Append(links_.get(), "Several", f), S_OK);
    ASSERT_EQ(Link("Outside", otherPlane.get()), S_OK);
    for (VekBaseUnknown* f : {otherPlane.get(), Body().get(), view_.get()}) ASSERT_EQ(Link("Outsides", f), S_OK);
    ASSERT_EQ(Link("Face", face_.get(), true), S_OK);
    ClearLog();

    VekListValVekBaseUnknown_var ignored;
    EXPECT_EQ(VekMoxPDFPrivateToolbox::CollectIgnoredObjects(links_.get(), ignored), S_OK);
    // Attributes in their order, list elements in theirs; the layout's own features and the other part stay out.
    const std::string face = Name(face_.get());
    EXPECT_EQ(Names(ignored),
              (std::vector<std::string>{"xy plane", Name(PartFeature()), "Export plane", "PartBody", face}));
    EXPECT_EQ(LogSize(), 0u);

    // What the list held is kept: the walk appends.
    EXPECT_EQ(VekMoxPDFPrivateToolbox::CollectIgnoredObjects(links_.get(), ignored), S_OK);
    EXPECT_EQ(ignored.Size(), 10);
}

// A location that cannot be told (a B-rep link into another document) is a failed visit: the object is not taken
// for one outside the layout, and the walk goes on to the next attribute.
TEST_F(IgnoredObjectsTest, AFailingLocationTestIsAFailedVisit) {
    VekListValVekISpecObject_var otherFaces;
    ASSERT_EQ(VekSpecAttrByName::GetFeatures(other_.Body().get(), "Faces", otherFaces), S_OK);
    ASSERT_EQ(Link("Face", otherFaces[1].get(), true), S_OK);
    ASSERT_EQ(Link("Outsides", Plane().get()), S_OK);
    ClearLog();
    VekListValVekBaseUnknown_var ignored;
    EXPECT_EQ(VekMoxPDFPrivateToolbox::CollectIgnoredObjects(links_.get(), ignored), E_FAIL);
    EXPECT_EQ(Names(ignored), (std::vector<std::string>{"xy plane"}));
    EXPECT_EQ(LogCount("", "No logical location shared by two documents"), 1);
}

TEST_F(IgnoredObjectsTest, WhatCannotBeWalkedIsRefused) {
    VekListValVekBaseUnknown_var ignored;
    EXPECT_EQ(VekMoxPDFPrivateToolbox::CollectIgnoredObjects(nullptr, ignored), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
    // The mediator's add-in object has no attributes at all.
    EXPECT_EQ(VekMoxPDFPrivateToolbox::CollectIgnoredObjects(mediator_.get(), ignored), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
    VekISpecObject_var keyless = Make("TstKeyless", "TstExport.feat", LayoutContainer());
    ASSERT_TRUE(keyless);
    EXPECT_EQ(VekMoxPDFPrivateToolbox::CollectIgnoredObjects(keyless.get(), ignored), E_UNEXPECTED);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
    EXPECT_EQ(ignored.Size(), 0);
}

TEST_F(IgnoredObjectsTest, TheVisitorReadsObjectValuedAttributesOnly) {
    VekListValVekBaseUnknown_var ignored;
    VekMoxPDFIgnoredObjectVisitor visitor(&ignored);
    VekISpecAttrAccess_var access(links_);
    VekISpecAttrKey_var count = VekISpecAttrKey_var::Adopt(access->GetAttrKey("Count"));
    VekISpecAttrKey_var single = VekISpecAttrKey_var::Adopt(access->GetAttrKey("Single"));
    EXPECT_EQ(visitor.Visit(links_.get(), access.get(), count.get(), 1, 0), S_OK);
    EXPECT_EQ(LogCount("", "cas non traite"), 1);
    EXPECT_EQ(visitor.Visit(links_.get(), access.get(), nullptr, VekSpecAttrTypeCode::Feature, 0), E_UNEXPECTED);
    VekMoxPDFIgnoredObjectVisitor listless(nullptr);
    EXPECT_EQ(listless.Visit(links_.get(), access.get(), single.get(), VekSpecAttrTypeCode::Feature, 0), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 2);
    // An unset attribute points at nothing.
    EXPECT_EQ(visitor.Visit(links_.get(), access.get(), single.get(), VekSpecAttrTypeCode::Feature, 0), S_OK);
    EXPECT_EQ(ignored.Size(), 0);
}

TEST_F(IgnoredObjectsTest, LocationAndDocumentTests) {
    VekISpecObject_var sheet(FirstSheet());
    VekISpecObject_var otherPlane = other_.Plane();
    EXPECT_EQ(VekMoxPDFPrivateToolbox::IsSameLogicalLocation(links_.get(), links_.get()), S_OK);
    EXPECT_EQ(LogCount("BOOL IS FALSE", "same object"), 1);
    EXPECT_EQ(VekMoxPDFPrivateToolbox::IsSameLogicalLocation(links_.get(), sheet.get()), S_OK);
    EXPECT_EQ(VekMoxPDFPrivateToolbox::IsSameLogicalLocation(links_.get(), Plane().get()), S_FALSE);
    EXPECT_EQ(VekMoxPDFPrivateToolbox::IsSameLogicalLocation(mediator_.get(), links_.get()), E_INVALIDARG);
    EXPECT_EQ(VekMoxPDFPrivateToolbox::IsSameLogicalLocation(links_.get(), mediator_.get()), S_FALSE);
    EXPECT_EQ(VekMoxPDFPrivateToolbox::IsSameLogicalLocation(nullptr, links_.get()), E_UNEXPECTED);

    EXPECT_EQ(VekMoxPDFPrivateToolbox::IsSameDocument(links_.get(), Plane().get()), S_OK);
    EXPECT_EQ(VekMoxPDFPrivateToolbox::IsSameDocument(links_.get(), otherPlane.get()), S_FALSE);
    EXPECT_EQ(VekMoxPDFPrivateToolbox::IsSameDocument(links_.get(), mediator_.get()), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
    EXPECT_EQ(VekMoxPDFPrivateToolbox::IsSameDocument(links_.get(), nullptr), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 2);
}

}  // namespace
