/*
 * Plays sequences of steps on a fresh Host and checks after each step that the answer, log,
 * statuses, tree and histories are as they should be. Player holds one run: PlayStep runs an entry
 * and compares what it observes, and Finish undoes and redoes everything against the states kept
 * by undo depth. Play runs a given sequence, while Draw makes one from a seed as it plays.
 * RunBudget tries seeds in turn and gives the first failure to Shrink, which replays smaller
 * candidates. The assertion log and redraw recorder are shared by the process and cleared at each
 * step, so players must not overlap.
 */
#include "VekRoundTripRunner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <optional>
#include <set>

#include "VekAssert.h"
#include "VekCallbackManager.h"
#include "VekFeature.h"
#include "VekRedrawRecorder.h"
#include "VekRoundTripEntry.h"
#include "VekRoundTripState.h"
#include "VekSpecObjServices.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define VEK_ROUNDTRIP_DEATH_CALLBACK 1
#endif

namespace roundtrip {

namespace {

std::string Status(HRESULT rc) {
    switch (rc) {
        case S_OK: return "S_OK";
        case S_FALSE: return "S_FALSE";
        case E_FAIL: return "E_FAIL";
        case E_NOTIMPL: return "E_NOTIMPL";
        case E_UNEXPECTED: return "E_UNEXPECTED";
        case E_ACCESSDENIED: return "E_ACCESSDENIED";
        case E_INVALIDARG: return "E_INVALIDARG";
        case E_NOINTERFACE: return "E_NOINTERFACE";
        default: {
            // The prefix, eight digits and the terminator take 11 characters.
            char text[16];
            std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(rc));
            return text;
        }
    }
}

// VEK_ROUNDTRIP_TRACE=1 prints every step with the state it leaves.
bool Tracing() {
    // Only the presence of the variable counts, and it is read once per process.
    static const bool on = std::getenv("VEK_ROUNDTRIP_TRACE") != nullptr;
    return on;
}

std::string Quoted(const Check& check) { return "[" + check.kind + "] \"" + check.message + "\""; }

// Sees the end of an undo or redo step before any node does: the nodes register their own callbacks while the step
// replays, after this one. What was asked of the host by then was asked during the replay.
class Probe {
public:
    explicit Probe(VekDocument* doc) : doc_(doc) {
        handle_ = doc_->GetCallbackManager()->AddCallback(doc_->GetEndUndoRedoEventName(), &Probe::Fire, this);
    }
    ~Probe() { Remove(); }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
    // Zeroing the handle lets the destructor run after an explicit Remove without removing the
    // callback a second time.
    void Remove() {
        if (handle_ != 0) (void)doc_->GetCallbackManager()->RemoveCallback(handle_);
        handle_ = 0;
    }
    int fired = 0;
    // Has a meaning only when fired is not 0.
    std::size_t redrawsBefore = 0;

private:
    static void Fire(const std::string&, void*, VekBaseUnknown*, void* self, VekCallbackHandle) {
        auto* probe = static_cast<Probe*>(self);
        // Only the first firing takes the count. A later one would include redraws that the nodes'
        // own callbacks asked for after the replay.
        if (probe->fired++ == 0) probe->redrawsBefore = VekRedrawRecorder::Instance().TotalCount();
    }
    VekDocument* doc_;
    VekCallbackHandle handle_ = 0;
};

// One run over a host of its own. Each step is judged against previous_, the state the step before
// it left, and against levels_, so steps must be played in order. A failed step may not have been
// booked in levels_, so a run ends at its first failure.
class Player {
public:
    // The host is built before this body runs, so clearing here drops what its making logged. The
    // state seen now is undo depth 0, the one Finish must get back.
    Player() {
        VekAssertionLog::Instance().Clear();
        VekRedrawRecorder::Instance().Clear();
        previous_ = Observe(host_);
        levels_.push_back(previous_.text);
    }

    const Host& HostOf() const { return host_; }

    // Runs one step and then the checks in a fixed order; the first one to fail names the failure.
    // Shrink compares that name, so changing the order or a name changes which sequences count as
    // failing alike.
    Failure PlayStep(const Step& step, int index) {
        index_ = index;
        const Entry* entry = FindEntry(step.op);
        if (entry == nullptr) return Fail("step", "no operation named \"" + step.op + "\"");
        VekAssertionLog::Instance().Clear();
        VekRedrawRecorder::Instance().Clear();
        // Read before anything runs: CheckRefusal and Book judge the step by how far the histories
        // moved from these counts.
        const int undoBefore = host_.UndoCount(), redoBefore = host_.RedoCount();
        const bool openBefore = host_.TransactionOpen();
        const int recordsBefore = host_.OpenRecordCount();
        // With a transaction already open the change joins it: the step then makes no undo step of
        // its own, and its failure is not aborted here.
        const bool wrapped = entry->kind == EntryKind::Change && !openBefore;

        Expectation expect;
        HRESULT answer = S_OK;
        bool ran = false;
        Probe probe(host_.Doc());
        // A host command that fails leaves nothing: its transaction is aborted, once what it did was seen.
        std::optional<State> refused;
        try {
            if (wrapped) (void)VekSpecObjServices::OpenTransaction(host_.Doc(), step.op);
            ran = entry->run(host_, step.args, expect, answer);
            // Must be observed before the abort below, which would restore the tree and hide that
            // a refused step had changed it.
            if (wrapped && ran && FAILED(answer) && expect.refusal) refused = Observe(host_);
            // S_FALSE is a success code, so such a step is committed. A step that found no target
            // leaves answer at S_OK, and its empty transaction is committed too.
            if (wrapped)
                (void)(FAILED(answer) ? VekSpecObjServices::AbortTransaction(host_.Doc())
                                      : VekSpecObjServices::CommitTransaction(host_.Doc()));
        } catch (const std::exception& error) {
            // The transaction is not closed here: the failure ends the run, and the host goes with
            // its player.
            return Fail("exception", std::string("the step threw: ") + error.what());
        } catch (...) {
            return Fail("exception", "the step threw");
        }
        // The probe is itself registered for the end of undo and redo, so CheckPending would count
        // it if it stayed.
        probe.Remove();
        // Nothing at the positions given: a step left without target by shrinking; nothing ran.
        if (!ran) return {};

        const State now = Observe(host_);
        if (Tracing())
            std::fprintf(stderr, "-- step %d %s: %s\n%s", index, step.ToCode().c_str(), Status(answer).c_str(),
                         now.text.c_str());
        Failure failure = CheckAnswer(expect, answer);
        if (!failure && !expect.broken.empty()) failure = Fail("entry", expect.broken);
        if (!failure) failure = CheckLog(expect);
        if (!failure) failure = CheckStatuses(now);
        // A refusal is checked twice: first on the tree as the refused call left it, then on the
        // tree after the abort.
        if (!failure && expect.refusal && refused) failure = CheckRefusal(*refused, undoBefore, redoBefore);
        if (!failure && expect.refusal) failure = CheckRefusal(now, undoBefore, redoBefore);
        if (!failure && !expect.updated.empty() && SUCCEEDED(answer)) failure = CheckUpdate(now, expect.updated);
        if (!failure) failure = Book(*entry, step, answer, now, undoBefore, openBefore, recordsBefore, probe);
        if (!failure) failure = CheckPending();
        // There is one state more than there are steps: two steps to undo and one to redo need
        // four levels.
        if (!failure && host_.UndoCount() + host_.RedoCount() + 1 != static_cast<int>(levels_.size()))
            failure =
                Fail("histories", "the undo and redo histories hold " + std::to_string(host_.UndoCount()) + " and " +
                                      std::to_string(host_.RedoCount()) + " steps, not what the steps played make");
        // Replaced only now, because CheckRefusal and Book still need the state from before the
        // step.
        previous_ = now;
        return failure;
    }

    // Commits what is open, undoes every step (giving back the start), redoes them (giving back the end), then
    // redoes what the sequence itself had undone.
    Failure Finish(int index) {
        // These steps go through PlayStep like the others, so every check also holds during the
        // final undo and redo. The index keeps counting past the sequence, and a step number above
        // its length is how Shrink and Found::Report recognise a failure found here.
        const Step commit("Commit"), undo("Undo"), redo("Redo");
        if (host_.TransactionOpen())
            if (Failure f = PlayStep(commit, ++index)) return Final(f, "committing the open transaction");
        // Taken after the commit, so it is the state that belongs to the full undo depth.
        const std::string end = previous_.text;
        const int steps = host_.UndoCount();
        for (int i = 1; i <= steps; ++i)
            if (Failure f = PlayStep(undo, ++index))
                return Final(f, "undo " + std::to_string(i) + " of " + std::to_string(steps));
        if (host_.UndoCount() != 0) return Fail("undo all", "undo left steps in the undo history");
        if (previous_.text != levels_.front())
            return Fail("undo all", "undoing every step does not give back the start:\n" +
                                        Difference(levels_.front(), previous_.text));
        // Can exceed steps when the sequence itself ended in undone steps. With three steps to
        // undo and one to redo, redone is 4: the end is compared after the third redo, and the
        // fourth is judged by Book against the level kept for it.
        const int redone = host_.RedoCount();
        for (int i = 1; i <= redone; ++i) {
            if (Failure f = PlayStep(redo, ++index))
                return Final(f, "redo " + std::to_string(i) + " of " + std::to_string(redone));
            if (i == steps && previous_.text != end)
                return Fail("redo all",
                            "redoing every step does not give back the end:\n" + Difference(end, previous_.text));
        }
        return {};
    }

private:
    Failure Fail(const std::string& check, const std::string& detail) const { return {index_, check, detail}; }

    // Adds to the detail only. The check keeps its name, so a failure found here can still be
    // matched while shrinking.
    static Failure Final(Failure failure, const std::string& when) {
        failure.detail = "while " + when + ": " + failure.detail;
        return failure;
    }

    // Statuses must match exactly: S_FALSE where S_OK is expected fails, although both are
    // successes. The logged records join the detail only as a clue to the cause.
    Failure CheckAnswer(const Expectation& expect, HRESULT answer) const {
        if (answer == expect.answer) return {};
        std::string logged;
        for (const VekLogRecord& r : VekAssertionLog::Instance().Records())
            logged += "\n      logged " + Quoted({r.check, r.message});
        return Fail("answer", "answered " + Status(answer) + ", expected " + Status(expect.answer) + logged);
    }

    Failure CheckLog(const Expectation& expect) const {
        // The order of the records does not matter but their number does: a check logged twice
        // must be expected twice.
        std::multiset<std::pair<std::string, std::string>> expected, logged;
        // As the log keeps them: the first 32 characters of the kind, 40 of the message.
        for (const Check& c : expect.checks) expected.insert({c.kind.substr(0, 32), c.message.substr(0, 40)});
        for (const VekLogRecord& r : VekAssertionLog::Instance().Records()) logged.insert({r.check, r.message});
        if (expected == logged) return {};
        std::string detail;
        for (const auto& [kind, message] : logged)
            if (expected.count({kind, message}) < logged.count({kind, message}))
                detail += "\n      logged " + Quoted({kind, message});
        for (const auto& [kind, message] : expected)
            if (logged.count({kind, message}) < expected.count({kind, message}))
                detail += "\n      not logged " + Quoted({kind, message});
        return Fail("failed checks", "the failed checks logged are not those expected:" + detail);
    }

    // Compares the graph's answer for each node with the status recomputed from the tree. All
    // differences are gathered before failing, so that one report shows how far a wrong status has
    // spread.
    Failure CheckStatuses(const State& now) const {
        std::string detail;
        for (const Node& node : now.nodes)
            if (!node.hasNode)
                detail += "\n      " + node.name + " is no node of the graph";
            else if (node.graph != node.recomputed)
                detail += "\n      " + node.name + " answers " + (node.graph ? "up to date" : "out of date") +
                          ", the tree says " + (node.recomputed ? "up to date" : "out of date");
        if (detail.empty()) return {};
        return Fail("statuses", "the graph does not answer what a recomputation from the tree gives:" + detail);
    }

    Failure CheckRefusal(const State& now, int undoBefore, int redoBefore) const {
        if (now.text != previous_.text)
            return Fail("refusal", "the refused step changed the tree:\n" + Difference(previous_.text, now.text));
        if (host_.UndoCount() != undoBefore || host_.RedoCount() != redoBefore)
            return Fail("refusal", "the refused step changed the undo or redo history");
        return {};
    }

    Failure CheckUpdate(const State& now, const std::string& updated) const {
        // When the state holds no node of that name there is nothing to look under, and the check
        // passes.
        const Node* target = now.Find(updated);
        if (target == nullptr) return {};
        std::string detail;
        for (const Node& node : now.nodes)
            if (node.Under(*target) && !(node.graph && node.recomputed))
                detail += "\n      " + node.name + " is out of date";
        if (detail.empty()) return {};
        return Fail("update", "the update of " + updated + " answered success and left:" + detail);
    }

    // Keeps the states by undo depth, and checks that undo, redo and abort give them back.
    Failure Book(const Entry& entry, const Step& step, HRESULT answer, const State& now, int undoBefore,
                 bool openBefore, int recordsBefore, const Probe& probe) {
        // levels_[k] is the text of the tree at undo depth k, so the depth after a replay says
        // which state must be back.
        const int undoAfter = host_.UndoCount();
        // A new step at the top of the undo history drops the redo history.
        auto push = [&](const std::string& text) {
            // Depths 0 to undoBefore stay. With five levels and undoBefore 2, three are kept and
            // the new state becomes levels_[3]; the two dropped ones belonged to steps that can no
            // longer be redone.
            levels_.resize(static_cast<std::size_t>(undoBefore) + 1);
            levels_.push_back(text);
        };
        // Commit is no replay: it is booked like a change, by the undo step it adds.
        const bool replay =
            entry.kind == EntryKind::Control && (step.op == "Abort" || step.op == "Undo" || step.op == "Redo");
        // Undo and redo commit an open transaction that changed something first.
        if (replay && step.op != "Abort" && openBefore && recordsBefore > 0) {
            // That commit makes an undo step whose state is the one before this step. At depth 2
            // with records open, it is kept as levels_[3], and an undo then has to give back
            // levels_[2].
            push(previous_.text);
            ++undoBefore;
        }
        if (!replay || answer != S_OK) {
            // Nothing is booked when the depth did not grow, as for a change inside an open
            // transaction or one that was aborted.
            if (undoAfter == undoBefore + 1) push(now.text);
            return {};
        }
        // An undo leaves the depth one lower and so picks the state before the undone step. An
        // abort adds no step, so it must give back the state last booked at the depth it leaves.
        const std::string& expected = levels_[static_cast<std::size_t>(undoAfter)];
        if (now.text != expected)
            return Fail(step.op == "Abort" ? "abort" : "undo levels",
                        step.op + " does not give back the state of its undo depth " + std::to_string(undoAfter) +
                            ":\n" + Difference(expected, now.text));
        return CheckRedraws(step, probe);
    }

    Failure CheckRedraws(const Step& step, const Probe& probe) const {
        const auto& requests = VekRedrawRecorder::Instance().Requests();
        const std::size_t total = VekRedrawRecorder::Instance().TotalCount();
        // If the probe never fired, no end of the replay was seen, and every redraw of the step
        // counts as asked during it.
        const std::size_t during = probe.fired ? probe.redrawsBefore : total;
        if (during > 0)
            return Fail("replay",
                        step.op + " asked " + std::to_string(during) + " redraws while its step was replayed");
        std::map<VekBaseUnknown*, int> told;
        // The recorder keeps the newest requests: the first kept one is request number total - kept.
        const std::size_t firstKept = total - requests.size();
        for (std::size_t i = during > firstKept ? during - firstKept : 0; i < requests.size(); ++i) {
            VekBaseUnknown* object = requests[i].object.Peek();
            VekFeature* feature = VekFeature::FromUnknown(object);
            // An object that is no feature skips this test but is still counted below.
            if (feature != nullptr && feature->IsDeleted())
                return Fail("replay", step.op + " asked a deleted object to be redrawn");
            if (++told[object] > 1) return Fail("replay", step.op + " asked an object to be redrawn twice");
        }
        return {};
    }

    // Runs after every step, not only after undo and redo: a callback left behind would fire at
    // the end of a later replay it does not belong to.
    Failure CheckPending() const {
        VekDocument* doc = host_.Doc();
        const int pending = doc->GetCallbackManager()->CountCallbacks(doc->GetEndUndoRedoEventName());
        if (pending == 0) return {};
        return Fail("pending", std::to_string(pending) + " end-of-undo callbacks are still pending after the step");
    }

    Host host_;
    State previous_;
    // Number of the step being played, from 1; 0 until the first one.
    int index_ = 0;
    // The state when the undo history held k steps, for k = 0 .. undo + redo.
    std::vector<std::string> levels_;
};

#ifdef VEK_ROUNDTRIP_DEATH_CALLBACK
// What a sanitizer's report cannot say: which sequence was running.
const Sequence* playing = nullptr;
// 0 marks a sequence that was given and not drawn, as Play passes it.
std::uint64_t playingSeed = 0;
void OnDeath() {
    if (playing == nullptr) return;
    if (playingSeed != 0)
        std::fprintf(stderr, "\nround trip: the sequence of seed %llu died after these steps:\n%s",
                     static_cast<unsigned long long>(playingSeed), ToCode(*playing).c_str());
    else
        std::fprintf(stderr, "\nround trip: this sequence died:\n%s", ToCode(*playing).c_str());
}
// Names the running sequence for as long as the object lives, so the sequence must outlive it.
// Draw's sequence is still growing while it is watched, so a report shows the steps up to the
// fatal one. Watches do not nest: the destructor clears the pointer and restores no earlier one.
struct Watch {
    Watch(const Sequence& steps, std::uint64_t seed) {
        // A static initialiser runs once, so the callback is installed a single time however many
        // sequences are played.
        static const bool installed = [] {
            __sanitizer_set_death_callback(&OnDeath);
            return true;
        }();
        (void)installed;
        playing = &steps;
        playingSeed = seed;
    }
    ~Watch() { playing = nullptr; }
};
#else
// Takes the same arguments, so Play and Draw need no condition of their own.
struct Watch {
    Watch(const Sequence&, std::uint64_t) {}
};
#endif

// Accepts positive whole numbers only. "12" gives 12, while "12x", "0", "-3" and an empty value
// give the fallback.
int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return fallback;
    char* end = nullptr;
    const long parsed = std::strtol(value, &end, 10);
    return end != value && *end == '\0' && parsed > 0 ? static_cast<int>(parsed) : fallback;
}

}  // namespace

Failure Play(const Sequence& steps) {
    // Made before the player, so that a death while the host is being built is reported too.
    Watch watch(steps, 0);
    Player player;
    int index = 0;
    for (const Step& step : steps)
        if (Failure f = player.PlayStep(step, ++index)) return f;
    return player.Finish(index);
}

// Draws each step from the state the steps before it left, and plays it at once. The testOnly list
// changes the total weight and with it the picks, so a seed stands for one sequence only together
// with the same list.
Failure Draw(std::uint64_t seed, int steps, const std::vector<std::string>& testOnly, Sequence& drawn) {
    drawn.clear();
    Watch watch(drawn, seed);
    Random random(seed);
    std::vector<const Entry*> entries;
    int total = 0;
    for (const Entry& entry : Entries()) {
        if (entry.kind == EntryKind::TestOnly &&
            std::find(testOnly.begin(), testOnly.end(), entry.op) == testOnly.end())
            continue;
        entries.push_back(&entry);
        total += entry.weight;
    }
    Player player;
    for (int index = 1; index <= steps; ++index) {
        Step step;
        // An entry the state offers nothing to is drawn again; transactions always draw.
        for (bool drawnOne = false; !drawnOne;) {
            // Picks by weight: with weights 5, 5 and 3 the total is 13, and a pick of 7 passes the
            // first entry, becomes 2 and falls in the second.
            int pick = random.Below(total);
            const Entry* entry = entries.front();
            for (const Entry* e : entries) {
                if (pick < e->weight) {
                    entry = e;
                    break;
                }
                pick -= e->weight;
            }
            // Made anew for each try, so arguments set by a draw that then gave up do not reach
            // the next entry.
            step = Step(entry->op);
            drawnOne = entry->draw(random, player.HostOf(), step.args);
        }
        // Added before it is played, so the sequence includes the step that fails or ends the
        // process.
        drawn.push_back(step);
        if (Failure f = player.PlayStep(step, index)) return f;
    }
    return player.Finish(steps);
}

namespace {

// A candidate that fails the same check replaces the sequence.
bool Keeps(Sequence& current, const Sequence& candidate, const Failure& failure, Failure& last) {
    const Failure f = Play(candidate);
    // The check must be the same, but step and detail may differ, since both shift when steps go.
    // A candidate failing another check is turned away, or shrinking could slide to a different
    // failure.
    if (!f || f.check != failure.check) return false;
    current = candidate;
    // Steps after the failing one have no part in it. A failure in the final undo and redo lies
    // past the end, and nothing is cut.
    if (f.step >= 1 && static_cast<std::size_t>(f.step) < current.size())
        current.resize(static_cast<std::size_t>(f.step));
    last = f;
    return true;
}

// Drops chunks of steps, halving the chunk down to single steps; true when something went.
bool DropSteps(Sequence& current, const Failure& failure, Failure& last) {
    bool any = false;
    // Eight steps are tried in chunks of 4, then 2, then 1.
    for (std::size_t chunk = std::max<std::size_t>(current.size() / 2, 1);;) {
        bool removed = false;
        for (std::size_t start = 0; start < current.size();) {
            Sequence candidate = current;
            candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(start),
                            candidate.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, current.size())));
            // After a removal start stays, because the steps behind have moved into its place.
            // Keeps may also have shortened the sequence, which is why its size is read again on
            // each pass.
            if (Keeps(current, candidate, failure, last))
                removed = any = true;
            else
                start += chunk;
        }
        // The same chunk size gets another pass, since a removal can make an earlier step
        // dispensable. Each removal shortens the sequence, so this ends.
        if (removed) continue;
        if (chunk == 1) return any;
        chunk /= 2;
    }
}

// Brings positions down, toward the first sheet, view, arc, set, plane, target sheet, target view, subset and element,
// where the failure stays.
bool LowerPositions(Sequence& current, const Failure& failure, Failure& last) {
    bool any = false;
    // Every step at once first: steps that name the same object keep naming one object.
    for (int Args::*field : {&Args::sheet, &Args::view, &Args::arc, &Args::set, &Args::plane, &Args::target,
                             &Args::targetView, &Args::subset, &Args::element})
        for (int value = 2; value <= 9; ++value) {
            // All steps holding this value go to 1 together: two steps on sheet 3 both end on
            // sheet 1. Values above 9 are left to the second part.
            Sequence candidate = current;
            bool changed = false;
            for (Step& step : candidate)
                if (step.args.*field == value) step.args.*field = 1, changed = true;
            if (changed && Keeps(current, candidate, failure, last)) any = true;
        }
    // Then step by step, to the lowest position that still fails: not only the first one, so that a step naming an
    // object made by later-dropped steps can be brought to an object made earlier.
    for (std::size_t i = 0; i < current.size(); ++i)
        for (int Args::*field : {&Args::sheet, &Args::view, &Args::arc, &Args::set, &Args::plane, &Args::target,
                                 &Args::targetView, &Args::subset, &Args::element}) {
            for (int value = 1; value < current[i].args.*field; ++value) {
                Sequence candidate = current;
                candidate[i].args.*field = value;
                if (Keeps(current, candidate, failure, last)) {
                    any = true;
                    // Values are tried upward from 1, so the first one kept is the lowest.
                    break;
                }
            }
        }
    return any;
}

}  // namespace

// Returns the smallest sequence found, and last is the failure of that very sequence, since Keeps
// replaces both together. Each round needs a lowered position and a dropped step to go on, so the
// loop comes to an end.
Sequence Shrink(const Sequence& steps, const Failure& failure, Failure& last) {
    last = failure;
    Sequence current = steps;
    if (failure.step >= 1 && static_cast<std::size_t>(failure.step) < current.size())
        current.resize(static_cast<std::size_t>(failure.step));
    (void)DropSteps(current, failure, last);
    // Lower positions may free more steps to go.
    while (LowerPositions(current, failure, last) && DropSteps(current, failure, last)) {}
    return current;
}

Budget BudgetFromEnvironment() {
    Budget budget;
    budget.sequences = FromEnvironment("VEK_ROUNDTRIP_SEQUENCES", budget.sequences);
    budget.steps = FromEnvironment("VEK_ROUNDTRIP_STEPS", budget.steps);
    // Seeds start at 1 because Found::Report reads seed 0 as no failure.
    budget.firstSeed = static_cast<std::uint64_t>(FromEnvironment("VEK_ROUNDTRIP_SEED", 1));
    return budget;
}

Found RunBudget(const Budget& budget) {
    Found found;
    for (int i = 0; i < budget.sequences; ++i) {
        // Consecutive seeds: a first seed of 7 and three sequences play 7, 8 and 9.
        const std::uint64_t seed = budget.firstSeed + static_cast<std::uint64_t>(i);
        Sequence drawn;
        const Failure failure = Draw(seed, budget.steps, budget.testOnly, drawn);
        if (!failure) continue;
        found.seed = seed;
        found.drawn = drawn;
        found.shrunk = Shrink(drawn, failure, found.failure);
        return found;
    }
    return found;
}

std::string Found::Report() const {
    if (seed == 0) return "every sequence held\n";
    // The seed draws the same sequence again under the same step budget and the same test-only
    // entries.
    std::string text =
        "round trip failed from seed " + std::to_string(seed) + " (VEK_ROUNDTRIP_SEED=" + std::to_string(seed) +
        " VEK_ROUNDTRIP_SEQUENCES=1 draws it again) after " + std::to_string(drawn.size()) + " steps drawn:\n";
    // A longer sequence is left out to keep the report readable; the seed still brings it back.
    if (drawn.size() <= 200) text += ToCode(drawn, "  ");
    text += "shortest failing sequence (" + std::to_string(shrunk.size()) + " steps), ready to paste into a test:\n";
    text += "    const Sequence steps = {\n" + ToCode(shrunk, "        ") + "    };\n";
    text += "it fails at step " + std::to_string(failure.step) +
            (static_cast<std::size_t>(failure.step) > shrunk.size() ? " (the final undo and redo)" : "") +
            ", check \"" + failure.check + "\": " + failure.detail + "\n";
    return text;
}

}  // namespace roundtrip
