// The sketcher's 2D elements as geometry (wireframe geometry of their sketch, element type, curves, lines, points),
// the evaluation of a subset of them, and the solve manager's record of the units it is given.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDocument.h"
#include "VekI2DCurve.h"
#include "VekI2DElementFactory.h"
#include "VekI2DLine.h"
#include "VekI2DPoint.h"
#include "VekI2DProperties.h"
#include "VekI2DWFGeometry.h"
#include "VekISMSolveUnits.h"
#include "VekISketch.h"
#include "VekMoxServices.h"
#include "VekOsmSUHandler.h"
#include "VekSketchFactoryExt.h"
#include "VekSolveManagerExt.h"
#include "VekSpecAttrByName.h"
#include "VekSpecCatalog.h"
#include "VekSpecObjServices.h"

// Elements are made through the factory interface of one fresh sketch and then queried for
// geometric interfaces, where a null result is itself an answer: the object is not that kind of
// geometry. The coordinates read back are compared with those given to the factory. The subset
// tests pass the elements on to a feature of a small catalog declared here, whose evaluation picks
// curves or points out of its inputs. Outputs are often preloaded with odd values such as -7 or 9,
// which shows whether a call wrote to them. The assertion log, emptied at the end of the set-up,
// tells silent failures from reported ones.
bool VekSketcherRegistered();

namespace {

// GeoSketch adds nothing to Sketch and serves to make the test's sketch from a catalog other than
// the sketcher's. The attribute names of GeoSubset are the ones that Subset() writes by text, so
// the two must be changed together.
const char* const GeometryCatalog = R"(type GeoSketch : Sketch
type GeoSubset
  attr InputGeoms list feature reference input
  attr EvaluationMode integer
startup GeoSketch GeoSketch
startup GeoSubset GeoSubset
)";

class SketcherGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(VekSketcherRegistered());
        // The catalog has to be loaded before MakeSketch names it below; the streamed LastError
        // tells why a load failed.
        ASSERT_NE(VekSpecCatalog::LoadText("VekSketcherGeometryTest.feat", GeometryCatalog), nullptr)
            << VekSpecCatalog::LastError();
        doc_ = VekDocument::Create("Part");
        ASSERT_EQ(doc_->CreateContainer("VekMoxCont", "", &container_), S_OK);
        container_->Release();  // the document keeps it
        VekISpecObject* made = nullptr;
        VekBaseUnknown* support = nullptr;
        ASSERT_EQ(VekSketchFactoryExt::MakeSketch(Container(), "VekSketcherGeometryTest.feat", "GeoSketch", nullptr,
                                                  &made, &support),
                  S_OK);
        auto holdSupport = VekBaseUnknown_var::Adopt(support);
        sketch_ = VekISpecObject_var::Adopt(made);
        // This assignment is an interface query: it leaves factory_ null if the sketch does not
        // answer, hence the check that follows.
        factory_ = sketch_;
        ASSERT_TRUE(factory_);
        VekAssertionLog::Instance().Clear();
    }
    // factory_ is a second hold on the sketch, so both variables are emptied before the document
    // goes.
    void TearDown() override {
        factory_ = nullptr;
        sketch_ = nullptr;
        doc_ = nullptr;
    }
    VekIContainer* Container() const { return static_cast<VekIContainer*>(container_); }

    // The helpers return a value, so they can't use ASSERT, which needs a void function. A failed
    // creation is recorded and the variable is returned all the same; the test that walks the
    // elements checks for null itself.
    VekISpecObject_var Point(double x, double y) {
        VekISpecObject_var out;
        EXPECT_EQ(factory_->CreatePoint(x, y, VekOut<VekISpecObject>(out)), S_OK);
        return out;
    }
    VekISpecObject_var Line(double x1, double y1, double x2, double y2) {
        VekISpecObject_var out;
        EXPECT_EQ(factory_->CreateLine(x1, y1, x2, y2, VekOut<VekISpecObject>(out)), S_OK);
        return out;
    }
    // Centre (1, 2), radius 3, from angle 0 to a quarter turn: the arc starts at (1 + 3, 2) = (4,
    // 2) and ends at (1, 2 + 3) = (1, 5), the end points expected in the tests.
    VekISpecObject_var Arc() {
        VekISpecObject_var out;
        EXPECT_EQ(factory_->CreateArc(1.0, 2.0, 3.0, 0.0, M_PI / 2, VekOut<VekISpecObject>(out)), S_OK);
        return out;
    }
    // Makes a subset directly in the container, outside the sketch, and appends the inputs in the
    // order given, which the evaluation is expected to keep.
    VekISpecObject_var Subset(const std::vector<VekISpecObject_var>& inputs, int mode) {
        VekOsmSUHandler handler("GeoSubset", "", "VekSketcherGeometryTest.feat");
        VekISpecObject_var subset;
        EXPECT_EQ(handler.Instanciate(subset, Container(), ""), S_OK);
        for (const auto& input : inputs) {
            EXPECT_EQ(VekSpecAttrByName::Append(subset.get(), "InputGeoms", input.get()), S_OK);
        }
        // A negative mode leaves EvaluationMode unset, which is a case of its own and not the same
        // as mode 0.
        if (mode >= 0) {
            EXPECT_EQ(VekSpecAttrByName::SetInt(subset.get(), "EvaluationMode", mode), S_OK);
        }
        return subset;
    }

    VekVar<VekDocument> doc_;
    // A plain pointer without a reference: it is good for as long as doc_ holds the container.
    VekContainer* container_ = nullptr;
    VekISpecObject_var sketch_;
    VekI2DElementFactory_var factory_;
};

// Turns a list into implementation pointers, so that two lists can be compared with == by the
// identity of their objects. A null entry stays as a null pointer, which keeps positions and size.
std::vector<VekBaseUnknown*> Impls(const VekListValVekBaseUnknown_var& list) {
    std::vector<VekBaseUnknown*> out;
    for (const auto& item : list) out.push_back(item ? item->GetImpl() : nullptr);
    return out;
}

TEST_F(SketcherGeometry, EachElementAnswersAsTheGeometryItIs) {
    VekISpecObject_var set;
    ASSERT_EQ(factory_->CreateImportSet(VekUseEdgeKind::Projected, nullptr, VekOut<VekISpecObject>(set)), S_OK);
    VekISpecObject_var importedArc;
    // Radius 2 about the origin from angle 0 to pi gives the end points (2, 0) and (-2, 0). The
    // computed end has a y of about 2.4e-16 instead of 0, which is why end points are compared
    // within 1e-12.
    ASSERT_EQ(
        factory_->CreateImportedArc(set.get(), nullptr, 0.0, 0.0, 2.0, 0.0, M_PI, VekOut<VekISpecObject>(importedArc)),
        S_OK);
    VekISpecObject_var importedLine;
    ASSERT_EQ(factory_->CreateImportedLine(nullptr, nullptr, 0.0, 0.0, 0.0, 4.0, VekOut<VekISpecObject>(importedLine)),
              S_OK);
    struct Case {
        const char* what;
        VekISpecObject_var element;
        // Which interfaces the element must answer. An arc is a curve but no line, a point is
        // neither, and the import set and the sketch answer none of them although they belong to
        // the sketcher too.
        bool geometry, curve, line, point;
        double x1, y1, x2, y2;  // the curve's end points, or the point
    };
    const Case cases[] = {
        {"point", Point(3.0, 4.0), true, false, false, true, 3.0, 4.0, 0, 0},
        {"line", Line(1.0, 1.0, 4.0, 5.0), true, true, true, false, 1.0, 1.0, 4.0, 5.0},
        {"arc", Arc(), true, true, false, false, 4.0, 2.0, 1.0, 5.0},
        {"imported arc, in its set", importedArc, true, true, false, false, 2.0, 0.0, -2.0, 0.0},
        {"imported line", importedLine, true, true, true, false, 0.0, 0.0, 0.0, 4.0},
        {"import set", set, false, false, false, false, 0, 0, 0, 0},
        {"the sketch itself", sketch_, false, false, false, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.element);
        VekI2DWFGeometry_var geometry(c.element);
        VekI2DProperties_var properties(c.element);
        EXPECT_EQ(static_cast<bool>(geometry), c.geometry);
        // The properties interface is expected exactly where the wireframe geometry is, so
        // c.geometry serves for both.
        EXPECT_EQ(static_cast<bool>(properties), c.geometry);
        if (geometry) {
            VekISketch_var holder;
            EXPECT_EQ(geometry->GetSketch(holder), S_OK);
            // Also holds for the imported arc, whose direct holder is the import set: the answer
            // is the sketch above it.
            EXPECT_TRUE(VekIsEqual(holder.get(), sketch_.get()));
            int type = -1;
            EXPECT_EQ(properties->GetElementType(type), S_OK);
            EXPECT_EQ(type, EltType_GEOM);
        }
        VekI2DCurve_var curve(c.element);
        EXPECT_EQ(static_cast<bool>(curve), c.curve);
        if (curve) {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            EXPECT_EQ(curve->GetEndPoints(x1, y1, x2, y2), S_OK);
            EXPECT_NEAR(x1, c.x1, 1e-12);
            EXPECT_NEAR(y1, c.y1, 1e-12);
            EXPECT_NEAR(x2, c.x2, 1e-12);
            EXPECT_NEAR(y2, c.y2, 1e-12);
        }
        VekI2DLine_var line(c.element);
        EXPECT_EQ(static_cast<bool>(line), c.line);
        if (line) {
            double x = 0, y = 0, dx = 0, dy = 0;
            EXPECT_EQ(line->GetOrigin(x, y), S_OK);
            EXPECT_EQ(line->GetDirection(dx, dy), S_OK);
            EXPECT_DOUBLE_EQ(x, c.x1);
            EXPECT_DOUBLE_EQ(y, c.y1);
            // The direction comes back as a unit vector and the origin is the start point. The
            // line from (1, 1) to (4, 5) has the length hypot(3, 4) = 5, so its direction is (0.6,
            // 0.8). No line among the cases has zero length, which this division relies on.
            const double length = std::hypot(c.x2 - c.x1, c.y2 - c.y1);
            EXPECT_NEAR(dx, (c.x2 - c.x1) / length, 1e-12);
            EXPECT_NEAR(dy, (c.y2 - c.y1) / length, 1e-12);
        }
        VekI2DPoint_var point(c.element);
        EXPECT_EQ(static_cast<bool>(point), c.point);
        if (point) {
            double x = 0, y = 0;
            EXPECT_EQ(point->GetCoordinates(x, y), S_OK);
            EXPECT_DOUBLE_EQ(x, c.x1);
            EXPECT_DOUBLE_EQ(y, c.y1);
        }
    }
    // An element taken out of every sketch lies in none.
    ASSERT_EQ(VekSpecObjServices::Delete(importedArc.get()), S_OK);
    VekISketch_var none;
    EXPECT_EQ(VekI2DWFGeometry_var(importedArc)->GetSketch(none), E_FAIL);
    EXPECT_FALSE(none);
}

TEST_F(SketcherGeometry, DataOfAnotherLengthIsNoGeometryAndLeavesTheAnswersAlone) {
    struct Case {
        const char* attr;
        VekISpecObject_var element;
        int length;
    };
    const Case cases[] = {
        {"Point2DData", Point(3.0, 4.0), 2},
        {"Line2DData", Line(1.0, 1.0, 4.0, 5.0), 4},
        {"Circle2DData", Arc(), 5},
    };
    for (const Case& c : cases) {
        // One value too few and one too many for each type: 1 and 3 for a point, 3 and 5 for a
        // line, 4 and 6 for an arc.
        for (int length : {c.length - 1, c.length + 1}) {
            SCOPED_TRACE(std::string(c.attr) + " of " + std::to_string(length));
            VekListOfDouble data;
            for (int i = 0; i < length; ++i) data.Append(1.0 + i);
            ASSERT_EQ(VekSpecAttrByName::SetDoubles(c.element.get(), c.attr, data), S_OK);
            // The data written above starts at 1 and goes up, so -7 can't come from it; any other
            // value afterwards means that a failing call wrote to its outputs.
            double a = -7.0, b = -7.0, x = -7.0, y = -7.0;
            VekI2DPoint_var point(c.element);
            VekI2DLine_var line(c.element);
            VekI2DCurve_var curve(c.element);
            // The interface is answered whatever the length of the data, so the failure has to
            // come from the call. A line is asked twice, once for its origin and once as a curve.
            ASSERT_TRUE(point || curve);
            if (point) {
                EXPECT_EQ(point->GetCoordinates(a, b), E_FAIL);
            }
            if (line) {
                EXPECT_EQ(line->GetOrigin(a, b), E_FAIL);
            }
            if (curve) {
                EXPECT_EQ(curve->GetEndPoints(a, b, x, y), E_FAIL);
            }
            EXPECT_EQ(a, -7.0);
            EXPECT_EQ(b, -7.0);
        }
    }
}

TEST_F(SketcherGeometry, AConstructionElementIsMadeByItsTypeAndUndoneWithIt) {
    VekISpecObject_var line = Line(0.0, 0.0, 1.0, 0.0);
    VekI2DProperties_var properties(line);
    // The line was made before the transaction opened, so the Undo at the end takes back the
    // change of type and not the line itself.
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    EXPECT_EQ(properties->SetElementType(EltType_CONSTRUCTION), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    int type = -1;
    EXPECT_EQ(properties->GetElementType(type), S_OK);
    EXPECT_EQ(type, EltType_CONSTRUCTION);
    // A refused type must leave the element as it was: it is still a construction element when
    // read again. The refusal is logged with the offending value in its check text.
    EXPECT_EQ(properties->SetElementType(7), E_INVALIDARG);
    EXPECT_EQ(VekAssertionLog::Instance().Count("ON INT VALUE (VAL=7)", "Unknown 2D element type"), 1);
    EXPECT_EQ(properties->GetElementType(type), S_OK);
    EXPECT_EQ(type, EltType_CONSTRUCTION);
    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    EXPECT_EQ(properties->GetElementType(type), S_OK);
    EXPECT_EQ(type, EltType_GEOM);
}

TEST_F(SketcherGeometry, ASubsetEvaluatesToItsCurvesOrItsPointsInInputOrder) {
    VekISpecObject_var line = Line(0.0, 0.0, 1.0, 0.0);
    VekISpecObject_var point = Point(2.0, 2.0);
    VekISpecObject_var arc = Arc();
    VekISpecObject_var second = Point(5.0, 5.0);
    // Points and curves alternate on purpose: the curves picked from this list are line then arc,
    // the points are point then second, so a result in any other order would show.
    const std::vector<VekISpecObject_var> all = {point, line, second, arc};
    struct Case {
        const char* what;
        int mode;  // -1: not valuated
        std::vector<VekBaseUnknown*> result;
        int dimension;
    };
    const Case cases[] = {
        {"mode 1: curves", 1, {line->GetImpl(), arc->GetImpl()}, 1},
        {"mode 2: curves", 2, {line->GetImpl(), arc->GetImpl()}, 1},
        {"no mode: curves", -1, {line->GetImpl(), arc->GetImpl()}, 1},
        {"mode 0: points", 0, {point->GetImpl(), second->GetImpl()}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VekISpecObject_var subset = Subset(all, c.mode);
        // The argument evaluationMode is separate from the attribute EvaluationMode of the subset.
        // Both accepted values, 0 and 1, give the same result here; it is the attribute that
        // chooses between curves and points.
        for (int evaluationMode : {0, 1}) {
            VekListValVekBaseUnknown_var result;
            result.Append(VekBaseUnknown_var(sketch_.get()));  // what the caller held goes
            int dimension = -7, domains = -7;
            unsigned char f[7] = {9, 9, 9, 9, 9, 9, 9};
            EXPECT_EQ(VekMoxServices::EvaluateSubset(subset.get(), result, dimension, domains, f[0], f[1], f[2], f[3],
                                                     f[4], f[5], f[6], evaluationMode),
                      S_OK);
            EXPECT_EQ(Impls(result), c.result);
            EXPECT_EQ(dimension, c.dimension);
            // The number of domains is the number of elements found, 2 in each case, while the
            // dimension is 1 for curves and 0 for points.
            EXPECT_EQ(domains, static_cast<int>(c.result.size()));
            // The seven flags start at 9, so reading 0 shows that a successful call sets every one
            // of them.
            for (unsigned char flag : f) EXPECT_EQ(flag, 0);
        }
    }
    EXPECT_EQ(VekAssertionLog::Instance().Records().size(), 0u);
}

TEST_F(SketcherGeometry, ASubsetWithoutUsableInputFailsAndLeavesEveryOutputAlone) {
    VekISpecObject_var line = Line(0.0, 0.0, 1.0, 0.0);
    VekISpecObject_var gone = Line(0.0, 1.0, 1.0, 1.0);
    VekISpecObject_var point = Point(2.0, 2.0);
    VekISpecObject_var empty = Subset({}, 1);
    VekISpecObject_var onlyPoints = Subset({point}, 1);
    VekISpecObject_var onlyLines = Subset({line}, 0);
    // The line is deleted after it was put into this subset, so the feature still had an input
    // when it was made; the evaluation has to treat it like one without any.
    VekISpecObject_var deleted = Subset({gone}, 1);
    ASSERT_EQ(VekSpecObjServices::Delete(gone.get()), S_OK);
    VekISpecObject_var good = Subset({line}, 1);
    struct Case {
        const char* what;
        VekBaseUnknown* subset;
        int evaluationMode;
        HRESULT expected;
        // Null means that the failure must log nothing. Inputs that yield no geometry fail
        // silently with E_FAIL, while a wrong argument gives E_INVALIDARG and one record.
        const char* check;
        const char* message;
    };
    const Case cases[] = {
        {"no input", empty.get(), 1, E_FAIL, nullptr, nullptr},
        {"no curve in mode 1", onlyPoints.get(), 1, E_FAIL, nullptr, nullptr},
        {"no point in mode 0", onlyLines.get(), 0, E_FAIL, nullptr, nullptr},
        {"its only input deleted", deleted.get(), 1, E_FAIL, nullptr, nullptr},
        {"an unknown evaluation mode", good.get(), 2, E_INVALIDARG, "ON INT VALUE (VAL=2)",
         "Unknown subset evaluation mode"},
        {"not a subset", sketch_.get(), 1, E_INVALIDARG, "", "Not a subset"},
        {"no subset", nullptr, 1, E_INVALIDARG, "ON POINTER ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VekAssertionLog::Instance().Clear();
        VekListValVekBaseUnknown_var result;
        // On success the caller's list is replaced; on failure this line must still be its single
        // entry, and the numbers and flags must keep their preset values.
        result.Append(VekBaseUnknown_var(line.get()));
        int dimension = -7, domains = -7;
        unsigned char f[7] = {9, 9, 9, 9, 9, 9, 9};
        EXPECT_EQ(VekMoxServices::EvaluateSubset(c.subset, result, dimension, domains, f[0], f[1], f[2], f[3], f[4],
                                                 f[5], f[6], c.evaluationMode),
                  c.expected);
        EXPECT_EQ(Impls(result), (std::vector<VekBaseUnknown*>{line->GetImpl()}));
        EXPECT_EQ(dimension, -7);
        EXPECT_EQ(domains, -7);
        for (unsigned char flag : f) EXPECT_EQ(flag, 9);
        if (c.check) {
            EXPECT_EQ(VekAssertionLog::Instance().Count(c.check, c.message), 1);
        } else {
            EXPECT_EQ(VekAssertionLog::Instance().Records().size(), 0u);
        }
    }
}

TEST_F(SketcherGeometry, TheSolveManagerRecordsTheUnitsItIsToUpdate) {
    // The manager is not made by the test: it is reached through a link that the sketch already
    // carries when MakeSketch returns.
    VekBaseUnknown_var manager = VekSpecAttrByName::GetLink(sketch_.get(), "SketchSolveManager");
    VekISMSolveUnits_var units(manager);
    ASSERT_TRUE(units);
    VekISpecObject_var line = Line(0.0, 0.0, 1.0, 0.0);
    VekISpecObject_var point = Point(2.0, 2.0);
    EXPECT_TRUE(VekSolveManagerExt::Received(manager.get()).empty());
    VekListValVekBaseUnknown_var first;
    first.Append(VekBaseUnknown_var(line.get()));
    VekListValVekBaseUnknown_var second;
    second.Append(VekBaseUnknown_var(point.get()));
    // The line is given a second time, now behind the point. The record must keep one list per
    // call, each in its own order, without merging them or dropping the repeated line.
    second.Append(VekBaseUnknown_var(line.get()));
    EXPECT_EQ(units->UpdateSolveUnits(first), S_OK);
    EXPECT_EQ(units->UpdateSolveUnits(second), S_OK);
    const auto received = VekSolveManagerExt::Received(manager.get());
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(Impls(received[0]), (std::vector<VekBaseUnknown*>{line->GetImpl()}));
    EXPECT_EQ(Impls(received[1]), (std::vector<VekBaseUnknown*>{point->GetImpl(), line->GetImpl()}));
    // Asked about an object that is no solve manager, Received gives an empty list.
    EXPECT_TRUE(VekSolveManagerExt::Received(line.get()).empty());
    // Solving itself is not modelled: it says so.
    VekListValVekBaseUnknown_var listed;
    EXPECT_EQ(units->AddSolveUnit(line.get()), E_NOTIMPL);
    EXPECT_EQ(units->RemoveSolveUnit(line.get()), E_NOTIMPL);
    EXPECT_EQ(units->ListSolveUnits(listed), E_NOTIMPL);
    EXPECT_EQ(units->SolveUnits(), E_NOTIMPL);
    // One record for each of the four refused calls above; the two updates before them must not
    // have logged this message.
    EXPECT_EQ(VekAssertionLog::Instance().Count("", "Not Implemented"), 4);
}

}  // namespace
