/*
 * Drives sketches, their 2D elements and imported geometry inside a layout container of a part
 * document. The fixture loads a small catalog, creates the document and the container, and takes
 * the sketch factory from that container. MakeView then builds a sketch from the catalog's
 * start-up, and the tests convert the resulting feature to the interface they need. Refusals are
 * checked by result code and by the container's member count, since a refused call must leave
 * nothing behind.
 */
#include <gtest/gtest.h>

#include <limits>

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDocument.h"
#include "VekI2DArc.h"
#include "VekI2DElementFactory.h"
#include "VekI2DImportedGeometry.h"
#include "VekI2DImportedGeometrySet.h"
#include "VekISketch.h"
#include "VekISketchFactory.h"
#include "VekSketchFactoryExt.h"
#include "VekSpecCatalog.h"
#include "VekSpecObjServices.h"

// Declared outside the unnamed namespace on purpose of linkage: inside it, this would name a
// different function, local to this source.
bool VekSketcherRegistered();

namespace {

// Defines a sketch type with a SolveManager attribute and a start-up of the same name. MakeSketch
// looks up the start-up, so the last line is needed as well as the type.
const char* const TestCatalog = R"(type TstSketch : Sketch
  attr SolveManager feature reference
startup TstSketch TstSketch
)";

class SketcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(VekSketcherRegistered());
        // Has to come before any MakeView call, which refers to the catalog by this same name.
        ASSERT_NE(VekSpecCatalog::LoadText("VekSketcherTest.feat", TestCatalog), nullptr);
        doc_ = VekDocument::Create("Part");
        ASSERT_EQ(doc_->CreateContainer("VekMoxCont", "", &container_), S_OK);
        container_->Release();  // the document keeps it
        factory_ = VekISketchFactory_var(static_cast<VekIContainer*>(container_));
        ASSERT_TRUE(factory_);
        VekAssertionLog::Instance().Clear();
    }
    void TearDown() override {
        // The factory was obtained from the container, which the document keeps, so it is let go
        // before the document.
        factory_ = nullptr;
        doc_ = nullptr;
    }

    VekISpecObject_var MakeView() {
        VekISpecObject* sketch = nullptr;
        VekBaseUnknown* support = nullptr;
        EXPECT_EQ(VekSketchFactoryExt::MakeSketch(static_cast<VekIContainer*>(container_), "VekSketcherTest.feat",
                                                  "TstSketch", nullptr, &sketch, &support),
                  S_OK);
        // The support comes with a reference of its own. Adopting it gives that reference back on
        // return, even though the caller wants only the sketch.
        auto holdSupport = VekBaseUnknown_var::Adopt(support);
        return VekISpecObject_var::Adopt(sketch);
    }

    VekVar<VekDocument> doc_;
    // A borrowed pointer after SetUp has released its reference; it is valid only as long as doc_
    // is.
    VekContainer* container_ = nullptr;
    VekISketchFactory_var factory_;
};

TEST_F(SketcherTest, SketchComesWithSupportAndSolveManagerAndUndoTakesAllBack) {
    // One transaction around the whole creation lets a single Undo remove sketch, support and
    // solve manager together.
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    VekISpecObject_var view = MakeView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetType(), VekString("TstSketch"));
    VekISketch_var sketch(view);
    VekISpecObject_var support;
    ASSERT_EQ(sketch->GetPlanarSupport(support), S_OK);
    EXPECT_TRUE(support->IsAKindOfType("SketchSupport"));
    EXPECT_TRUE(VekIsEqual(support->GetFather().get(), view.get()));
    VekListValVekBaseUnknown_var members;
    ASSERT_EQ(container_->ListMembers("", members), S_OK);
    EXPECT_EQ(members.Size(), 3);  // sketch, support, solve manager
    bool empty = false;
    EXPECT_EQ(sketch->IsEmpty(empty), S_OK);
    EXPECT_TRUE(empty);  // the solve manager is not a 2D element
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);

    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    VekListValVekBaseUnknown_var after;
    ASSERT_EQ(container_->ListMembers("", after), S_OK);
    EXPECT_EQ(after.Size(), 0);
    EXPECT_TRUE(view->IsNull());
}

TEST_F(SketcherTest, BadRequestsMakeNothing) {
    VekISpecObject* sketch = nullptr;
    VekBaseUnknown* support = nullptr;
    for (int code : {0, 1, 4, 7, -1}) {
        VekAssertionLog::Instance().Clear();
        // Each unsupported code must give exactly one log record, hence the clearing per round,
        // and must leave the output pointer null.
        EXPECT_EQ(factory_->CreateSketch(code, nullptr, &sketch, &support), E_INVALIDARG) << code;
        EXPECT_EQ(VekAssertionLog::Instance().Records().size(), 1u) << code;
        EXPECT_EQ(sketch, nullptr);
    }
    EXPECT_EQ(factory_->CreateSketch(SketchTypeView, nullptr, nullptr, &support), E_INVALIDARG);
    // Not a sketch type, or a start-up the catalog lacks: refused before anything is made.
    EXPECT_EQ(factory_->CreateSketch(SketchTypeSectionSubView, nullptr, &sketch, &support), E_FAIL);
    EXPECT_EQ(VekSketchFactoryExt::MakeSketch(static_cast<VekIContainer*>(container_), "VekSketcher.feat", "Point2D",
                                              nullptr, &sketch, &support),
              E_FAIL);
    EXPECT_EQ(container_->GetMemberCount(), 0);
}

TEST_F(SketcherTest, AxisReadsBackExactlyAndDegenerateAxesAreRefused) {
    VekISketch_var sketch(MakeView());
    // The directions are neither unit length nor perpendicular: a has length 2 and a·b is 2.
    // Reading them back unchanged shows that SetAxisData stores them as given, without
    // normalising.
    const double o[3] = {1, 2, 3}, a[3] = {2, 0, 0}, b[3] = {1, 1, 0};
    ASSERT_EQ(sketch->SetAxisData(o, a, b), S_OK);
    // The same data a second time succeeds but reports S_FALSE, as nothing changed.
    EXPECT_EQ(sketch->SetAxisData(o, a, b), S_FALSE);
    double ro[3], ra[3], rb[3];
    ASSERT_EQ(sketch->GetAxisData(ro, ra, rb), S_OK);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ro[i], o[i]);
        EXPECT_EQ(ra[i], a[i]);
        EXPECT_EQ(rb[i], b[i]);
    }

    // The first vector is twice a, so together they span no plane; the second has no direction at
    // all.
    const double parallel[3] = {4, 0, 0}, null[3] = {0, 0, 0};
    EXPECT_EQ(sketch->SetAxisData(o, a, parallel), E_INVALIDARG);
    EXPECT_EQ(sketch->SetAxisData(o, null, b), E_INVALIDARG);
    EXPECT_EQ(sketch->SetAxisData(nullptr, a, b), E_INVALIDARG);
    ASSERT_EQ(sketch->GetAxisData(ro, ra, rb), S_OK);
    // The stored b is still {1, 1, 0}, where the parallel vector would have left 0 here, so the
    // refused calls wrote nothing.
    EXPECT_EQ(rb[1], 1.0);
}

TEST_F(SketcherTest, ImportedGeometryAnswersByKindAndIsolationBreaksTheLink) {
    VekISpecObject_var view = MakeView();
    VekI2DElementFactory_var elements(view);
    VekISketch_var sketch(view);
    VekISpecObject* raw = nullptr;
    ASSERT_EQ(elements->CreateImportSet(VekUseEdgeKind::Projected, nullptr, &raw), S_OK);
    auto set = VekISpecObject_var::Adopt(raw);
    ASSERT_EQ(elements->CreateImportedArc(set.get(), view.get(), 0, 0, 5, 0, 1, &raw), S_OK);
    // The reference in raw is adopted before the next call reuses the variable, otherwise it would
    // be lost.
    auto arc = VekISpecObject_var::Adopt(raw);
    ASSERT_EQ(elements->CreateImportedLine(set.get(), view.get(), 0, 0, 1, 0, &raw), S_OK);
    auto line = VekISpecObject_var::Adopt(raw);

    EXPECT_TRUE(VekI2DArc_var(arc));
    // Both come from the same element factory, but an imported line does not answer the arc
    // interface.
    EXPECT_FALSE(VekI2DArc_var(line));
    EXPECT_TRUE(VekI2DImportedGeometry_var(line));
    VekI2DImportedGeometrySet_var importSet(set);
    ASSERT_TRUE(importSet);
    VekListValVekBaseUnknown_var listed;
    ASSERT_EQ(importSet->ListImportedGeometries(listed), S_OK);
    EXPECT_EQ(listed.Size(), 2);
    double radius = 0;
    EXPECT_EQ(VekI2DArc_var(arc)->GetRadius(radius), S_OK);
    EXPECT_EQ(radius, 5.0);

    VekI2DImportedGeometry_var imported(arc);
    EXPECT_FALSE(imported->IsIsolated());
    VekListValVekBaseUnknown_var toIsolate;
    toIsolate.Append(VekBaseUnknown_var(arc->GetImpl()));
    ASSERT_EQ(sketch->Isolate(toIsolate), S_OK);
    EXPECT_TRUE(imported->IsIsolated());
    // Only the arc was isolated, so the line still finds its import set. The call writes its
    // result into listed[1], which is why the list is not read again afterwards.
    EXPECT_TRUE(VekI2DImportedGeometry_var(line)->GetImportSet(listed[1]) == S_OK);
}

TEST_F(SketcherTest, BadElementsAreRefusedAndNothingIsMade) {
    VekISpecObject_var view = MakeView();
    VekI2DElementFactory_var elements(view);
    // Not zero: making the view already added the sketch, its support and its solve manager.
    const int before = container_->GetMemberCount();
    VekISpecObject* raw = nullptr;
    // Start and end coincide, so the line would have no length; the arc below fails likewise with
    // a radius of 0.
    EXPECT_EQ(elements->CreateLine(1, 1, 1, 1, &raw), E_INVALIDARG);
    EXPECT_EQ(elements->CreateArc(0, 0, 0, 0, 1, &raw), E_INVALIDARG);
    EXPECT_EQ(elements->CreatePoint(0, std::numeric_limits<double>::quiet_NaN(), &raw), E_INVALIDARG);
    EXPECT_EQ(elements->CreateImportSet(static_cast<VekUseEdgeKind>(99), nullptr, &raw), E_INVALIDARG);
    // The view stands where an import set belongs, and the 3D source is null.
    EXPECT_EQ(elements->CreateImportedArc(view.get(), nullptr, 0, 0, 1, 0, 1, &raw), E_INVALIDARG);
    EXPECT_EQ(elements->CreatePoint(0, 0, nullptr), E_INVALIDARG);
    EXPECT_EQ(raw, nullptr);
    EXPECT_EQ(container_->GetMemberCount(), before);
}

}  // namespace

// The fixture's unnamed namespace is closed by now, but its names remain visible to the end of
// this source.
TEST_F(SketcherTest, EvaluatingTheSketchBringsItsOutOfDateElementsUpToDate) {
    VekISpecObject_var view = MakeView();
    VekISpecObject_var source = MakeView();  // any feature serves as the 3D source of the import
    VekI2DElementFactory_var elements(view);
    VekISpecObject* raw = nullptr;
    // The import set is optional: with null the arc is made without one, as long as a source is
    // given.
    ASSERT_EQ(elements->CreateImportedArc(nullptr, source.get(), 0, 0, 5, 0, 1, &raw), S_OK);
    auto arc = VekISpecObject_var::Adopt(raw);
    ASSERT_EQ(elements->CreateLine(0, 0, 1, 1, &raw), S_OK);
    auto line = VekISpecObject_var::Adopt(raw);
    ASSERT_FALSE(arc->IsUpToDate());
    // The imported arc starts out of date by itself; the plain line is marked by hand so that the
    // update has both kinds to bring up to date.
    line->SetUpToDate(false);

    // Only the view is asked to update. The elements must follow from that one call, and the view
    // itself must end up to date too.
    ASSERT_EQ(view->Update(), S_OK);
    EXPECT_TRUE(arc->IsUpToDate());
    EXPECT_TRUE(line->IsUpToDate());
    EXPECT_TRUE(view->IsUpToDate());
}
