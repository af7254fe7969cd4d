// Subsets: their stored attributes by family, their inputs, their evaluation, the geometry they expose, the sketch
// they live in, their update and their deletion.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VekCallbacks.h"
#include "VekEnvironment.h"
#include "VekI2DExportedGeometrySet.h"
#include "VekIDescendants.h"
#include "VekIMoxProfileGeoms.h"
#include "VekIMoxProfileGetProperties.h"
#include "VekIMoxProfileSetProperties.h"
#include "VekISketch.h"
#include "VekISketchElement.h"
#include "VekISpecAttrAccess.h"
#include "VekIView.h"
#include "VekIZandorSubsetDataManager.h"
#include "VekProfileTestTypes.h"
#include "VekSolveManagerExt.h"
#include "VekSpecAttrByName.h"
#include "VekSpecNewEvents.h"
#include "VekSpecObjServices.h"
#include "VekSpecTransaction.h"
#include "VekTestProfile.h"

namespace profile_test {
namespace {

// This program runs without the solve-manager switch, whatever the environment holds.
const HRESULT switchChosen = VekEnvironment::Override("VEK_UPCY_SUT", false);

// A view of type 1 with two lines and a point, and subsets in each state the attribute tables tell apart.
class SubsetTest : public ::testing::Test, public VekTestProfile {
protected:
    static void SetUpTestSuite() { RegisterTestTypes(); }
    // The shapes differ in dimension on purpose: evaluation mode 1 picks the lines and mode 0 the
    // point, so one subset can give different results. The records are cleared last, to leave the
    // drawing out of the log counts.
    void SetUp() override {
        line1_ = Line(View(), 0.0, 0.0, 40.0, 0.0);
        line2_ = Line(View(), 40.0, 0.0, 40.0, 30.0);
        point_ = Point(View(), 10.0, 10.0);
        ClearRecords();
    }

    // The states of the attribute tables: no attribute access, no attribute (the access hides them all), never
    // written, and written.
    enum State { NoAccess, NoKey, Unvaluated, Valuated };
    static const char* Describe(State s) {
        switch (s) {
            case NoAccess: return "no attribute access";
            case NoKey: return "no key";
            case Unvaluated: return "not valuated";
            case Valuated: return "valuated";
        }
        // Reached only by a value outside the enumeration; the function must still return
        // something there.
        return "?";
    }
    // Makes a new feature on each call, so a test may change what it gets without touching another
    // case. The first two states need special test types, since an ordinary subset has both the
    // access and its attributes.
    VekISpecObject_var SubsetIn(State s) {
        switch (s) {
            case NoAccess: return MakeTestFeature("NoAccessSubsetMox", View().get());
            case NoKey: {
                // The spy has the access interface but gives no key, so a caller passes the
                // interface query and stops at the key. That separates this state from NoAccess.
                VekISpecObject_var spy = MakeTestFeature("SpySubsetMox", View().get());
                SpyOf(spy.get())->hideAttributes = true;
                return spy;
            }
            case Unvaluated: return MakeBareSubset(View());
            case Valuated: {
                // These values are what the reader table expects: mode 2, dimension 1, three
                // domains and CheckManifold true. The three integers differ, so a reader that took
                // its value from another integer attribute would be noticed.
                VekISpecObject_var subset = MakeSubset(View(), {line1_, line2_}, 2);
                VekIZandorSubsetDataManager_var data(subset);
                EXPECT_EQ(data->SetOutputDimension(1), S_OK);
                EXPECT_EQ(data->SetOutputDomainsNb(3), S_OK);
                EXPECT_EQ(VekIMoxProfileSetProperties_var(subset)->SetCheckManifold(true), S_OK);
                return subset;
            }
        }
        return nullptr;
    }
    // Gives -1 without an open transaction, so a check for 0 also shows that one is open. Call it
    // between Open and Commit.
    int Records() const {
        VekSpecTransaction* tx = VekSpecObjServices::GetCurrentTransaction(View().get());
        return tx ? tx->GetRecordCount() : -1;
    }

    VekISpecObject_var line1_;
    VekISpecObject_var line2_;
    VekISpecObject_var point_;
};

// The override runs while the namespace-scope constants are initialised, before any test body. Its
// status is kept in a constant so that a refused override shows up here.
TEST_F(SubsetTest, ThisProgramChoseTheSolveManagerSwitchBeforeItWasRead) { EXPECT_EQ(switchChosen, S_OK); }

// What each reader answers in each state: the status, and what it gives (the caller's 7 when untouched).
TEST_F(SubsetTest, ReadersAnswerByAttributeFamily) {
    using Read = std::function<HRESULT(VekBaseUnknown*, int&)>;
    // Adapts a flag getter to the table's integer form, so that flags and integers can share one
    // loop.
    auto flag = [](HRESULT (VekIMoxProfileGetProperties::*get)(bool&)) {
        // Read twice, from false and from true: a reader that wrote gives the same value both times.
        return [get](VekBaseUnknown* subset, int& out) {
            VekIMoxProfileGetProperties_var properties(subset);
            bool fromFalse = false, fromTrue = true;
            const HRESULT rc = ((*properties).*get)(fromFalse);
            (void)((*properties).*get)(fromTrue);
            // A getter that writes nothing leaves false and true as they were; they differ, and
            // out keeps the caller's 7. One that gives true leaves both true, and out becomes 1.
            if (fromFalse == fromTrue) out = fromFalse ? 1 : 0;
            return rc;
        };
    };
    // The two last fields cover the states in which a read may succeed. For the others the loop
    // expects E_FAIL and an untouched value, whatever the reader.
    struct Reader {
        const char* what;
        Read read;
        bool minusOneWhenUnvaluated;  // the integer family answers -1 for a missing value
        int valuated;                 // what the valuated subset gives
    };
    // GetEvaluationMode gives an integer but fails like the flags when nothing was written; only
    // the dimension and the domain count turn a missing value into S_OK with -1.
    const Reader readers[] = {
        {"GetCheckG0", flag(&VekIMoxProfileGetProperties::GetCheckG0), false, 0},
        {"GetCheckG1", flag(&VekIMoxProfileGetProperties::GetCheckG1), false, 0},
        {"GetCheckG2", flag(&VekIMoxProfileGetProperties::GetCheckG2), false, 0},
        {"GetCheckConnexity", flag(&VekIMoxProfileGetProperties::GetCheckConnexity), false, 0},
        {"GetCheckManifold", flag(&VekIMoxProfileGetProperties::GetCheckManifold), false, 1},
        {"GetCheckNoIntersection", flag(&VekIMoxProfileGetProperties::GetCheckNoIntersection), false, 0},
        {"GetInverted", flag(&VekIMoxProfileGetProperties::GetInverted), false, 0},
        {"GetEvaluationMode",
         [](VekBaseUnknown* s, int& out) { return VekIMoxProfileGeoms_var(s)->GetEvaluationMode(out); }, false, 2},
        {"GetOutputDimension",
         [](VekBaseUnknown* s, int& out) { return VekIZandorSubsetDataManager_var(s)->GetOutputDimension(out); }, true,
         1},
        {"GetOutputDomainsNb",
         [](VekBaseUnknown* s, int& out) { return VekIZandorSubsetDataManager_var(s)->GetOutputDomainsNb(out); }, true,
         3},
    };
    for (State state : {NoAccess, NoKey, Unvaluated, Valuated}) {
        VekISpecObject_var subset = SubsetIn(state);
        ASSERT_TRUE(subset);
        ClearLog();
        for (const Reader& r : readers) {
            SCOPED_TRACE(std::string(r.what) + ", " + Describe(state));
            // No reader is expected to give 7, so finding it afterwards means that nothing was
            // written.
            int out = 7;
            const HRESULT rc = r.read(subset.get(), out);
            if (state == Valuated) {
                EXPECT_EQ(rc, S_OK);
                EXPECT_EQ(out, r.valuated);
            } else if (state == Unvaluated && r.minusOneWhenUnvaluated) {
                EXPECT_EQ(rc, S_OK);
                EXPECT_EQ(out, -1);
            } else {
                EXPECT_EQ(rc, E_FAIL);
                EXPECT_EQ(out, 7);
            }
        }
        // Failing reads are silent too: the missing access and the missing key log nothing here,
        // unlike in the flag setters.
        EXPECT_EQ(LogSize(), 0u);
    }
}

// The range is checked before the attribute is looked for. A subset without access therefore
// answers E_INVALIDARG for mode 3 but E_FAIL for mode 1.
TEST_F(SubsetTest, TheEvaluationModeTakesZeroToTwoAndRefusesTheRestFirst) {
    struct Case {
        State state;
        HRESULT valid;  // SetEvaluationMode(1)
    };
    for (const Case& c : {Case{NoAccess, E_FAIL}, Case{NoKey, E_FAIL}, Case{Unvaluated, S_OK}, Case{Valuated, S_OK}}) {
        SCOPED_TRACE(Describe(c.state));
        VekISpecObject_var subset = SubsetIn(c.state);
        VekIMoxProfileGeoms_var geoms(subset);
        // Opened only so that the records can be counted; the refused calls must leave it empty.
        ASSERT_EQ(Open("refused modes"), S_OK);
        for (int refused : {3, -1}) EXPECT_EQ(geoms->SetEvaluationMode(refused), E_INVALIDARG) << refused;
        EXPECT_EQ(Records(), 0);
        ASSERT_EQ(Commit(), S_OK);
        int mode = 7;
        // The refused modes changed nothing: the valuated subset still gives 2, and the others
        // still have nothing to read.
        EXPECT_EQ(geoms->GetEvaluationMode(mode), c.state == Valuated ? S_OK : E_FAIL);
        EXPECT_EQ(mode, c.state == Valuated ? 2 : 7);
        EXPECT_EQ(geoms->SetEvaluationMode(1), c.valid);
        mode = 7;
        (void)geoms->GetEvaluationMode(mode);
        // Where the write failed the read fails as well, so the value stays at the 7 set just
        // above.
        EXPECT_EQ(mode, SUCCEEDED(c.valid) ? 1 : 7);
    }
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(SubsetTest, DimensionAndDomainsStoreWhatIsNotNegativeAndUnvaluateOtherwise) {
    using Set = HRESULT (VekIZandorSubsetDataManager::*)(int);
    using Get = HRESULT (VekIZandorSubsetDataManager::*)(int&);
    // The two attributes follow the same rules, so one body is run for each through member
    // pointers.
    struct Family {
        const char* what;
        Set set;
        Get get;
    };
    const Family families[] = {
        {"dimension", &VekIZandorSubsetDataManager::SetOutputDimension,
         &VekIZandorSubsetDataManager::GetOutputDimension},
        {"domains", &VekIZandorSubsetDataManager::SetOutputDomainsNb, &VekIZandorSubsetDataManager::GetOutputDomainsNb},
    };
    for (const Family& f : families) {
        for (State state : {NoAccess, NoKey}) {
            SCOPED_TRACE(std::string(f.what) + ", " + Describe(state));
            VekIZandorSubsetDataManager_var data(SubsetIn(state));
            // Without access or key the answer is E_INVALIDARG for 4 and -3 alike, so here it does
            // not speak of the sign. SetEvaluationMode answers E_FAIL in the same states.
            EXPECT_EQ(((*data).*f.set)(4), E_INVALIDARG);
            EXPECT_EQ(((*data).*f.set)(-3), E_INVALIDARG);
        }
        SCOPED_TRACE(f.what);
        VekISpecObject_var subset = SubsetIn(Unvaluated);
        VekIZandorSubsetDataManager_var data(subset);
        int value = 7;
        ASSERT_EQ(Open("values"), S_OK);
        // A negative value on a missing one: nothing to un-valuate, nothing recorded.
        EXPECT_EQ(((*data).*f.set)(-3), S_OK);
        EXPECT_EQ(Records(), 0);
        // Zero is the lowest value that is stored, and it must read back as 0 and not as the -1 of
        // a missing value.
        EXPECT_EQ(((*data).*f.set)(0), S_OK);
        EXPECT_EQ(((*data).*f.get)(value), S_OK);
        EXPECT_EQ(value, 0);
        EXPECT_EQ(((*data).*f.set)(4), S_OK);
        EXPECT_EQ(((*data).*f.get)(value), S_OK);
        EXPECT_EQ(value, 4);
        // A negative value is not stored as such: it removes the 4, and the getter then gives -1
        // rather than -3.
        EXPECT_EQ(((*data).*f.set)(-3), S_OK);
        EXPECT_EQ(((*data).*f.get)(value), S_OK);
        EXPECT_EQ(value, -1);
        ASSERT_EQ(Commit(), S_OK);
        // The transaction went from missing to 0, to 4 and back to missing. Undo returns to its
        // start and redo to its end, which are both without a value, so both reads give -1.
        ASSERT_EQ(Undo(), S_OK);
        EXPECT_EQ(((*data).*f.get)(value), S_OK);
        EXPECT_EQ(value, -1);
        ASSERT_EQ(Redo(), S_OK);
        EXPECT_EQ(((*data).*f.get)(value), S_OK);
        EXPECT_EQ(value, -1);
    }
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(SubsetTest, ACheckFlagIsWrittenQualityFirstAndOnlyWhenItChanges) {
    using Set = HRESULT (VekIMoxProfileSetProperties::*)(bool);
    struct Setter {
        const char* name;
        Set set;
    };
    const Setter setters[] = {
        {"CheckG0", &VekIMoxProfileSetProperties::SetCheckG0},
        {"CheckG1", &VekIMoxProfileSetProperties::SetCheckG1},
        {"CheckG2", &VekIMoxProfileSetProperties::SetCheckG2},
        {"CheckConnexity", &VekIMoxProfileSetProperties::SetCheckConnexity},
        {"CheckManifold", &VekIMoxProfileSetProperties::SetCheckManifold},
        {"CheckNoIntersection", &VekIMoxProfileSetProperties::SetCheckNoIntersection},
        {"Inverted", &VekIMoxProfileSetProperties::SetInverted},
    };
    for (const Setter& s : setters) {
        SCOPED_TRACE(s.name);
        // A new spy for each setter, so its list of writes starts empty and the flag has never
        // been written.
        VekISpecObject_var subset = MakeTestFeature("SpySubsetMox", View().get());
        SpyAccessState* spy = SpyOf(subset.get());
        ASSERT_NE(spy, nullptr);
        VekIMoxProfileSetProperties_var properties(subset);
        const std::string name = s.name;
        ASSERT_EQ(Open("flag"), S_OK);
        // Never written: quality, then value, each recorded.
        EXPECT_EQ(((*properties).*s.set)(true), S_OK);
        EXPECT_EQ(spy->writes, (std::vector<std::string>{"quality " + name + " 1", "boolean " + name + " 1"}));
        // The quality and the value each leave one record, which makes two for a flag written for
        // the first time.
        EXPECT_EQ(Records(), 2);
        ASSERT_EQ(Commit(), S_OK);
        VekISpecAttrAccess_var access(subset);
        VekSpecAttrQuality quality = VekSpecAttrQuality::Neutral;
        // Read back through the access itself, which shows that the spy passed the quality on to
        // the platform and did not merely note it.
        EXPECT_EQ(access->GetQuality(VekISpecAttrKey_var::Adopt(access->GetAttrKey(s.name)).get(), quality), S_OK);
        EXPECT_EQ(quality, VekSpecAttrQuality::Input);
        // The value it already holds: neither quality nor value, nothing in the transaction.
        spy->writes.clear();
        ASSERT_EQ(Open("same flag"), S_OK);
        // The setter compares with the stored value before it writes. Without that, setting a flag
        // to what it already is would fill the undo data.
        EXPECT_EQ(((*properties).*s.set)(true), S_OK);
        EXPECT_TRUE(spy->writes.empty());
        EXPECT_EQ(Records(), 0);
        // Another value: the quality is written again first (it records nothing, being the same), then the value.
        EXPECT_EQ(((*properties).*s.set)(false), S_OK);
        EXPECT_EQ(spy->writes, (std::vector<std::string>{"quality " + name + " 1", "boolean " + name + " 0"}));
        // The spy saw two calls but the transaction holds one record. The transaction was opened
        // before the unchanged write, so this count covers both calls to the setter.
        EXPECT_EQ(Records(), 1);
        ASSERT_EQ(Commit(), S_OK);
    }
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(SubsetTest, ACheckFlagThatCannotBeWrittenIsLoggedAndTheSetterGoesOn) {
    // The expected status and the written value are separate fields because they need not agree: a
    // refused value is logged and the setter still answers S_OK.
    struct Case {
        const char* what;
        State state;
        bool failQuality, failValue;
        HRESULT expected;
        const char* check;
        const char* message;
        bool written;  // the value reads back true
    };
    // A missing access or key ends the setter with E_UNEXPECTED. A refused write does not: after a
    // refused quality the value is still written and reads back true.
    const Case cases[] = {
        {"no attribute access", NoAccess, false, false, E_UNEXPECTED, "ON POINTER ", "NULL handler", false},
        {"no attribute", NoKey, false, false, E_UNEXPECTED, "ON POINTER ", "NULL handler", false},
        {"the quality refused", Unvaluated, true, false, S_OK, "BOOL IS FALSE", "Could not set quality on attribute",
         true},
        {"the value refused", Unvaluated, false, true, S_OK, "BOOL IS FALSE", "Could not modify value on attribute",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The refusals need a spy, since a bare subset cannot be told to fail. A new spy has no
        // value yet, so it serves as the unvaluated state.
        VekISpecObject_var subset =
            c.state == Unvaluated ? MakeTestFeature("SpySubsetMox", View().get()) : SubsetIn(c.state);
        // Null for the subset without access, which has nothing to configure. The NoKey subset is
        // a spy too, with both failures left off.
        if (SpyAccessState* spy = SpyOf(subset.get())) {
            spy->failQuality = c.failQuality;
            spy->failValue = c.failValue;
        }
        ClearLog();
        EXPECT_EQ(VekIMoxProfileSetProperties_var(subset)->SetInverted(true), c.expected);
        EXPECT_EQ(LogCount(c.check, c.message), 1);
        EXPECT_EQ(LogSize(), 1u);
        // The spy that hides its attributes is left out: without a key the setter stops before
        // either write.
        if (SpyAccessState* spy = SpyOf(subset.get()); spy && !spy->hideAttributes) {
            // Both writes were tried, quality first, whatever the first answered.
            EXPECT_EQ(spy->writes, (std::vector<std::string>{"quality Inverted 1", "boolean Inverted 1"}));
        }
        // Starts false and stays so when the getter fails, so the cases without an attribute also
        // read as not written.
        bool value = false;
        (void)VekIMoxProfileGetProperties_var(subset)->GetInverted(value);
        EXPECT_EQ(value, c.written);
    }
}

TEST_F(SubsetTest, InputsKeepEachGeometryOnceAndSkipWhatIsNoSketchGeometry) {
    // A 3D object stands for an item that is valid in itself but cannot be an input of a subset.
    VekISpecObject_var plane = Plane();
    struct Case {
        const char* what;
        std::vector<VekISpecObject_var> items;
        int mode;
        HRESULT expected;
        std::vector<VekISpecObject_var> callerAfter;  // the caller's list after the call
        std::vector<VekISpecObject_var> inputs;
    };
    // Repeats leave the caller's list, while items that cannot be stored stay in it: {line1_,
    // line1_, plane} becomes {line1_, plane}, and only line1_ is stored. The call fails when
    // nothing storable is left. Mode 2 is refused before the list is touched, so its repeat is
    // still there.
    const Case cases[] = {
        {"a geometry twice and a 3D object", {line1_, line1_, plane}, 1, S_OK, {line1_, plane}, {line1_}},
        {"only a 3D object", {plane}, 1, E_INVALIDARG, {plane}, {}},
        {"mode 0 adds once", {line2_, line1_, line2_}, 0, S_OK, {line2_, line1_}, {line2_, line1_}},
        {"mode 2", {line1_, line1_}, 2, E_INVALIDARG, {line1_, line1_}, {}},
        {"an empty list", {}, 1, E_INVALIDARG, {}, {}},
        {"a null item is passed over", {nullptr, point_}, 1, S_OK, {nullptr, point_}, {point_}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new subset for each case, so that what is read back comes from this one call.
        VekISpecObject_var subset = MakeBareSubset(View());
        VekListValVekBaseUnknown_var items = List(c.items);
        EXPECT_EQ(VekIMoxProfileGeoms_var(subset)->SetInputGeoms(items, c.mode), c.expected);
        EXPECT_EQ(Names(items), Names(List(c.callerAfter)));
        VekListValVekISpecObject_var stored;
        (void)VekSpecAttrByName::GetFeatures(subset.get(), "InputGeoms", stored);
        VekListValVekBaseUnknown_var storedList;
        // Names works on lists of the base interface, so the stored features are copied into one
        // before the comparison.
        for (const auto& s : stored) storedList.Append(VekBaseUnknown_var(s.get()));
        EXPECT_EQ(Names(storedList), Names(List(c.inputs)));
    }
    // Mode 0 adds to what is there only what is missing; mode 1 appends whatever comes.
    VekISpecObject_var subset = MakeSubset(View(), {line1_});
    VekListValVekBaseUnknown_var again = List({line1_, point_});
    // line1_ is already an input, so mode 0 adds only point_.
    EXPECT_EQ(VekIMoxProfileGeoms_var(subset)->SetInputGeoms(again, 0), S_OK);
    EXPECT_EQ(Inputs(subset), Names(List({line1_, point_})));
    again = List({line1_});
    // Mode 1 does not look at the stored inputs, so line1_ enters a second time, after point_.
    EXPECT_EQ(VekIMoxProfileGeoms_var(subset)->SetInputGeoms(again, 1), S_OK);
    EXPECT_EQ(Inputs(subset), Names(List({line1_, point_, line1_})));
    // Without attribute access or attribute, nothing enters.
    for (State state : {NoAccess, NoKey}) {
        SCOPED_TRACE(Describe(state));
        VekListValVekBaseUnknown_var items = List({line1_});
        // The answer is the same as for a list with nothing to store, and no message tells the two
        // apart.
        EXPECT_EQ(VekIMoxProfileGeoms_var(SubsetIn(state))->SetInputGeoms(items, 1), E_INVALIDARG);
    }
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(SubsetTest, EvaluateKeepsItsResultAndRewritesItOnlyWhenItChanges) {
    // Mode 1 keeps the lines and passes over the point between them: two outputs of dimension 1,
    // in the order of the inputs.
    VekISpecObject_var subset = MakeSubset(View(), {line1_, point_, line2_}, 1);
    VekIMoxProfileGeoms_var geoms(subset);
    auto evaluate = [&](VekListValVekBaseUnknown_var& result, int& dimension, int& domains) {
        unsigned char f[7] = {9, 9, 9, 9, 9, 9, 9};
        return geoms->Evaluate(result, dimension, domains, f[0], f[1], f[2], f[3], f[4], f[5], f[6], 0);
    };
    VekListValVekBaseUnknown_var result;
    // Starts from values that no evaluation here gives, so the checks below prove that both were
    // written.
    int dimension = -7, domains = -7;
    EXPECT_EQ(evaluate(result, dimension, domains), S_OK);
    EXPECT_EQ(Names(result), Names(List({line1_, line2_})));
    EXPECT_EQ(dimension, 1);
    // The two lines meet at (40, 0) and still count as two domains.
    EXPECT_EQ(domains, 2);
    EXPECT_EQ(Outputs(subset), Names(List({line1_, line2_})));

    // The same result again: not rewritten, nothing recorded, no new time stamp.
    const int stamp = subset->GetTimeStamp();
    ASSERT_EQ(Open("same result"), S_OK);
    result.RemoveAll();
    EXPECT_EQ(evaluate(result, dimension, domains), S_OK);
    // An evaluation that finds the stored result again must not write it. Otherwise each update
    // would add undo data and a new stamp without any change.
    EXPECT_EQ(Records(), 0);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_EQ(subset->GetTimeStamp(), stamp);

    // A failing evaluation (mode 0 asks for points; only lines are left): the result is emptied, the stored one
    // kept, and the answer is a failure.
    VekListValVekBaseUnknown_var lines = List({line1_});
    VekISpecObject_var onlyLines = MakeSubset(View(), {line1_, line2_}, 1);
    VekIMoxProfileGeoms_var linesGeoms(onlyLines);
    unsigned char f[7] = {};
    // A first success in mode 1 stores outputs, so that the failure below has something it must
    // keep.
    ASSERT_EQ(linesGeoms->Evaluate(result, dimension, domains, f[0], f[1], f[2], f[3], f[4], f[5], f[6], 1), S_OK);
    ASSERT_EQ(linesGeoms->SetEvaluationMode(0), S_OK);
    // Filled beforehand, so that the empty list after the failure is the doing of the call.
    result = List({point_});
    EXPECT_EQ(linesGeoms->Evaluate(result, dimension, domains, f[0], f[1], f[2], f[3], f[4], f[5], f[6], 1), E_FAIL);
    EXPECT_TRUE(result.IsEmpty());
    // The caller's list and the stored outputs part ways here: the failure empties the first and
    // leaves the second at the two lines of the last success.
    EXPECT_EQ(Outputs(onlyLines), Names(List({line1_, line2_})));

    // A changed result replaces the stored one.
    ASSERT_EQ(geoms->SetEvaluationMode(0), S_OK);
    // This subset still has point_ among its inputs, so mode 0 succeeds for it: the point replaces
    // the two lines, and the dimension falls from 1 to 0.
    EXPECT_EQ(evaluate(result, dimension, domains), S_OK);
    EXPECT_EQ(Outputs(subset), Names(List({point_})));
    EXPECT_EQ(dimension, 0);
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(SubsetTest, ExportedGeometriesAreTheInputsThenTheOutputsEachOnce) {
    VekISpecObject_var subset = MakeSubset(View(), {line1_, point_, line2_}, 1);
    VekI2DExportedGeometrySet_var exported(subset);
    ASSERT_TRUE(exported);
    // Never evaluated: its outputs cannot be read, so nothing is exported.
    VekListValVekBaseUnknown_var geometries = List({point_});
    EXPECT_EQ(exported->GetExportedGeometries(geometries), E_FAIL);
    // The failure empties the caller's list rather than leaving the old point in it, although the
    // subset does have inputs that could be read.
    EXPECT_TRUE(geometries.IsEmpty());
    VekListValVekBaseUnknown_var result;
    int dimension = 0, domains = 0;
    unsigned char f[7] = {};
    ASSERT_EQ(VekIMoxProfileGeoms_var(subset)->Evaluate(result, dimension, domains, f[0], f[1], f[2], f[3], f[4], f[5],
                                                        f[6], 0),
              S_OK);
    // The point is put in beforehand to show that the list is replaced. Had the call appended, the
    // point would stand first. The inputs come as line1_, point_, line2_, and the outputs, which
    // are the two lines, add nothing new.
    geometries = List({point_});
    EXPECT_EQ(exported->GetExportedGeometries(geometries), S_OK);
    EXPECT_EQ(Names(geometries), Names(List({line1_, point_, line2_})));
}

TEST_F(SubsetTest, TheSketchOfASubsetOrManagerIsTheViewAboveIt) {
    VekISpecObject_var subset = MakeSubset(View(), {line1_});
    VekISpecObject_var manager = MakeManager(View(), {subset});
    VekISpecObject_var nested = MakeBareSubset(manager);  // a grandchild of the view
    // The false leaves the subset without a father, so there is nothing above it to search.
    VekISpecObject_var orphan = MakeBareSubset(View(), false);
    VekISpecObject_var inPartSketch = MakeBareSubset(Sketch());  // a sketch that is no view
    // The interface asked for and the status go together: a sketch that is found but lacks the
    // interface gives E_NOINTERFACE, and no sketch above the element gives E_FAIL.
    struct Case {
        const char* what;
        VekBaseUnknown* element;
        const VekIID* iid;
        HRESULT expected;
        VekBaseUnknown* sketch;
    };
    // The search climbs more than one level: from the nested subset it passes the manager, which
    // is no sketch, and ends at the view. The subset in the part's sketch shows that a sketch need
    // not be a view unless a view is asked for.
    const Case cases[] = {
        {"a subset, as a sketch", subset.get(), &IID_VekISketch, S_OK, View().get()},
        {"a subset, as a view", subset.get(), &IID_VekIView, S_OK, View().get()},
        {"a manager, as a view", manager.get(), &IID_VekIView, S_OK, View().get()},
        {"two levels down", nested.get(), &IID_VekISketch, S_OK, View().get()},
        {"an interface the sketch lacks", subset.get(), &IID_VekIMoxProfileGeoms, E_NOINTERFACE, nullptr},
        {"no father", orphan.get(), &IID_VekISketch, E_FAIL, nullptr},
        {"a sketch that is no view, as a sketch", inPartSketch.get(), &IID_VekISketch, S_OK, Sketch().get()},
        {"a sketch that is no view, as a view", inPartSketch.get(), &IID_VekIView, E_NOINTERFACE, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VekISketchElement_var element(c.element);
        ASSERT_TRUE(element);
        VekBaseUnknown_var found;
        EXPECT_EQ(element->GetSketch(*c.iid, VekOut(found)), c.expected);
        // Where no sketch is expected both sides are null, so this also checks that a failed call
        // hands out nothing.
        EXPECT_TRUE(VekIsEqual(found.get(), c.sketch));
    }
}

// Its address is the client pointer of the callbacks, so it must live as long as they can still be
// called.
struct UpdateOrder {
    std::vector<std::string> updated;
};
// Notes the type of the feature that was updated, in the order of the calls. The client must be an
// UpdateOrder, since the cast cannot check it.
void RecordUpdate(const std::string&, void*, VekBaseUnknown* notifier, void* client, VekCallbackHandle) {
    VekISpecObject_var spec(notifier);
    static_cast<UpdateOrder*>(client)->updated.push_back(spec ? spec->GetType().str() : "?");
}

TEST_F(SubsetTest, AnUpdateUpdatesTheViewsOutputManagerFirstThenTheSubset) {
    // The two subsets pick different things from the shared point: the first gives only its line,
    // the second, in mode 0, the point. Their outputs therefore show which of them was evaluated.
    VekISpecObject_var first = MakeSubset(View(), {line1_, point_});
    VekISpecObject_var second = MakeSubset(View(), {point_}, 0);
    VekISpecObject_var manager = MakeManager(View(), {first, second});
    UpdateOrder order;
    // Only these two are watched, so the recorded order speaks of them alone; the second subset is
    // judged by its outputs.
    for (const auto& feature : {first, manager}) {
        ASSERT_NE(VekAddCallback(feature.get(), VekSpecNewEvents::UpdateEvent, &RecordUpdate, &order), 0u);
    }
    EXPECT_FALSE(manager->IsUpToDate());
    // Only the subset is asked to update, yet the manager of its view comes first and ends up to
    // date as well.
    EXPECT_EQ(first->Update(), S_OK);
    EXPECT_EQ(order.updated, (std::vector<std::string>{"SubsetManagerMox", "SubsetMox"}));
    EXPECT_TRUE(first->IsUpToDate());
    EXPECT_TRUE(manager->IsUpToDate());
    // The manager's build evaluated every subset it lists, the other one too.
    EXPECT_EQ(Outputs(first), Names(List({line1_})));
    // The second subset was never updated by the test; its outputs come from the manager's build.
    EXPECT_EQ(Outputs(second), Names(List({point_})));
    // Without the switch the solve manager hears nothing.
    EXPECT_TRUE(
        VekSolveManagerExt::Received(VekSpecAttrByName::GetLink(View().get(), "SketchSolveManager").get()).empty());
    EXPECT_EQ(LogSize(), 0u);

    // A subset in no view, or in a view without output manager, is only updated itself.
    VekISpecObject_var orphan = MakeBareSubset(View(), false);
    VekISpecObject_var elsewhere = MakeSubset(PlaceView(1, 300.0, 80.0), {});
    ClearLog();  // what placing a view logs is not this test's
    for (const auto& alone : {orphan, elsewhere}) {
        // The same record serves both features, so the first one's entry has to go before the
        // second is updated.
        order.updated.clear();
        ASSERT_NE(VekAddCallback(alone.get(), VekSpecNewEvents::UpdateEvent, &RecordUpdate, &order), 0u);
        EXPECT_EQ(alone->Update(), S_OK);
        EXPECT_EQ(order.updated, (std::vector<std::string>{"SubsetMox"}));
    }
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(SubsetTest, DeletingASubsetIsUndoneLikeAnyDeletion) {
    using Delete = HRESULT (VekIZandorSubsetDataManager::*)();
    // Both operations go through the same checks, so they must agree in what they delete and in
    // what undo and redo make of it.
    for (Delete del : {&VekIZandorSubsetDataManager::DeleteSubset, &VekIZandorSubsetDataManager::RemoveSubset}) {
        VekISpecObject_var subset = MakeSubset(View(), {line1_});
        // Taken while the subset exists, so that the undo is compared with a document that
        // contains it. Each round makes its own subset, since the redo at the end leaves the last
        // one deleted.
        const std::string before = Dump();
        ASSERT_EQ(Open("delete"), S_OK);
        // The unary * binds tighter than .*, so the handle is dereferenced first and the member
        // pointer is applied to the interface.
        EXPECT_EQ((*VekIZandorSubsetDataManager_var(subset).*del)(), S_OK);
        ASSERT_EQ(Commit(), S_OK);
        EXPECT_TRUE(subset->IsNull());
        // Position 0 means that the view no longer has it as a child: the deletion also takes the
        // subset out of its father.
        EXPECT_EQ(VekIDescendants_var(View())->GetPosition(subset.get()), 0);
        ASSERT_EQ(Undo(), S_OK);
        EXPECT_FALSE(subset->IsNull());
        // The undo restores the links to the inputs and not just the feature. The line itself was
        // not deleted with the subset.
        EXPECT_EQ(Inputs(subset), Names(List({line1_})));
        EXPECT_EQ(Dump(), before);
        ASSERT_EQ(Redo(), S_OK);
        EXPECT_TRUE(subset->IsNull());
    }
}

}  // namespace
}  // namespace profile_test
