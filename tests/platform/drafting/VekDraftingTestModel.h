// The test part with a layout container and the test types of the drafting tests: drawings and sheets whose
// adapters record every hook they run, views and make-ups.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "VekIDrawing.h"
#include "VekISheet.h"
#include "VekTestPart.h"

class VekDraftingTestModel : public VekTestPart {
public:
    VekDraftingTestModel();
    ~VekDraftingTestModel() override;
    VekDraftingTestModel(const VekDraftingTestModel&) = delete;
    VekDraftingTestModel& operator=(const VekDraftingTestModel&) = delete;

    // A new feature of a test start-up ("TestDrawing", "TestSheet", "TestView", "TestSubView", "TestMakeUp",
    // "TestPlain").
    VekISpecObject_var Make(const char* startUp, const char* name = "");
    VekIDrawing_var MakeDrawing(const char* name = "");
    VekISheet_var MakeSheet(const char* name = "");
    // A view of a view type with its make-up ("TestSubView": a section sub-view).
    VekISpecObject_var MakeView(int viewType, VekISpecObject_var& makeUp, const char* name = "",
                                const char* startUp = "TestView");

    // The layout container.
    VekIContainer* Container() const { return container_.get(); }

    // Hooks run by the recording adapters, "Name(args)=answer", in order.
    static std::vector<std::string>& Hooks();
    // Answers the recording adapters give instead of the base's, by hook name (empty: the base answers).
    static std::vector<std::pair<std::string, long>>& Overrides();

private:
    VekIContainer_var container_;
};
