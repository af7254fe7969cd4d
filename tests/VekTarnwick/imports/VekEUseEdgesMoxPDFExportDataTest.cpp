// The export step of use-edges: by the export status of the use-edge's sketch, a use-edge waits, isolates itself and
// is done, or fails; an isolation that fails or cannot be asked for is a failure.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "VekBaseObject.h"
#include "VekDictionary.h"
#include "VekEUseEdgesMoxPDFExportData.h"
#include "VekExportStandIns.h"
#include "VekI2DElementFactory.h"
#include "VekI2DImportedGeometry.h"
#include "VekIDescendants.h"
#include "VekIIsolate.h"
#include "VekIMoxPDFExportData.h"
#include "VekTestLayout.h"

namespace {

// Use-edges whose isolation succeeds, fails, or is not there.
const char* const EdgeCatalog = R"(type TstIsolatingEdge : ProjectedGeometryMox
type TstFailingEdge : ProjectedGeometryMox
type TstBareEdge : ProjectedGeometryMox
startup TstIsolatingEdge TstIsolatingEdge
startup TstFailingEdge TstFailingEdge
startup TstBareEdge TstBareEdge
)";

std::map<VekBaseUnknown*, int>& Isolations() {
    static std::map<VekBaseUnknown*, int> isolations;
    return isolations;
}

// Counts each isolation asked of its use-edge; a "TstFailingEdge" refuses it.
class TstIsolate : public VekImplements<VekExtension, VekIIsolate> {
    VEK_DECLARE_CLASS(TstIsolate)
public:
    HRESULT Isolate(const VekListValVekBaseUnknown_var&) override {
        ++Isolations()[GetOwner()->GetImpl()];
        return VekISpecObject_var(GetOwner())->GetType() == "TstFailingEdge" ? E_FAIL : S_OK;
    }
};
VEK_DEFINE_CLASS(TstIsolate, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "TstIsolatingEdge",
                 "VekTest")

// Registered with a creator that makes nothing: a "TstBareEdge" does not answer VekIIsolate.
class TstNoIsolate : public VekImplements<VekExtension, VekIIsolate> {
    VEK_DECLARE_CLASS(TstNoIsolate)
public:
    HRESULT Isolate(const VekListValVekBaseUnknown_var&) override { return S_OK; }
};
VEK_DEFINE_CLASS(TstNoIsolate, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "TstBareEdge",
                 "VekTest")

// A mediator that answers pending for one object and a fixed status for every other: the statuses the export's own
// table cannot hold.
class TstFixedMediator : public VekImplements<VekBaseObject, VekIMoxPDFMediator> {
public:
    TstFixedMediator(VekBaseUnknown* pending, VekMoxStatus status) : pending_(pending->GetImpl()), status_(status) {}
    const VekMetaClass* GetMetaObject() const override { return VekBaseObject::MetaObject(); }
    HRESULT GetLinksStatus(VekBaseUnknown*, VekMoxStatus&) override { return E_NOTIMPL; }
    HRESULT GetExportStatus(VekBaseUnknown* object, VekMoxStatus& status) override {
        status = object->GetImpl() == pending_ ? VekMoxStatusValue::Pending : status_;
        return S_OK;
    }

private:
    VekBaseUnknown* pending_;
    VekMoxStatus status_;
};

class UseEdgeExportTest : public ::testing::Test, public VekTestLayout {
protected:
    void SetUp() override {
        export_standin::Register();
        view_ = PlaceView(2);
        ASSERT_TRUE(view_);
        // The test types derive from a layout type, so they are loaded once the layout is.
        static const bool registered = [] {
            if (LoadCatalog("TstEdges.feat", EdgeCatalog) == nullptr) return false;
            const_cast<VekMetaClass*>(TstIsolate::MetaObject())->SetExtensionOf(VekDeclareLateType("TstFailingEdge"));
            static VekFillDictionary isolating(TstIsolate::MetaObject(), VekIIsolate::MetaObject(),
                                               &VekCreateExtension<TstIsolate>, nullptr, 1);
            static VekFillDictionary bare(TstNoIsolate::MetaObject(), VekIIsolate::MetaObject(), &VekCreateNothing,
                                          nullptr, 1);
            VekDictionary::Instance().Invalidate();
            return isolating.Result() == S_OK && bare.Result() == S_OK;
        }();
        ASSERT_TRUE(registered);
        Isolations().clear();
        ClearLog();
    }
    // A use-edge of the type in the view's sketch.
    VekISpecObject_var Edge(const std::string& type) {
        VekISpecObject_var edge = Make(type.c_str(), "TstEdges.feat", view_.get());
        EXPECT_TRUE(edge);
        if (edge) {
            EXPECT_EQ(VekIDescendants_var(view_)->Append(edge.get()), S_OK);
        }
        return edge;
    }
    VekISpecObject_var view_;
};

TEST_F(UseEdgeExportTest, TheAnswerAndTheIsolationsFollowTheStatusOfTheSketch) {
    // How the sketch's status is given: what the export's table holds for it (1 to 3 answer 0 to 2; no entry
    // answers 3), or no table at all, so that the query fails.
    enum class Sketch { Done, GivenUp, Pending, NotPart, FailedQuery };
    const char* const names[] = {"status 0", "status 1", "status 2", "status 3", "failed query"};
    struct Case {
        Sketch sketch;
        const char* edgeType;
        HRESULT answer;
        int isolations;
        const char* check;  // the check the step and the base log, or none
        int checks;         // how many of them
        int logged;         // log lines in all, the mediator's own included
    };
    const char* const bool_check = "BOOL IS FALSE";
    const char* const null_check = "ON POINTER ";
    const Case cases[] = {
        {Sketch::Done, "TstIsolatingEdge", S_OK, 1, nullptr, 0, 0},
        {Sketch::Done, "TstFailingEdge", E_FAIL, 1, bool_check, 1, 1},
        {Sketch::Done, "TstBareEdge", E_FAIL, 0, null_check, 1, 1},
        {Sketch::GivenUp, "TstIsolatingEdge", E_FAIL, 0, nullptr, 0, 0},
        {Sketch::GivenUp, "TstFailingEdge", E_FAIL, 0, nullptr, 0, 0},
        {Sketch::GivenUp, "TstBareEdge", E_FAIL, 0, nullptr, 0, 0},
        {Sketch::Pending, "TstIsolatingEdge", S_FALSE, 0, nullptr, 0, 0},
        {Sketch::Pending, "TstFailingEdge", S_FALSE, 0, nullptr, 0, 0},
        {Sketch::Pending, "TstBareEdge", S_FALSE, 0, nullptr, 0, 0},
        {Sketch::NotPart, "TstIsolatingEdge", S_OK, 1, nullptr, 0, 0},
        {Sketch::NotPart, "TstFailingEdge", E_FAIL, 1, bool_check, 1, 1},
        {Sketch::NotPart, "TstBareEdge", E_FAIL, 0, null_check, 1, 1},
        // The base logs its failed query of the use-edge and lets it export itself; the step's query fails too. The
        // mediator without table logs its refusal of each.
        {Sketch::FailedQuery, "TstIsolatingEdge", E_FAIL, 0, bool_check, 2, 4},
        {Sketch::FailedQuery, "TstFailingEdge", E_FAIL, 0, bool_check, 2, 4},
        {Sketch::FailedQuery, "TstBareEdge", E_FAIL, 0, bool_check, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("sketch ") + names[static_cast<int>(c.sketch)] + ", use-edge " + c.edgeType);
        VekISpecObject_var edge = Edge(c.edgeType);
        ASSERT_TRUE(edge);
        VekIMoxPDFMediator_var mediator = export_standin::Mediator();
        // The use-edge itself is pending: it runs its own step.
        ASSERT_EQ(export_standin::SetExportStatus(mediator.get(), edge.get(), 3), S_OK);
        switch (c.sketch) {
            case Sketch::Done: ASSERT_EQ(export_standin::SetExportStatus(mediator.get(), view_.get(), 1), S_OK); break;
            case Sketch::GivenUp:
                ASSERT_EQ(export_standin::SetExportStatus(mediator.get(), view_.get(), 2), S_OK);
                break;
            case Sketch::Pending:
                ASSERT_EQ(export_standin::SetExportStatus(mediator.get(), view_.get(), 3), S_OK);
                break;
            case Sketch::NotPart: break;
            case Sketch::FailedQuery: ASSERT_EQ(export_standin::DropExportTable(mediator.get()), S_OK); break;
        }
        VekIMoxPDFExportData_var data(edge);
        ASSERT_TRUE(data);
        VekBaseUnknown_Associations associations;
        Isolations().clear();
        ClearLog();
        EXPECT_EQ(data->ExportData(associations, mediator), c.answer);
        EXPECT_EQ(Isolations()[edge->GetImpl()], c.isolations);
        EXPECT_EQ(LogSize(), static_cast<std::size_t>(c.logged));
        if (c.check != nullptr) {
            const std::string message = std::string(c.check) == null_check ? "NULL handler" : "";
            EXPECT_EQ(LogCount(c.check, message), c.checks);
        }
    }
}

TEST_F(UseEdgeExportTest, AStatusOutsideTheKnownOnesFailsAndIsolatesNothing) {
    for (const VekMoxStatus status : {-1, 4, 17}) {
        SCOPED_TRACE("sketch status " + std::to_string(status));
        VekISpecObject_var edge = Edge("TstIsolatingEdge");
        ASSERT_TRUE(edge);
        auto fixed = VekVar<TstFixedMediator>::Adopt(new TstFixedMediator(edge.get(), status));
        VekIMoxPDFMediator_var mediator(fixed.get());
        ASSERT_TRUE(mediator);
        VekBaseUnknown_Associations associations;
        ClearLog();
        EXPECT_EQ(VekIMoxPDFExportData_var(edge)->ExportData(associations, mediator), E_FAIL);
        EXPECT_EQ(Isolations()[edge->GetImpl()], 0);
        EXPECT_EQ(LogSize(), 0u);
    }
}

TEST_F(UseEdgeExportTest, AUseEdgeOfADoneViewNoLongerFollowsItsGeometry) {
    VekISpecObject_var edge;
    ASSERT_EQ(VekI2DElementFactory_var(view_)->CreateImportSet(VekUseEdgeKind::R21Silhouette, PartFeature(),
                                                               VekOut<VekISpecObject>(edge)),
              S_OK);
    VekISpecObject_var arc = ImportArc(view_, Plane(), edge);
    VekIMoxPDFMediator_var mediator = export_standin::Mediator();
    ASSERT_EQ(export_standin::SetExportStatus(mediator.get(), edge.get(), 3), S_OK);
    ASSERT_EQ(export_standin::SetExportStatus(mediator.get(), view_.get(), 1), S_OK);
    VekBaseUnknown_Associations associations;
    ASSERT_FALSE(VekI2DImportedGeometry_var(edge)->IsIsolated());
    ClearLog();
    EXPECT_EQ(VekIMoxPDFExportData_var(edge)->ExportData(associations, mediator), S_OK);
    EXPECT_TRUE(VekI2DImportedGeometry_var(edge)->IsIsolated());
    EXPECT_TRUE(VekI2DImportedGeometry_var(arc)->IsIsolated());
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(UseEdgeExportTest, EveryUseEdgeTypeHasTheStep) {
    for (const VekUseEdgeKind kind :
         {VekUseEdgeKind::Projected, VekUseEdgeKind::Intersected, VekUseEdgeKind::Silhouette, VekUseEdgeKind::Offset,
          VekUseEdgeKind::R21Projected, VekUseEdgeKind::R21Intersected, VekUseEdgeKind::R21Silhouette}) {
        SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind)));
        VekISpecObject_var edge;
        ASSERT_EQ(VekI2DElementFactory_var(view_)->CreateImportSet(kind, PartFeature(), VekOut<VekISpecObject>(edge)),
                  S_OK);
        VekIMoxPDFExportData_var data(edge);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->GetMetaObject(), VekEUseEdgesMoxPDFExportData::MetaObject());
    }
}

TEST_F(UseEdgeExportTest, AUseEdgeOutsideAnySketchOrWithoutMediatorFails) {
    VekISpecObject_var loose = Make("ProjectedGeometryMox", "Pellwise.feat", view_->GetFeatContainer().get());
    ASSERT_TRUE(loose);
    VekIMoxPDFMediator_var mediator = export_standin::Mediator();
    ASSERT_EQ(export_standin::SetExportStatus(mediator.get(), loose.get(), 3), S_OK);
    VekBaseUnknown_Associations associations;
    ClearLog();
    EXPECT_EQ(VekIMoxPDFExportData_var(loose)->ExportData(associations, mediator), E_FAIL);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
    EXPECT_EQ(LogSize(), 1u);
    ClearLog();
    VekEUseEdgesMoxPDFExportData* step =
        static_cast<VekEUseEdgesMoxPDFExportData*>(VekIMoxPDFExportData_var(loose).get());
    EXPECT_EQ(step->ExportObjectData(associations, VekIMoxPDFMediator_var()), E_FAIL);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
}

}  // namespace
