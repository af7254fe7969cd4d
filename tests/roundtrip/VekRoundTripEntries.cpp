// The entries of the layout tree (sheets, views, planes, imported arcs, deletions, updates), of transactions, undo
// and redo, and the faults the self-test plants.
#include <algorithm>

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekECompDrwUpdateAdapter.h"
#include "VekIDftViewMakeUp.h"
#include "VekIDrwUpdateObservable.h"
#include "VekISheet.h"
#include "VekRoundTripEntry.h"
#include "VekSharedNames.h"
#include "VekSheetMoxCreationToolbox.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"

namespace roundtrip {

std::uint64_t Random::Next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int Random::Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

namespace {

// Bounds that keep a long run's tree small enough to be observed at every step.
constexpr int MaxSheets = 4;
constexpr int MaxViews = 6;
constexpr int MaxArcs = 3;

constexpr const char* Formats[] = {"A4", "A3", "A2", "A1", "A0"};
// Names no drawing of the part offers: names compare exactly.
constexpr const char* UnknownFormats[] = {"a3", "", "A5", "Letter"};
// Every type the view creation toolbox takes: the fixed views' 0 and 13, the untyped 12, sub-view types and others.
constexpr int ViewTypes[] = {0, 1, 2, 3, 4, 5, 9, 10, 12, 13, 14};
constexpr double Scales[] = {0.25, 0.5, 1.0, 2.0, 4.0};
constexpr double Heights[] = {0.0, 5.0, 10.0, 15.0, 20.0, 25.0, 30.0};
constexpr double Radii[] = {2.0, 5.0, 10.0};

double Coordinate(Random& random) { return 10.0 * random.Below(41); }

// A sheet and one of its views; false when the layout has none.
bool DrawView(Random& random, const Host& host, Args& args, bool withArcs = false) {
    std::vector<std::pair<int, int>> candidates;
    const VekListValVekBaseUnknown_var sheets = host.Sheets();
    for (int s = 1; s <= sheets.Size(); ++s) {
        const VekListValVekBaseUnknown_var views = host.Views(sheets[s].get());
        for (int v = 1; v <= views.Size(); ++v)
            if (!withArcs || host.Arcs(views[v].get()).Size() > 0) candidates.emplace_back(s, v);
    }
    if (candidates.empty()) return false;
    const auto& [s, v] = candidates[static_cast<std::size_t>(random.Below(static_cast<int>(candidates.size())))];
    args.sheet = s;
    args.view = v;
    return true;
}

bool DrawSheet(Random& random, const Host& host, Args& args) {
    const int count = host.Sheets().Size();
    if (count == 0) return false;
    args.sheet = random.Position(count);
    return true;
}

std::string NodeName(const Args& args) {
    if (args.view != 0) return "view " + std::to_string(args.sheet) + "." + std::to_string(args.view);
    if (args.sheet != 0) return "sheet " + std::to_string(args.sheet);
    return "layout";
}

bool Known(const std::string& format) {
    return std::find_if(std::begin(Formats), std::end(Formats), [&](const char* f) { return format == f; }) !=
           std::end(Formats);
}

// --- sheets

bool DrawFormat(Random& random, const Host& host, Args& args) {
    const bool room = host.Sheets().Size() < MaxSheets;
    args.format = room && random.Chance(85) ? random.Pick(Formats) : random.Pick(UnknownFormats);
    return true;
}

template <bool Detail>
bool RunCreateSheet(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    if (!Known(args.format)) {
        // An unknown format is refused before anything is made, without a message.
        expect.answer = E_UNEXPECTED;
        expect.refusal = true;
    }
    VekBaseUnknown_var sheet;
    answer = Detail ? VekSheetMoxCreationToolbox::CreateDetailSheetMox(host.Layout(), args.format.c_str(),
                                                                       IID_VekISheet, VekOut<VekBaseUnknown>(sheet))
                    : VekSheetMoxCreationToolbox::CreateSheetMox(host.Layout(), args.format.c_str(), IID_VekISheet,
                                                                 VekOut<VekBaseUnknown>(sheet));
    return true;
}

bool RunDeleteSheet(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekISpecObject_var sheet = host.Sheet(args.sheet);
    if (!sheet) return false;
    answer = VekSpecObjServices::Delete(sheet.get());
    return true;
}

// --- views

bool DrawPlaceView(Random& random, const Host& host, Args& args) {
    if (!DrawSheet(random, host, args)) return false;
    if (host.Views(host.Sheet(args.sheet).get()).Size() >= MaxViews) return false;
    args.type = random.Pick(ViewTypes);
    args.x = Coordinate(random);
    args.y = Coordinate(random);
    args.scale = random.Pick(Scales);
    return true;
}

bool RunPlaceView(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var sheet = host.Sheet(args.sheet);
    if (!sheet) return false;
    // A sheet has one main view (0) and one background view (13).
    if (args.type == 0 || args.type == 13) {
        for (const VekBaseUnknown_var& view : host.Views(sheet.get())) {
            if (Host::ViewType(view.get()) != args.type) continue;
            expect.answer = E_INVALIDARG;
            expect.checks.push_back(
                {"ON INT VALUE (VAL=" + std::to_string(args.type) + ")", "The sheet has a view of this type already"});
            expect.checks.push_back({VekCheckBool, ""});
            expect.refusal = true;
            break;
        }
    }
    answer = host.PlaceView(sheet.get(), args.type, args.x, args.y, args.scale);
    return true;
}

bool DrawAttachView(Random& random, const Host& host, Args& args) {
    if (!DrawView(random, host, args)) return false;
    args.plane = random.Position(Host::PlaneCount);
    return true;
}

bool RunAttachView(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    if (!view || host.Plane(args.plane) == nullptr) return false;
    answer = host.AttachToPlane(view.get(), host.Plane(args.plane));
    return true;
}

// Whether a set of the sheet lists the view, read from the sheet's attributes.
bool InSomeSet(VekBaseUnknown* sheet, VekBaseUnknown* view) {
    for (const VekBaseUnknown_var& set : VekSpecAttrByName::GetList(sheet, VekAttrName::ViewSetsList))
        for (const VekBaseUnknown_var& member : VekSpecAttrByName::GetList(set.get(), VekAttrName::ViewsInSet))
            if (VekIsEqual(member.get(), view)) return true;
    return false;
}

bool RunDeleteView(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    if (!view) return false;
    // A view that may be in a set asks for its set; one in no set logs the refusal and goes all the same.
    const int type = Host::ViewType(view.get());
    if (type != 0 && type != 13 && !InSomeSet(host.Sheet(args.sheet).get(), view.get()))
        expect.checks.push_back({VekCheckBool, "Internal error"});
    answer = VekSpecObjServices::Delete(view.get());
    return true;
}

// --- planes and imported arcs

bool DrawMovePlane(Random& random, const Host&, Args& args) {
    args.plane = random.Position(Host::PlaneCount);
    args.z = random.Pick(Heights);
    return true;
}

bool RunMovePlane(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    if (host.Plane(args.plane) == nullptr) return false;
    answer = host.MovePlane(host.Plane(args.plane), args.z);
    return true;
}

bool DrawImportArc(Random& random, const Host& host, Args& args) {
    if (!DrawView(random, host, args)) return false;
    if (host.Arcs(host.View(args.sheet, args.view).get()).Size() >= MaxArcs) return false;
    args.plane = random.Position(Host::PlaneCount);
    args.x = 5.0 * random.Below(9);
    args.y = 5.0 * random.Below(9);
    // A radius of no length is refused.
    args.radius = random.Chance(10) ? 0.0 : random.Pick(Radii);
    return true;
}

bool RunImportArc(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    if (!view || host.Plane(args.plane) == nullptr) return false;
    if (args.radius <= 0.0) {
        expect.answer = E_INVALIDARG;
        expect.checks.push_back({"", "Invalid 2D element data"});
        expect.refusal = true;
    }
    answer = host.ImportArc(view.get(), host.Plane(args.plane), args.x, args.y, args.radius);
    return true;
}

bool DrawDeleteArc(Random& random, const Host& host, Args& args) {
    if (!DrawView(random, host, args, true)) return false;
    args.arc = random.Position(host.Arcs(host.View(args.sheet, args.view).get()).Size());
    return true;
}

bool RunDeleteArc(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekISpecObject_var arc = host.Arc(args.sheet, args.view, args.arc);
    if (!arc) return false;
    answer = VekSpecObjServices::Delete(arc.get());
    return true;
}

// --- updates

bool DrawNothing(Random&, const Host&, Args&) { return true; }

bool RunUpdate(VekBaseUnknown* object, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var feature(object);
    if (!feature) return false;
    expect.updated = NodeName(args);
    answer = feature->Update();
    return true;
}

bool RunUpdateView(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    return RunUpdate(host.View(args.sheet, args.view).get(), args, expect, answer);
}

bool RunUpdateSheet(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    return RunUpdate(host.Sheet(args.sheet).get(), args, expect, answer);
}

bool RunUpdateLayout(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    return RunUpdate(host.Layout(), args, expect, answer);
}

// --- transactions

bool RunOpen(Host& host, const Args&, Expectation& expect, HRESULT& answer) {
    if (host.TransactionOpen()) {
        expect.answer = E_FAIL;
        expect.refusal = true;
    }
    answer = VekSpecObjServices::OpenTransaction(host.Doc(), "open");
    return true;
}

bool RunCommit(Host& host, const Args&, Expectation& expect, HRESULT& answer) {
    if (!host.TransactionOpen()) {
        expect.answer = S_FALSE;
        expect.refusal = true;
    }
    answer = VekSpecObjServices::CommitTransaction(host.Doc());
    return true;
}

bool RunAbort(Host& host, const Args&, Expectation& expect, HRESULT& answer) {
    if (!host.TransactionOpen()) {
        expect.answer = S_FALSE;
        expect.refusal = true;
    }
    answer = VekSpecObjServices::AbortTransaction(host.Doc());
    return true;
}

bool RunUndo(Host& host, const Args&, Expectation& expect, HRESULT& answer) {
    // An open transaction is committed first, so its changes are what goes back.
    if (host.OpenRecordCount() == 0 && host.UndoCount() == 0) {
        expect.answer = S_FALSE;
        expect.refusal = true;
    }
    answer = VekSpecObjServices::Undo(host.Doc());
    return true;
}

bool RunRedo(Host& host, const Args&, Expectation& expect, HRESULT& answer) {
    // Committing an open transaction that changed something clears the redo history first.
    if (host.OpenRecordCount() > 0) {
        expect.answer = S_FALSE;
    } else if (host.RedoCount() == 0) {
        expect.answer = S_FALSE;
        expect.refusal = true;
    }
    answer = VekSpecObjServices::Redo(host.Doc());
    return true;
}

// --- the self-test's deliberate faults

bool DrawOutsideAnyTransaction(Random& random, const Host& host, Args& args) {
    if (host.TransactionOpen() || !DrawView(random, host, args)) return false;
    args.x = Coordinate(random);
    args.y = Coordinate(random);
    return true;
}

bool DrawViewOutsideAnyTransaction(Random& random, const Host& host, Args& args) {
    return !host.TransactionOpen() && DrawView(random, host, args);
}

// Moves a view's make-up while no transaction is open: no undo record keeps the old position.
bool RunMoveViewOutsideUndo(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    if (!view) return false;
    VekIDftViewMakeUp_var makeUp;
    answer = VekDftModelToolbox::FindMakeup(view.get(), IID_VekIDftViewMakeUp, VekOut(makeUp));
    if (makeUp) answer = makeUp->SetAxisData(args.x, args.y);
    return true;
}

// Turns a view's status over while no transaction is open, as a record that forgot to restore it would.
bool RunFlipStatusOutsideUndo(Host& host, const Args& args, Expectation&, HRESULT& answer) {
    VekIDrwUpdateObservable_var observable(host.View(args.sheet, args.view));
    VekECompDrwUpdateAdapter* node = VekECompDrwUpdateAdapter::FromUnknown(observable.get());
    if (node == nullptr) return false;
    const bool upToDate = observable->IsUpToDate();
    node->GetComponent().SetStatusCache(upToDate ? 0 : 1, 0);
    answer = S_OK;
    return true;
}

// An arc of no length, refused as expected, except that the failed check it logs is not declared.
bool DrawRefusedArc(Random& random, const Host& host, Args& args) {
    if (!DrawView(random, host, args)) return false;
    args.plane = random.Position(Host::PlaneCount);
    return true;
}

bool RunRefusalWithoutItsCheck(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    VekISpecObject_var view = host.View(args.sheet, args.view);
    if (!view || host.Plane(args.plane) == nullptr) return false;
    expect.answer = E_INVALIDARG;
    expect.refusal = true;
    answer = host.ImportArc(view.get(), host.Plane(args.plane), 0.0, 0.0, 0.0);
    return true;
}

// A plane move that says it is refused.
bool RunMoveCalledRefusal(Host& host, const Args& args, Expectation& expect, HRESULT& answer) {
    if (!RunMovePlane(host, args, expect, answer)) return false;
    expect.refusal = true;
    return true;
}

// An update of the layout that updates nothing.
bool RunUpdateDoingNothing(Host&, const Args&, Expectation& expect, HRESULT& answer) {
    expect.updated = "layout";
    answer = S_OK;
    return true;
}

}  // namespace

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {
        {"CreateSheet", EntryKind::Change, 4, &DrawFormat, &RunCreateSheet<false>},
        {"CreateDetailSheet", EntryKind::Change, 2, &DrawFormat, &RunCreateSheet<true>},
        {"DeleteSheet", EntryKind::Change, 2, &DrawSheet, &RunDeleteSheet},
        {"PlaceView", EntryKind::Change, 10, &DrawPlaceView, &RunPlaceView},
        {"AttachView", EntryKind::Change, 6, &DrawAttachView, &RunAttachView},
        {"DeleteView", EntryKind::Change, 4, [](Random& r, const Host& h, Args& a) { return DrawView(r, h, a); },
         &RunDeleteView},
        {"MovePlane", EntryKind::Change, 8, &DrawMovePlane, &RunMovePlane},
        {"ImportArc", EntryKind::Change, 8, &DrawImportArc, &RunImportArc},
        {"DeleteArc", EntryKind::Change, 3, &DrawDeleteArc, &RunDeleteArc},
        {"UpdateView", EntryKind::Change, 4, [](Random& r, const Host& h, Args& a) { return DrawView(r, h, a); },
         &RunUpdateView},
        {"UpdateSheet", EntryKind::Change, 3, &DrawSheet, &RunUpdateSheet},
        {"UpdateLayout", EntryKind::Change, 3, &DrawNothing, &RunUpdateLayout},
        {"Open", EntryKind::Control, 4, &DrawNothing, &RunOpen},
        {"Commit", EntryKind::Control, 4, &DrawNothing, &RunCommit},
        {"Abort", EntryKind::Control, 2, &DrawNothing, &RunAbort},
        {"Undo", EntryKind::Control, 6, &DrawNothing, &RunUndo},
        {"Redo", EntryKind::Control, 4, &DrawNothing, &RunRedo},
        {"MoveViewOutsideUndo", EntryKind::TestOnly, 4, &DrawOutsideAnyTransaction, &RunMoveViewOutsideUndo},
        {"FlipStatusOutsideUndo", EntryKind::TestOnly, 4, &DrawViewOutsideAnyTransaction, &RunFlipStatusOutsideUndo},
        {"RefusalWithoutItsCheck", EntryKind::TestOnly, 4, &DrawRefusedArc, &RunRefusalWithoutItsCheck},
        {"MoveCalledRefusal", EntryKind::TestOnly, 4, &DrawMovePlane, &RunMoveCalledRefusal},
        {"UpdateDoingNothing", EntryKind::TestOnly, 4, &DrawNothing, &RunUpdateDoingNothing},
    };
    return entries;
}

const Entry* FindEntry(const std::string& op) {
    for (const Entry& entry : Entries())
        if (op == entry.op) return &entry;
    return nullptr;
}

}  // namespace roundtrip
