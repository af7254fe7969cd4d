// Host listeners are outside code and may throw anything at any time. Whatever they do, no undo step is lost, the
// tree ends as it would have without the throw, later writes still invalidate, and the caller sees the exception
// exactly once. One script runs with a throwing listener of each kind and once without, and the two are compared
// step by step.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "VekCallbacks.h"
#include "VekEViewMoxDrwUpdateFixture.h"
#include "VekIDocEvents.h"
#include "VekIDrwAppUpdateListener.h"
#include "VekIDrwUpdateListener.h"
#include "VekISketch.h"
#include "VekRedrawRecorder.h"
#include "VekSpecNewEvents.h"
#include "VekSpecObjServices.h"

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

// One run of the script: a part with its layout, a view of type 2 following one plane, an arc of another imported
// into the view's sketch.
struct World : VekTestLayout {
    World() {
        plane = AddPlane("Datum");
        edgePlane = AddPlane("Edges");
        view = PlaceView(2);
        EXPECT_TRUE(plane && edgePlane && view);
        if (!view) return;
        EXPECT_EQ(VekISketch_var(view)->AttachToPlane(plane.get()), S_OK);
        arc = ImportArc(view, edgePlane);
        EXPECT_EQ(VekISpecObject_var(Layout())->Update(), S_OK);
        EXPECT_TRUE(arc && arc->IsUpToDate());
    }
    ~World() override {
        arc = nullptr;
        view = nullptr;
        edgePlane = nullptr;
        plane = nullptr;
    }
    VekISpecObject_var plane, edgePlane, view, arc;
};

// The fixture's own part stays unused: each run makes its own world, on the fixture's registrations.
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
        // Before the world: its callbacks point at them until its document closes.
        TstTrigger trigger, counter;
        World w;
        if (!w.arc) return run;
        EXPECT_TRUE(Node(w.Layout())->IsUpToDate());

        std::vector<VekBaseUnknown_var> listeners;
        for (TstTrigger* t : {&trigger, &counter}) {
            switch (listener) {
                case Listener::UpdateListenerDuringRedo: {
                    VekVar<TstImpact> impact = VekVar<TstImpact>::Adopt(new TstImpact(t));
                    EXPECT_EQ(Node(w.view)->AddUpdateImpact(impact.get()), S_OK);
                    listeners.emplace_back(static_cast<VekBaseObject*>(impact.get()));
                    break;
                }
                case Listener::SpecChangedDuringWrite:
                    // On the plane itself: the first feature the write's walk reaches.
                    EXPECT_NE(
                        VekAddCallback(w.edgePlane.get(), VekSpecNewEvents::SpecChangedEvent, &TriggerCallback, t), 0u);
                    break;
                case Listener::EndOfUndo: {
                    // Registered before any node waits for the end of the step, so they run first.
                    VekIDocEvents_var events = w.DocEvents();
                    EXPECT_NE(events->AddCallback(events->GetEndUndoRedoEventName(), &TriggerCallback, t), 0u);
                    break;
                }
                case Listener::RedrawDuringPlaneMove: {
                    VekVar<TstRedraw> redraw = VekVar<TstRedraw>::Adopt(new TstRedraw(t));
                    EXPECT_EQ(Node(w.view)->AddApplicativeUpdateListener(redraw.get()), S_OK);
                    listeners.emplace_back(static_cast<VekBaseObject*>(redraw.get()));
                    break;
                }
            }
        }
        ClearRecords();

        for (Step step : Steps) {
            if (step == armedAt) trigger.armed = true;
            try {
                Do(w, step);
            } catch (const TstHostError&) {
                ++run.seen;
            } catch (...) {
                ++run.other;
            }
            // A transaction left open by a throw is closed as the host would close it.
            if (VekSpecObjServices::GetCurrentTransaction(static_cast<VekBaseObject*>(w.Doc())) != nullptr)
                (void)w.Commit();
            if (step == Step::LaterWrite)
                run.laterWriteInvalidated =
                    !w.view->IsUpToDate() && Cache(w.view) == 0 && Cache(VekBaseUnknown_var(w.Layout().get())) == 0;
            run.states.push_back(State(w) + "heard " + std::to_string(trigger.heard) + " " +
                                 std::to_string(counter.heard) + "\n");
        }
        run.thrown = trigger.thrown;
        return run;
    }

    static void Do(World& w, Step step) {
        switch (step) {
            case Step::MovePlane:
                ASSERT_EQ(w.Open("move"), S_OK);
                (void)MovePlaneOf(w.edgePlane, 3.0);
                ASSERT_EQ(w.Commit(), S_OK);
                break;
            case Step::DeleteArc:
                ASSERT_EQ(w.Open("delete"), S_OK);
                ASSERT_EQ(VekSpecObjServices::Delete(w.arc.get()), S_OK);
                ASSERT_EQ(w.Commit(), S_OK);
                break;
            case Step::Undo:
            case Step::UndoAgain: ASSERT_EQ(w.Undo(), S_OK); break;
            case Step::Redo:
            case Step::RedoAgain: ASSERT_EQ(w.Redo(), S_OK); break;
            case Step::LaterWrite:
                ASSERT_EQ(w.Open("later"), S_OK);
                (void)MovePlaneOf(w.plane, 9.0);
                ASSERT_EQ(w.Commit(), S_OK);
                break;
            case Step::Never: break;
        }
    }
    // The plane move of the layout layer, which also fails the test when the move is refused; a throw passes.
    static HRESULT MovePlaneOf(const VekISpecObject_var& plane, double z) {
        return VekTestLayout::MovePlane(VekBaseUnknown_var(plane.get()), z);
    }

    // The tree dump, every node's cache and its feature's flag, the arc, the two histories and the redraw requests
    // since the last step.
    static std::string State(World& w) {
        std::ostringstream out;
        out << w.Dump();
        auto node = [&](const VekBaseUnknown_var& object) {
            out << " " << Cache(object) << (VekISpecObject_var(object)->IsUpToDate() ? "+" : "-");
        };
        out << "nodes:";
        node(VekBaseUnknown_var(w.Layout()->GetImpl()));
        for (const VekBaseUnknown_var& sheet : w.Layout()->GetSheetList()) {
            node(sheet);
            for (const VekBaseUnknown_var& view : VekISheet_var(sheet)->GetViewList()) node(view);
        }
        // The arc's node learnt its status before the script: its answer is its cache.
        out << "\narc " << (w.arc->IsNull() ? "deleted" : "alive") << (w.arc->IsUpToDate() ? " +" : " -") << " node "
            << (Node(w.arc)->IsUpToDate() ? 1 : 0) << "\nhistories " << w.UndoCount() << " " << w.RedoCount()
            << "\nredraws";
        for (const VekRedrawRecorder::Request& r : VekRedrawRecorder::Instance().Requests()) {
            VekISpecObject_var feature(r.object.Get());
            out << " " << (feature ? feature->GetType().ConvertToChar() : "<gone>");
        }
        out << "\n";
        VekRedrawRecorder::Instance().Clear();
        return out.str();
    }
};

TEST_P(ThrowingListenerTest, NothingIsLostAndTheCallerSeesTheExceptionOnce) {
    const Case& c = GetParam();
    const Run thrown = Play(c.listener, c.armedAt);
    // The same script in a fresh part, with nobody throwing.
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
