/*
 * Builds a part with a layout on top of VekTestPart and gives tests the layout's first sheet to
 * work on. The constructor makes the layout, keeps its first sheet and clears the records, so that
 * a test starts with none from the set-up; the helpers then place views, move planes and import
 * arcs. These helpers report a failure to gtest and still return, so a caller has to check what it
 * gets before using it.
 */
#include "VekTestLayout.h"

#include <gtest/gtest.h>

#include "VekI2DElementFactory.h"
#include "VekIMfPlane.h"
#include "VekLayoutMoxToolbox.h"
#include "VekMathPlane.h"
#include "VekTreeDump.h"
#include "VekViewMoxBasicCreationToolbox.h"

VekTestLayout::VekTestLayout(const VekUnicodeString& layoutName, const VekUnicodeString& partName)
    : VekTestPart(partName) {
    EXPECT_EQ(VekLayoutMoxToolbox::CreateLayoutMox(PartFeature(), layoutName, IID_VekIDrawing,
                                                   VekOut<VekBaseUnknown>(layout_)),
              S_OK);
    // ASSERT cannot be used in a constructor, so the missing layout is reported and the rest
    // skipped; the first sheet then stays null.
    if (!layout_) {
        ADD_FAILURE() << "the part got no layout";
        return;
    }
    const VekListValVekBaseUnknown_var sheets = layout_->GetSheetList();
    EXPECT_EQ(sheets.Size(), 1) << "a new layout has its first sheet";
    if (!sheets.IsEmpty()) firstSheet_ = sheets[1];
    if (!firstSheet_) ADD_FAILURE() << "the layout's first sheet is no sheet";
    ClearRecords();
}

VekTestLayout::~VekTestLayout() {
    // The sheet is let go before its layout, and both before the base class's destructor runs.
    firstSheet_ = nullptr;
    layout_ = nullptr;
}

VekISpecObject_var VekTestLayout::PlaceView(int viewType, double x, double y) const {
    return PlaceViewOn(firstSheet_.get(), viewType, x, y);
}

VekISpecObject_var VekTestLayout::PlaceViewOn(const VekBaseUnknown_var& sheet, int viewType, double x, double y) {
    VekISpecObject_var view;
    VekISpecObject_var sheetFeature(sheet);
    EXPECT_EQ(VekViewMoxBasicCreationToolbox::CreateViewInSheet(sheetFeature.get(), viewType, x, y, IID_VekISpecObject,
                                                                VekOut(view)),
              S_OK)
        << "view of type " << viewType;
    return view;
}

HRESULT VekTestLayout::MovePlane(const VekBaseUnknown_var& plane, double z) {
    VekMathPlane moved;
    // Moves to the plane parallel to xy through (0, 0, z); any earlier tilt is lost.
    const double origin[3] = {0.0, 0.0, z};
    const double first[3] = {1.0, 0.0, 0.0};
    const double second[3] = {0.0, 1.0, 0.0};
    HRESULT rc = moved.Set(origin, first, second);
    VekIMfPlane_var feature(plane);
    // The plane is set only when the axes were accepted; an object that is no plane gives
    // E_INVALIDARG.
    if (SUCCEEDED(rc)) rc = feature ? feature->SetPlane(moved) : E_INVALIDARG;
    EXPECT_EQ(rc, S_OK) << "the plane moves to z = " << z;
    return rc;
}

VekISpecObject_var VekTestLayout::ImportArc(const VekBaseUnknown_var& view, const VekBaseUnknown_var& plane,
                                            const VekBaseUnknown_var& set) {
    VekI2DElementFactory_var factory(view);
    VekISpecObject_var importSet(set);
    VekISpecObject_var arc;
    // A view without the element factory gives E_INVALIDARG and a null arc.
    const HRESULT rc = factory ? factory->CreateImportedArc(importSet.get(), plane.get(), 0.0, 0.0, 10.0, 0.0, 1.0,
                                                            VekOut<VekISpecObject>(arc))
                               : E_INVALIDARG;
    EXPECT_EQ(rc, S_OK) << "an arc imported into the view's sketch";
    return arc;
}

VekIDftViewMakeUp_var VekTestLayout::MakeUpOf(const VekBaseUnknown_var& view) {
    VekISpecObject_var spec(view);
    if (!spec) return nullptr;
    VekListValVekBaseUnknown_var members;
    (void)spec->GetFeatContainer()->ListMembers("VekIDftViewMakeUp", members);
    // Searches the make-ups in the view's container; the first whose view is this object wins, and
    // none gives null without a test failure.
    for (const VekBaseUnknown_var& m : members) {
        VekIDftViewMakeUp_var makeUp(m);
        VekBaseUnknown_var placed;
        if (makeUp && makeUp->GetView(placed) == S_OK && VekIsEqual(placed.get(), view.get())) return makeUp;
    }
    return nullptr;
}

std::vector<std::string> VekTestLayout::SheetNames(VekIDrawing* drawing) {
    std::vector<std::string> names;
    for (const VekBaseUnknown_var& s : drawing->GetSheetList()) names.push_back(Name(s.get()));
    return names;
}

std::string VekTestLayout::CurrentSheetName(VekIDrawing* drawing) {
    VekISheet_var current = drawing->GetCurrentSheet();
    return current ? Name(current.get()) : "";
}

std::string VekTestLayout::Dump() const { return Dump(layout_.get()); }

std::string VekTestLayout::Dump(VekBaseUnknown* drawing) { return VekDumpLayoutTree(drawing); }
