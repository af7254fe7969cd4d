/*
 * Builds small 2D profile setups on a view: elements in its sketch, subsets that take them as
 * inputs, and a manager that lists the subsets. The usual order is elements, MakeSubset, then
 * MakeManager, since each step takes the results of the one before. Most builders are static and
 * work on the view they are given, while MakeProfile needs this object's own part container. The
 * checks are non-fatal, so a failed step marks the test and the code runs on; callers should test
 * a result for null before using it.
 */
#include "VekTestProfile.h"

#include <gtest/gtest.h>

#include "VekI2DElementFactory.h"
#include "VekIDescendants.h"
#include "VekIDrwSubscriber.h"
#include "VekIMoxProfileGeoms.h"
#include "VekIMoxProfileSetProperties.h"
#include "VekIMoxSubsetManagerAccess.h"
#include "VekIZandorObjectFactory.h"
#include "VekKeySetPellwise.h"
#include "VekKeySetYELT.h"
#include "VekOsmSUHandler.h"
#include "VekSpecAttrByName.h"

namespace {

VekISpecObject_var Instanciate(const char* startUp, const VekBaseUnknown_var& where) {
    VekOsmSUHandler handler(startUp, "", "Pellwise.feat");
    VekISpecObject_var made;
    // Reports a refusal as a test failure, which VekTestPart::Make does not.
    EXPECT_EQ(handler.Instanciate(made, where.get(), ""), S_OK) << startUp;
    return made;
}

bool Append(const VekBaseUnknown_var& father, const VekISpecObject_var& child) {
    VekIDescendants_var children(father);
    // A father without descendants is turned into an error code, so it fails through the same
    // check as a refused append.
    const HRESULT rc = children ? children->Append(child.get()) : E_INVALIDARG;
    EXPECT_EQ(rc, S_OK) << "a child of the view";
    // Looser than the check above: a success code other than S_OK fails the test, yet the caller
    // carries on with the child.
    return SUCCEEDED(rc);
}

}  // namespace

VekTestProfile::VekTestProfile() {
    view_ = PlaceView(1, 120.0, 80.0);
    // The base constructors cleared the records before this view existed; clearing again removes
    // what placing it recorded.
    ClearRecords();
}

// This body runs before the base destructors, so the view is released before the document is
// closed.
VekTestProfile::~VekTestProfile() { view_ = nullptr; }

VekISpecObject_var VekTestProfile::Line(const VekBaseUnknown_var& view, double x1, double y1, double x2, double y2) {
    VekI2DElementFactory_var factory(view);
    VekISpecObject_var line;
    EXPECT_EQ(factory ? factory->CreateLine(x1, y1, x2, y2, VekOut<VekISpecObject>(line)) : E_INVALIDARG, S_OK);
    return line;
}

VekISpecObject_var VekTestProfile::Point(const VekBaseUnknown_var& view, double x, double y) {
    VekI2DElementFactory_var factory(view);
    VekISpecObject_var point;
    EXPECT_EQ(factory ? factory->CreatePoint(x, y, VekOut<VekISpecObject>(point)) : E_INVALIDARG, S_OK);
    return point;
}

VekISpecObject_var VekTestProfile::MakeBareSubset(const VekBaseUnknown_var& view, bool underView) {
    VekISpecObject_var subset = Instanciate(DfSubsetMox, view);
    // Append runs only when underView is true; otherwise the subset stays without a father.
    if (!subset || (underView && !Append(view, subset))) return nullptr;
    return subset;
}

VekISpecObject_var VekTestProfile::MakeSubset(const VekBaseUnknown_var& view,
                                              const std::vector<VekISpecObject_var>& inputs, int evaluationMode) {
    VekISpecObject_var subset = MakeBareSubset(view);
    // A null subset gives null handles here, so the test below covers both a failed creation and a
    // missing interface.
    VekIMoxProfileGeoms_var geoms(subset);
    VekIMoxProfileSetProperties_var properties(subset);
    if (!geoms || !properties) {
        ADD_FAILURE() << "the subset answers no geometry or properties";
        return nullptr;
    }
    // With no inputs the setter is not called at all: the inputs stay unwritten, which is not the
    // same as writing an empty list.
    if (!inputs.empty()) {
        VekListValVekBaseUnknown_var items = List(inputs);
        EXPECT_EQ(geoms->SetInputGeoms(items, 1), S_OK);
    }
    bool written = true;
    // The setters share one signature, so a list of member pointers can drive them. The && stops
    // calling after the first failure, so the flags later in the list are then left unwritten.
    for (auto set : {&VekIMoxProfileSetProperties::SetCheckG2, &VekIMoxProfileSetProperties::SetCheckConnexity,
                     &VekIMoxProfileSetProperties::SetInverted, &VekIMoxProfileSetProperties::SetCheckManifold,
                     &VekIMoxProfileSetProperties::SetCheckNoIntersection, &VekIMoxProfileSetProperties::SetCheckG0,
                     &VekIMoxProfileSetProperties::SetCheckG1})
        written = written && ((*properties).*set)(false) == S_OK;
    EXPECT_TRUE(written) << "the seven check flags written false";
    EXPECT_EQ(geoms->SetEvaluationMode(evaluationMode), S_OK);
    return subset;
}

VekISpecObject_var VekTestProfile::MakeManager(const VekBaseUnknown_var& view,
                                               const std::vector<VekISpecObject_var>& subsets) {
    VekISpecObject_var manager = Instanciate(DfSubsetManagerMox, view);
    if (!manager || !Append(view, manager)) return nullptr;
    EXPECT_EQ(VekSpecAttrByName::SetLink(view.get(), "SketchOutputManager", manager.get()), S_OK);
    VekIMoxSubsetManagerAccess_var access(manager);
    if (!access) {
        ADD_FAILURE() << "the manager answers no access";
        return nullptr;
    }
    if (!subsets.empty()) {
        VekListValVekBaseUnknown_var items = List(subsets);
        EXPECT_EQ(access->SetSubsetList(items, 1), S_OK);
    }
    // The manager is linked to the same solve manager as the view, not to a new one, so the view
    // must already have its own.
    VekBaseUnknown_var solver = VekSpecAttrByName::GetLink(view.get(), "SolveManager");
    EXPECT_TRUE(solver) << "the view has a solve manager";
    EXPECT_EQ(VekSpecAttrByName::SetLink(manager.get(), "SolveManager", solver.get()), S_OK);
    // Subscribing comes after the list and both links are written, so none of those writes is made
    // by a manager already subscribed.
    VekIDrwSubscriber_var subscriber(manager);
    EXPECT_EQ(subscriber ? subscriber->Subscribe() : E_FAIL, S_OK) << "the manager subscribes to its sheet";
    return manager;
}

VekISpecObject_var VekTestProfile::MakeProfile(const VekBaseUnknown_var& subset,
                                               const VekBaseUnknown_var& support) const {
    // The factory comes from the part container, not from the view's. Without a support, a null
    // pointer is passed on.
    VekIZandorObjectFactory_var factory(PartContainer());
    VekBaseUnknown_var made;
    EXPECT_EQ(factory ? factory->CreateProfile(subset.get(), support.get(), VekOut<VekBaseUnknown>(made)) : E_FAIL,
              S_OK);
    return VekISpecObject_var(made);
}

VekListValVekBaseUnknown_var VekTestProfile::List(const std::vector<VekISpecObject_var>& items) {
    VekListValVekBaseUnknown_var list;
    // Order, duplicates and null items are kept, so positions match those of the vector.
    for (const auto& item : items) list.Append(VekBaseUnknown_var(item.get()));
    return list;
}

std::vector<std::string> VekTestProfile::Names(const VekListValVekBaseUnknown_var& items) {
    std::vector<std::string> names;
    for (const auto& item : items) {
        VekISpecObject_var spec(item);
        // A placeholder keeps the positions: a line, a null and a point give three entries with
        // "?" in the middle.
        names.push_back(spec ? spec->GetDisplayName().str() : "?");
    }
    return names;
}

std::vector<std::string> VekTestProfile::Inputs(const VekBaseUnknown_var& subset) {
    VekIMoxProfileGeoms_var geoms(subset);
    VekListValVekBaseUnknown_var items;
    // An unreadable subset and one without inputs both give an empty result, so a test expecting
    // no inputs should make sure by other means that the subset is valid.
    if (!geoms || FAILED(geoms->GetInputGeoms(items))) return {};
    return Names(items);
}

std::vector<std::string> VekTestProfile::Outputs(const VekBaseUnknown_var& subset) {
    VekIMoxProfileGeoms_var geoms(subset);
    VekListValVekBaseUnknown_var items;
    if (!geoms || FAILED(geoms->GetOutputGeoms(items))) return {};
    return Names(items);
}
