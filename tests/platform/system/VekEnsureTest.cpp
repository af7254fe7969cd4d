// The check-and-return macros log what the refusal blocks they replace logged, at the caller's line, and return
// what they are given; VekOut hands a counted out parameter to a handle with exactly one reference.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "VekAssert.h"
#include "VekBaseObject.h"
#include "VekClass.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekITestOut = VekIID::Parse("{2B6D4E80-91A3-4C57-8E0F-6A1B2C3D4E01}");

class VekITestOut : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekITestOut)
public:
    virtual int Answer() = 0;
};
VEK_DEFINE_INTERFACE(VekITestOut, "VekTest")
VEK_DECLARE_HANDLE(VekITestOut);

namespace {

// VekBaseObject comes first, so the interface sub-object does not start where the object does: an adopt that
// skips the pointer adjustment shows.
class OutCounted : public VekImplements<VekBaseObject, VekITestOut> {
public:
    // A plain pointer without a reference. It lets a test inspect the object behind a handle, and
    // is valid only as long as that object lives.
    OutCounted() { lastMade = this; }
    int Answer() override { return 42; }
    static inline OutCounted* lastMade = nullptr;
    // A running total for the whole program, so tests compare it with a value taken beforehand and
    // not with a fixed number.
    static inline int destroyed = 0;

protected:
    ~OutCounted() override { ++destroyed; }
};

// Hand-out shapes of the host: each leaves one reference in *out.
HRESULT HandByQuery(void** out) {
    // The new object starts with one reference and the query adds a second. Releasing the first
    // leaves the one in *out, already pointing at the interface part.
    auto* made = new OutCounted();
    const HRESULT rc = made->QueryInterface(IID_VekITestOut, out);
    made->Release();
    return rc;
}
// Stores the address of the whole object, not of its interface part. The void pointer has lost
// that difference, so the receiver must know the class to convert it correctly.
HRESULT HandClassAsVoid(void** out) {
    *out = new OutCounted();
    return S_OK;
}
// Here the compiler adjusts the pointer to the interface part during the assignment.
HRESULT HandInterface(VekITestOut** out) {
    *out = new OutCounted();
    return S_OK;
}
HRESULT HandClass(OutCounted** out) {
    *out = new OutCounted();
    return S_OK;
}
// A failing call that still writes its out parameter, so the receiving handle has a null to take
// over.
HRESULT HandNothing(void** out) {
    *out = nullptr;
    return E_FAIL;
}

class EnsureTest : public ::testing::Test {
protected:
    // Log and development stage are process-wide, so both are put into a known state before each
    // test.
    void SetUp() override {
        VekAssertionLog::Instance().Clear();
        VekAssertionLog::Instance().SetDevelopmentStage(false);
    }
    const std::deque<VekLogRecord>& Records() const { return VekAssertionLog::Instance().Records(); }
};

// Serves as a valid address for the pointer checks; the value is not read.
int someValue = 1;

}  // namespace

TEST_F(EnsureTest, EachFormLogsItsKindAndMessageAtTheCallerLineAndReturnsItsCode) {
    struct Case {
        const char* name;
        // Runs the check, passing when ok; line is where the check stands.
        std::function<HRESULT(bool ok, int& line)> run;
        std::string check;
        const char* message;
        HRESULT refused;
    };
    const Case cases[] = {
        {"pointer",
         [](bool ok, int& line) -> HRESULT {
             const int* p = ok ? &someValue : nullptr;
             // The check must stand on the very next source line. Putting anything between the two
             // makes the expected line number wrong.
             line = __LINE__ + 1;
             VEK_ENSURE_POINTER(p, E_INVALIDARG);
             return S_OK;
         },
         "ON POINTER ", "", E_INVALIDARG},
        {"pointer with message",
         [](bool ok, int& line) -> HRESULT {
             const int* p = ok ? &someValue : nullptr;
             line = __LINE__ + 1;
             VEK_ENSURE_POINTER_MSG(p, "no container to fill", E_UNEXPECTED);
             return S_OK;
         },
         "ON POINTER ", "no container to fill", E_UNEXPECTED},
        {"handle",
         [](bool ok, int& line) -> HRESULT {
             VekITestOut_var h;
             // When the check is meant to fail, the handle simply stays empty.
             if (ok) h = VekITestOut_var::Adopt(new OutCounted());
             line = __LINE__ + 1;
             VEK_ENSURE_HANDLE(h, E_UNEXPECTED);
             return S_OK;
         },
         "ON POINTER ", "NULL handler", E_UNEXPECTED},
        {"true",
         [](bool ok, int& line) -> HRESULT {
             line = __LINE__ + 1;
             VEK_ENSURE_TRUE(ok, "could not send update event", E_FAIL);
             return S_OK;
         },
         "BOOL IS FALSE", "could not send update event", E_FAIL},
        {"message only",
         [](bool ok, int& line) -> HRESULT {
             line = __LINE__ + 1;
             VEK_ENSURE(ok, "The view is locked", E_ACCESSDENIED);
             return S_OK;
         },
         "", "The view is locked", E_ACCESSDENIED},
        {"integer",
         [](bool ok, int& line) -> HRESULT {
             // The checked value becomes part of the record, so -3 appears as (VAL=-3).
             const int index = ok ? 1 : -3;
             line = __LINE__ + 1;
             VEK_ENSURE_INT(index > 0, index, "No view at the index given", E_FAIL);
             return S_OK;
         },
         "ON INT VALUE (VAL=-3)", "No view at the index given", E_FAIL},
        {"success passes the failure on",
         [](bool ok, int& line) -> HRESULT {
             // S_FALSE is a success code and must pass the check. In the failing case rc serves as
             // both the checked value and the returned one, so E_ACCESSDENIED reaches the caller
             // unchanged.
             const HRESULT rc = ok ? S_FALSE : E_ACCESSDENIED;
             line = __LINE__ + 1;
             VEK_ENSURE_SUCCESS(rc, "Cannot write the view type", rc);
             return S_OK;
         },
         "", "Cannot write the view type", E_ACCESSDENIED},
        {"not implemented",
         [](bool ok, int& line) -> HRESULT {
             // This form has no condition of its own, so the passing case has to leave before it.
             if (ok) return S_OK;
             line = __LINE__ + 1;
             return VekNotImplemented();
         },
         "", "Not Implemented", E_NOTIMPL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the log for each case, so that the single record expected below is surely its
        // own.
        VekAssertionLog::Instance().Clear();
        int line = 0;
        EXPECT_EQ(c.run(true, line), S_OK);
        EXPECT_TRUE(Records().empty());

        EXPECT_EQ(c.run(false, line), c.refused);
        ASSERT_EQ(Records().size(), 1u);
        EXPECT_EQ(Records()[0].check, c.check);
        EXPECT_EQ(Records()[0].message, c.message);
        // Compares the whole formatted text, including this file's name and the line number the
        // case stored just before its check.
        EXPECT_EQ(Records()[0].line, VekFormatAssertion(c.check.c_str(), c.message, __FILE__, line));
    }
}

namespace {

VekITestOut_var HandleOrNothing(VekITestOut* p) {
    // The empty braces become the returned value, here an empty handle.
    VEK_ENSURE_POINTER(p, {});
    return VekITestOut_var(p);
}
bool Accepts(int value) {
    VEK_ENSURE_TRUE(value > 0, "not positive", false);
    return true;
}
int Doubled(int value) {
    VEK_ENSURE_INT(value >= 0, value, "negative", -1);
    return 2 * value;
}
// The third argument is left empty on purpose: a void function has no value to return, but the
// comma is still needed. A refusal leaves before the counter is raised.
void Mark(bool ok, int& marks) {
    VEK_ENSURE(ok, "not marked", );
    ++marks;
}

}  // namespace

TEST_F(EnsureTest, ValueAndVoidFunctionsReturnTheirRefusalAndSkipTheRest) {
    auto held = VekITestOut_var::Adopt(new OutCounted());
    EXPECT_EQ(HandleOrNothing(held.get()).get(), held.get());
    EXPECT_EQ(HandleOrNothing(nullptr), nullptr);
    EXPECT_TRUE(Accepts(3));
    EXPECT_FALSE(Accepts(0));
    EXPECT_EQ(Doubled(4), 8);
    EXPECT_EQ(Doubled(-2), -1);
    int marks = 0;
    Mark(true, marks);
    Mark(false, marks);
    EXPECT_EQ(marks, 1);

    const auto& log = VekAssertionLog::Instance();
    EXPECT_EQ(log.Count("ON POINTER ", ""), 1);
    EXPECT_EQ(log.Count("BOOL IS FALSE", "not positive"), 1);
    EXPECT_EQ(log.Count("ON INT VALUE (VAL=-2)", "negative"), 1);
    EXPECT_EQ(log.Count("", "not marked"), 1);
    // Four calls were refused, one in each function. The passing calls add no record.
    EXPECT_EQ(Records().size(), 4u);
}

TEST_F(EnsureTest, TheCheckedExpressionIsEvaluatedOnce) {
    // Shared by the lambdas below, so the expected totals 1, 2 and 3 grow by one with each check.
    int calls = 0;
    auto failing = [&] {
        ++calls;
        return E_FAIL;
    };
    auto passing = [&] {
        ++calls;
        return S_OK;
    };
    auto refuse = [&](auto hr) -> HRESULT {
        // The call itself is the macro argument. If the macro expanded it twice, once to test and
        // once to log, the counter would show 2 after the first refusal.
        VEK_ENSURE_SUCCESS(hr(), "refused", E_UNEXPECTED);
        return S_OK;
    };
    EXPECT_EQ(refuse(failing), E_UNEXPECTED);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(refuse(passing), S_OK);
    EXPECT_EQ(calls, 2);

    auto pointer = [&]() -> const int* {
        ++calls;
        return nullptr;
    };
    auto checkPointer = [&]() -> HRESULT {
        VEK_ENSURE_POINTER(pointer(), E_INVALIDARG);
        return S_OK;
    };
    EXPECT_EQ(checkPointer(), E_INVALIDARG);
    EXPECT_EQ(calls, 3);
}

TEST_F(EnsureTest, VekOutAdoptsExactlyOneReferenceForEachParameterShape) {
    struct Case {
        const char* name;
        std::function<void(VekITestOut_var&)> call;
    };
    // The template argument names the type whose address the callee really writes. For the void
    // pointer that holds the class it is needed to get from the start of the object to its
    // interface part.
    const Case cases[] = {
        {"void** of the interface", [](VekITestOut_var& h) { (void)HandByQuery(VekOut(h)); }},
        {"void** holding the class", [](VekITestOut_var& h) { (void)HandClassAsVoid(VekOut<OutCounted>(h)); }},
        {"interface**", [](VekITestOut_var& h) { (void)HandInterface(VekOut<VekITestOut>(h)); }},
        {"class**", [](VekITestOut_var& h) { (void)HandClass(VekOut<OutCounted>(h)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutCounted::lastMade = nullptr;
        const int destroyedBefore = OutCounted::destroyed;
        VekITestOut_var h;
        c.call(h);
        OutCounted* made = OutCounted::lastMade;
        ASSERT_NE(made, nullptr);
        // Makes sure the two addresses differ. If they were equal, a missing pointer adjustment
        // would go unnoticed in the next check.
        ASSERT_NE(static_cast<void*>(static_cast<VekITestOut*>(made)), static_cast<void*>(made));
        EXPECT_EQ(h.get(), static_cast<VekITestOut*>(made));
        EXPECT_EQ(h->Answer(), 42);
        // A handle that added a reference where it should adopt one would show 2 here, and the
        // reset below would not destroy the object.
        EXPECT_EQ(made->RefCount(), 1u);
        h.reset();
        EXPECT_EQ(OutCounted::destroyed, destroyedBefore + 1);
    }
}

TEST_F(EnsureTest, VekOutReachesAnAmbiguousBaseThroughTheGivenClass) {
    const int destroyedBefore = OutCounted::destroyed;
    // OutCounted reaches VekBaseUnknown both through VekBaseObject and through VekITestOut, so a
    // direct conversion would not compile. The second template argument picks the path.
    VekBaseUnknown_var h;
    (void)HandClass(VekOut<OutCounted, VekBaseObject>(h));
    OutCounted* made = OutCounted::lastMade;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(h.get(), static_cast<VekBaseObject*>(made));
    EXPECT_EQ(made->RefCount(), 1u);
    h.reset();
    EXPECT_EQ(OutCounted::destroyed, destroyedBefore + 1);
}

TEST_F(EnsureTest, VekOutEmptiesTheHandleWhenNothingIsHandedOut) {
    const int destroyedBefore = OutCounted::destroyed;
    // The handle starts full, so the test also shows that its old object is released and not
    // leaked when null is handed out.
    auto h = VekITestOut_var::Adopt(new OutCounted());
    EXPECT_EQ(HandNothing(VekOut(h)), E_FAIL);
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(OutCounted::destroyed, destroyedBefore + 1);
}
