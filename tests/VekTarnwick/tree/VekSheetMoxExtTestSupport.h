// What the sheet tests share: the test part with a layout container and drawing, and stand-in nodes of the
// drawing-update graph on the layout's types, used only while the library registers none of its own there.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VekECompDrwUpdateAdapter.h"
#include "VekIContainer.h"
#include "VekIDrawing.h"
#include "VekISheet.h"
#include "VekTestPart.h"

namespace sheet_test {

// A composite node whose dependencies are only the ones declared through AddUpdateDependencies.
class StandInNode : public VekECompDrwUpdateAdapter {
    VEK_DECLARE_CLASS(StandInNode)
public:
    void GetUpdateDependencies(VekListValVekISpecObject_var&) override {}
};

// The node behind an object, whichever class implements it; null when the object is no composite node.
VekECompDrwUpdateAdapter* NodeOf(VekBaseUnknown* object);

class LayoutFixture : public ::testing::Test, public VekTestPart {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The layout container and a root finished as its drawing, offering the given formats (the standard's own
    // when none are given).
    VekIDrawing_var MakeDrawing(const std::vector<std::string>* formats = nullptr);
    // A sheet made by the creation toolbox on the drawing, as VekISheet; null on failure.
    VekISheet_var MakeSheet(VekIDrawing* drawing, const char* format = "A4");

    VekIContainer_var layoutContainer_;
};

}  // namespace sheet_test
