// Host listeners are outside code and may throw anything at any time. Whatever they do, no undo step is lost, the
// tree ends as it would have without the throw, later writes still invalidate, and the caller sees the exception
// exactly once. One script runs with a throwing listener of each kind and once without, and the two are compared
// step by step.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "VekCallbacks.h"
#include "VekESketcherFeatureDrwUpdate.h"
#include "VekEViewMoxDrwUpdateFixture.h"
#include "VekIDocEvents.h"
#include "VekIDrwAppUpdateListener.h"
#include "VekIDrwUpdateListener.h"
#include "VekSpecNewEvents.h"
#include "VekSpecObjServices.h"
#include "VekTreeDump.h"

using namespace nodes_test;

namespace {

// What the host throws: none of the standard exceptions.
struct TstHostError {
    int serial;
};

// Throws once when armed, then stays quiet; counts what it hears either way.
struct TstTrigger {
    bool armed = false;
    int thrown = 0;
    int heard = 0;
    void Fire() {
        ++heard;
        if (!armed) return;
        armed = false;
        ++thrown;
        throw TstHostError{thrown};
    }
};

class TstImpact : public VekImplements<VekBaseObject, VekIDrwUpdateListener> {
public:
    explicit TstImpact(TstTrigger* trigger) : trigger_(trigger) {}
    void OnDrwUpdateEvent(VekBaseUnknown*, unsigned char) override { trigger_->Fire(); }
    HRESULT AddUpdateDependencies(const VekListValVekBaseUnknown_var&) override { return S_OK; }

private:
    TstTrigger* trigger_;
};

class TstRedraw : public VekImplements<VekBaseObject, VekIDrwAppUpdateListener> {
public:
    explicit TstRedraw(TstTrigger* trigger) : trigger_(trigger) {}
    void OnDrwUpdateEvent(VekBaseUnknown*, unsigned char) override { trigger_->Fire(); }

private:
    TstTrigger* trigger_;
};

void TriggerCallback(const std::string&, void*, VekBaseUnknown*, void* client, VekCallbackHandle) {
    static_cast<TstTrigger*>(client)->Fire();
}

enum class Listener { UpdateListenerDuringRedo, SpecChangedDuringWrite, EndOfUndo, RedrawDuringPlaneMove };

// The steps of the script, in order; the listener is armed just before the step it throws in.
enum class Step { MovePlane, DeleteArc, Undo, UndoAgain, Redo, RedoAgain, LaterWrite, Never };
constexpr Step Steps[] = {Step::MovePlane, Step::DeleteArc, Step::Undo,      Step::UndoAgain,
                          Step::Redo,      Step::RedoAgain, Step::LaterWrite};

struct Case {
    const char* name;
    Listener listener;
    Step armedAt;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class ThrowingListenerTest : public NodesFixture, public ::testing::WithParamInterface<Case> {
protected:
    struct Run {
        std::vector<std::string> states;  // after each step
        int seen = 0;                     // exceptions that reached the caller
        int other = 0;                    // exceptions of another kind
        int thrown = 0;                   // exceptions the listener threw
        bool laterWriteInvalidated = false;
    };

    // The script with a listener of the kind, armed at one step (or never), and after it a second listener of the
    // same kind that only counts: the later listeners must hear what they would have heard without the throw.
    Run Play(Listener listener, Step armedAt) {
        Run run;
        view_ = AddView(2);
        arc_ = ImportArc(view_);
        EXPECT_EQ(VekISpecObject_var(layout_)->Update(), S_OK);
        EXPECT_TRUE(arc_->IsUpToDate());
        EXPECT_TRUE(Node(layout_)->IsUpToDate());

        TstTrigger trigger, counter;
        std::vector<VekBaseUnknown_var> listeners;
        for (TstTrigger* t : {&trigger, &counter}) {
            switch (listener) {
                case Listener::UpdateListenerDuringRedo: {
                    VekVar<TstImpact> impact = VekVar<TstImpact>::Adopt(new TstImpact(t));
                    EXPECT_EQ(Node(view_)->AddUpdateImpact(impact.get()), S_OK);
                    listeners.emplace_back(static_cast<VekBaseObject*>(impact.get()));
                    break;
                }
                case Listener::SpecChangedDuringWrite:
                    // On the plane itself: the first feature the write's walk reaches.
                    EXPECT_NE(VekAddCallback(edgePlane_.get(), VekSpecNewEvents::SpecChangedEvent, &TriggerCallback, t),
                              0u);
                    break;
                case Listener::EndOfUndo: {
                    // Registered before any node waits for the end of the step, so they run first.
                    VekIDocEvents_var events(static_cast<VekBaseObject*>(doc_.get()));
                    EXPECT_NE(events->AddCallback(events->GetEndUndoRedoEventName(), &TriggerCallback, t), 0u);
                    break;
                }
                case Listener::RedrawDuringPlaneMove: {
                    VekVar<TstRedraw> redraw = VekVar<TstRedraw>::Adopt(new TstRedraw(t));
                    EXPECT_EQ(Node(view_)->AddApplicativeUpdateListener(redraw.get()), S_OK);
                    listeners.emplace_back(static_cast<VekBaseObject*>(redraw.get()));
                    break;
                }
            }
        }
        ClearRecords();

        for (Step step : Steps) {
            if (step == armedAt) trigger.armed = true;
            try {
                Do(step);
            } catch (const TstHostError&) {
                ++run.seen;
            } catch (...) {
                ++run.other;
            }
            // A transaction left open by a throw is closed as the host would close it.
            if (VekSpecObjServices::GetCurrentTransaction(static_cast<VekBaseObject*>(doc_.get())) != nullptr)
                (void)VekSpecObjServices::CommitTransaction(doc_.get());
            if (step == Step::LaterWrite)
                run.laterWriteInvalidated = !view_->IsUpToDate() && Cache(view_) == 0 && Cache(layout_) == 0;
            run.states.push_back(State() + "heard " + std::to_string(trigger.heard) + " " +
                                 std::to_string(counter.heard) + "\n");
        }
        run.thrown = trigger.thrown;
        view_ = nullptr;
        arc_ = nullptr;
        return run;
    }

    void Do(Step step) {
        VekDocument* doc = doc_.get();
        switch (step) {
            case Step::MovePlane:
                ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc, "move"), S_OK);
                MovePlane(edgePlane_, 3.0);
                ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc), S_OK);
                break;
            case Step::DeleteArc:
                ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc, "delete"), S_OK);
                ASSERT_EQ(VekSpecObjServices::Delete(arc_.get()), S_OK);
                ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc), S_OK);
                break;
            case Step::Undo:
            case Step::UndoAgain: ASSERT_EQ(VekSpecObjServices::Undo(doc), S_OK); break;
            case Step::Redo:
            case Step::RedoAgain: ASSERT_EQ(VekSpecObjServices::Redo(doc), S_OK); break;
            case Step::LaterWrite:
                ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc, "later"), S_OK);
                MovePlane(plane_, 9.0);
                ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc), S_OK);
                break;
            case Step::Never: break;
        }
    }

    // The tree dump, every node's cache and its feature's flag, the arc, the two histories and the redraw requests
    // since the last step.
    std::string State() {
        std::ostringstream out;
        out << VekDumpLayoutTree(layout_.get());
        auto node = [&](const VekBaseUnknown_var& object) {
            out << " " << Cache(object) << (VekISpecObject_var(object)->IsUpToDate() ? "+" : "-");
        };
        out << "nodes:";
        node(VekBaseUnknown_var(layout_->GetImpl()));
        for (const VekBaseUnknown_var& sheet : layout_->GetSheetList()) {
            node(sheet);
            for (const VekBaseUnknown_var& view : VekISheet_var(sheet)->GetViewList()) node(view);
        }
        auto* leaf = dynamic_cast<VekESketcherFeatureDrwUpdate*>(Node(arc_).get());
        out << "\narc " << (arc_->IsNull() ? "deleted" : "alive") << (arc_->IsUpToDate() ? " +" : " -") << " node "
            << (leaf ? leaf->GetComponent().GetStatusCache() : -2) << "\nhistories "
            << VekSpecObjServices::GetUndoCount(doc_.get()) << " " << VekSpecObjServices::GetRedoCount(doc_.get())
            << "\nredraws";
        for (const VekRedrawRecorder::Request& r : VekRedrawRecorder::Instance().Requests()) {
            VekISpecObject_var feature(r.object.Get());
            out << " " << (feature ? feature->GetType().ConvertToChar() : "<gone>");
        }
        out << "\n";
        VekRedrawRecorder::Instance().Clear();
        return out.str();
    }

    VekISpecObject_var view_;
    VekISpecObject_var arc_;
};

TEST_P(ThrowingListenerTest, NothingIsLostAndTheCallerSeesTheExceptionOnce) {
    const Case& c = GetParam();
    const Run thrown = Play(c.listener, c.armedAt);
    // The same script in a fresh part, with nobody throwing.
    TearDown();
    SetUp();
    const Run reference = Play(c.listener, Step::Never);

    EXPECT_EQ(thrown.thrown, 1);
    EXPECT_EQ(thrown.seen, 1);
    EXPECT_EQ(thrown.other, 0);
    EXPECT_EQ(reference.seen, 0);
    ASSERT_EQ(thrown.states.size(), reference.states.size());
    for (std::size_t i = 0; i < thrown.states.size(); ++i)
        EXPECT_EQ(thrown.states[i], reference.states[i]) << "after step " << i;
    EXPECT_TRUE(thrown.laterWriteInvalidated);
    EXPECT_TRUE(reference.laterWriteInvalidated);
}

INSTANTIATE_TEST_SUITE_P(
    HostListeners, ThrowingListenerTest,
    ::testing::Values(Case{"UpdateListenerDuringRedo", Listener::UpdateListenerDuringRedo, Step::RedoAgain},
                      Case{"SpecChangedCallbackDuringWrite", Listener::SpecChangedDuringWrite, Step::MovePlane},
                      Case{"EndOfUndoCallback", Listener::EndOfUndo, Step::Undo},
                      Case{"RedrawListenerDuringPlaneMove", Listener::RedrawDuringPlaneMove, Step::MovePlane}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
