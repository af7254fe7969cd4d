// What a layout tells, and in which order, when many of its views change at once: a plane move, the full update that
// follows, and the undo and redo of the move. Nodes answer from the caches they follow; what they tell must stay
// what asking every dependency told.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "VekDrwUpdateToolbox.h"
#include "VekEViewMoxDrwUpdateFixture.h"
#include "VekIDrwAppUpdateListener.h"
#include "VekIDrwUpdateListener.h"
#include "VekISketch.h"
#include "VekOsmSUHandler.h"
#include "VekSheetMoxCreationToolbox.h"
#include "VekSpecObjServices.h"
#include "VekViewMoxBasicCreationToolbox.h"

using namespace nodes_test;

namespace {

using Journal = std::vector<std::string>;
using Labels = std::map<VekBaseUnknown*, std::string>;

// Writes "<kind> <label> <status>" for each event it hears; one probe listens as a dependent ("impact"), another
// as an applicative listener ("app").
class TstProbe : public VekImplements<VekBaseObject, VekIDrwUpdateListener, VekIDrwAppUpdateListener> {
public:
    TstProbe(const char* kind, Journal* journal, const Labels* labels)
        : kind_(kind), journal_(journal), labels_(labels) {}
    void OnDrwUpdateEvent(VekBaseUnknown* source, unsigned char status) override {
        const auto found = labels_->find(source ? source->GetImpl() : nullptr);
        journal_->push_back(kind_ + " " + (found != labels_->end() ? found->second : "?") + " " +
                            std::to_string(status));
    }
    HRESULT AddUpdateDependencies(const VekListValVekBaseUnknown_var&) override { return E_NOTIMPL; }

private:
    std::string kind_;
    Journal* journal_;
    const Labels* labels_;
};

class LayoutUpdateOrderTest : public NodesFixture {
protected:
    VekISheet_var AddSheet() {
        VekBaseUnknown* raw = nullptr;
        EXPECT_EQ(VekSheetMoxCreationToolbox::CreateSheetMox(Layout().get(), "A4", IID_VekISheet, &raw), S_OK);
        return VekISheet_var::Adopt(static_cast<VekISheet*>(raw));
    }
    // A view of the type on the sheet, following the part's plane, up to date.
    VekISpecObject_var AddViewTo(const VekISheet_var& sheet, int viewType) {
        VekISpecObject_var view = PlaceViewOn(sheet, viewType);
        EXPECT_EQ(VekISketch_var(view)->AttachToPlane(plane_.get()), S_OK);
        EXPECT_EQ(view->Update(), S_OK);
        return view;
    }
    // Every event of the node, told to its dependents (impact) and to its applicative listeners, goes to the journal.
    void Watch(const VekBaseUnknown_var& node, const std::string& label) {
        labels_[node->GetImpl()] = label;
        auto impact = VekVar<TstProbe>::Adopt(new TstProbe("impact", &journal_, &labels_));
        auto app = VekVar<TstProbe>::Adopt(new TstProbe("app", &journal_, &labels_));
        ASSERT_EQ(Node(node)->AddUpdateImpact(impact.get()), S_OK);
        ASSERT_EQ(Node(node)->AddApplicativeUpdateListener(app.get()), S_OK);
        probes_.push_back(impact);
        probes_.push_back(app);
    }
    std::vector<std::string> RedrawLabels() const {
        std::vector<std::string> out;
        for (VekBaseUnknown* object : RedrawnObjects()) {
            const auto found = labels_.find(object);
            out.push_back(found != labels_.end() ? found->second : "?");
        }
        return out;
    }
    void Clear() {
        ClearRecords();
        journal_.clear();
    }
    // Each node's cache, and whether asking its dependencies anew gives the same (and the same as its counts).
    void ExpectStatuses(const std::vector<std::pair<VekBaseUnknown_var, int>>& expected, const std::string& step) {
        for (const auto& [node, status] : expected) {
            const std::string where = step + ": " + labels_[node->GetImpl()];
            VekDrwUpdateObservableComp* c = Comp(node);
            ASSERT_NE(c, nullptr) << where;
            EXPECT_EQ(c->GetStatusCache(), status) << where;
            bool counted = false;
            EXPECT_TRUE(c->AnswerFromFollowedDependencies(counted)) << where;
            EXPECT_EQ(counted, status == 1) << where;
            EXPECT_EQ(c->AreDependenciesUpToDate(), status == 1) << where;
            EXPECT_EQ(c->GetPendingUndoRedoCallback(), 0u) << where;
        }
    }

    Journal journal_;
    Labels labels_;
    std::vector<VekVar<TstProbe>> probes_;
};

TEST_F(LayoutUpdateOrderTest, PlaneMoveAndFullUpdateOfTwoSheetsTellInTheOrderOfAskingEveryDependency) {
    VekISpecObject_var a = AddView(2);
    VekISpecObject_var b = AddView(3);
    VekISheet_var second = AddSheet();
    VekISpecObject_var c = AddViewTo(second, 2);
    ASSERT_TRUE(Node(Layout())->IsUpToDate());
    Watch(Layout(), "LAY");
    Watch(FirstSheet(), "S1");
    Watch(second, "S2");
    Watch(a, "A");
    Watch(b, "B");
    Watch(c, "C");
    Clear();

    ASSERT_EQ(MovePlane(plane_, 5.0), S_OK);

    // Each view's change reaches its sheet, which tells the layout, before anyone else hears of the view; a node
    // already out of date tells nothing.
    EXPECT_EQ(journal_, (Journal{"impact LAY 0", "app LAY 0", "impact S1 0", "app S1 0", "impact A 0", "app A 0",
                                 "impact B 0", "app B 0", "impact S2 0", "app S2 0", "impact C 0", "app C 0"}));
    EXPECT_EQ(RedrawLabels(), (std::vector<std::string>{"LAY", "S1", "A", "B", "S2", "C"}));
    Clear();

    ASSERT_EQ(VekISpecObject_var(Layout())->Update(), S_OK);

    // The sheets in order, each view in order: a sheet comes back with its last view, the layout with its last sheet.
    EXPECT_EQ(journal_, (Journal{"impact A 1", "app A 1", "impact S1 1", "app S1 1", "impact B 1", "app B 1",
                                 "impact LAY 1", "app LAY 1", "impact S2 1", "app S2 1", "impact C 1", "app C 1"}));
    EXPECT_EQ(RedrawLabels(), (std::vector<std::string>{"A", "S1", "B", "LAY", "S2", "C"}));
    ExpectStatuses({{Layout(), 1}, {FirstSheet(), 1}, {second, 1}, {a, 1}, {b, 1}, {c, 1}}, "updated");
    EXPECT_TRUE(LogSize() == 0);
}

TEST_F(LayoutUpdateOrderTest, UndoAndRedoOfAPlaneMoveOverManyViewsRestoreEveryStatusAndRedrawEachNodeOnce) {
    std::vector<VekISpecObject_var> moved;
    for (int i = 0; i < 6; ++i) moved.push_back(AddView(2));
    // The sheet's own main view follows no support: it stays up to date through the move.
    VekISpecObject_var still(FirstSheet()->GetMainView());
    ASSERT_TRUE(still);
    ASSERT_EQ(VekISketch_var(still)->AttachToPlane(plane_.get()), S_OK);
    ASSERT_EQ(still->Update(), S_OK);
    ASSERT_TRUE(Node(Layout())->IsUpToDate());
    labels_[Layout()->GetImpl()] = "LAY";
    labels_[FirstSheet()->GetImpl()] = "S";
    labels_[still->GetImpl()] = "still";
    std::vector<std::pair<VekBaseUnknown_var, int>> outOfDate = {{Layout(), 0}, {FirstSheet(), 0}, {still, 1}};
    std::vector<std::pair<VekBaseUnknown_var, int>> upToDate = {{Layout(), 1}, {FirstSheet(), 1}, {still, 1}};
    for (std::size_t i = 0; i < moved.size(); ++i) {
        labels_[moved[i]->GetImpl()] = "V" + std::to_string(i + 1);
        outOfDate.emplace_back(moved[i], 0);
        upToDate.emplace_back(moved[i], 1);
    }
    auto eachOnce = [&] {
        std::map<std::string, int> counts;
        for (const std::string& label : RedrawLabels()) ++counts[label];
        return counts;
    };
    std::map<std::string, int> changed = {{"LAY", 1}, {"S", 1}};
    for (std::size_t i = 0; i < moved.size(); ++i) changed["V" + std::to_string(i + 1)] = 1;

    ASSERT_EQ(Open("move"), S_OK);
    ASSERT_EQ(MovePlane(plane_, 9.0), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    ExpectStatuses(outOfDate, "moved");
    Clear();

    ASSERT_EQ(Undo(), S_OK);
    ExpectStatuses(upToDate, "undone");
    EXPECT_EQ(eachOnce(), changed);
    Clear();

    ASSERT_EQ(Redo(), S_OK);
    ExpectStatuses(outOfDate, "redone");
    EXPECT_EQ(eachOnce(), changed);
    Clear();

    // The redone move is updated like any other.
    ASSERT_EQ(VekISpecObject_var(Layout())->Update(), S_OK);
    ExpectStatuses(upToDate, "updated");
    EXPECT_EQ(eachOnce(), changed);
    EXPECT_TRUE(LogSize() == 0);
}

TEST_F(LayoutUpdateOrderTest, DependencyWithoutComponentIsAskedUntilItIsRemoved) {
    VekISpecObject_var view = AddView(2);
    ASSERT_TRUE(Node(Layout())->IsUpToDate());
    VekOsmSUHandler handler("DrwDetail", "", "VekHost.feat");
    VekISpecObject_var detail;
    ASSERT_EQ(handler.Instanciate(detail, view->GetFeatContainer().get(), "Detail"), S_OK);
    VekIDrwUpdateListener_var listener(view);
    VekDrwUpdateObservableComp* c = Comp(view);
    bool counted = false;
    ASSERT_TRUE(c->AnswerFromFollowedDependencies(counted));

    // Declared twice, listed once: the view asks it at each change.
    ASSERT_EQ(VekDrwUpdateToolbox::AddUpdateDependency(listener.get(), detail.get()), S_OK);
    ASSERT_EQ(VekDrwUpdateToolbox::AddUpdateDependency(listener.get(), detail.get()), S_OK);
    EXPECT_FALSE(c->AnswerFromFollowedDependencies(counted));
    ASSERT_EQ(MovePlane(plane_, 1.0), S_OK);
    EXPECT_EQ(Cache(view), 0);
    ASSERT_EQ(view->Update(), S_OK);
    EXPECT_EQ(Cache(view), 1);
    EXPECT_FALSE(c->AnswerFromFollowedDependencies(counted));

    // Once it is gone, the next question finds only followed dependencies and the view answers from them again.
    ASSERT_EQ(c->RemoveUpdateDependency(Node(detail).get()), S_OK);
    ASSERT_EQ(MovePlane(plane_, 2.0), S_OK);
    EXPECT_EQ(Cache(view), 0);
    ASSERT_TRUE(c->AnswerFromFollowedDependencies(counted));
    EXPECT_FALSE(counted);
    ASSERT_EQ(view->Update(), S_OK);
    EXPECT_EQ(Cache(view), 1);
    EXPECT_EQ(Cache(Layout()), 1);
}

}  // namespace
