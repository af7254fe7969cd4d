// Failed internal checks: one formatted line, printed and logged as an abend in the development stage,
// logged as an error otherwise. The log keeps the newest records, up to a bound, for whoever reads it (tests, the
// demo), and counts every record.
#pragma once
#include <cstddef>
#include <deque>
#include <source_location>
#include <string>

#include "VekBoundedRecords.h"
#include "VekStatus.h"

struct VekLogRecord {
    enum class Kind { Abend, Error };
    Kind kind;
    std::string line;     // the formatted line, as truncated into the buffer
    std::string check;    // the check kind as printed ("ON POINTER ", "BOOL IS FALSE", "ON INT VALUE (VAL=3)", "")
    std::string message;  // the message as printed (at most 40 characters)
};

class VekAssertionLog {
public:
    static constexpr std::size_t BufferSize = 287;
    static VekAssertionLog& Instance();

    void SetDevelopmentStage(bool on) { developmentStage_ = on; }
    bool IsDevelopmentStage() const { return developmentStage_; }

    // How many records a long session keeps: the newest ones.
    static constexpr std::size_t DefaultCapacity = 1000;
    // The kept records, oldest first.
    const std::deque<VekLogRecord>& Records() const { return records_.Records(); }
    // Every record logged since the last Clear, kept or not.
    std::size_t TotalCount() const { return records_.TotalCount(); }
    std::size_t Capacity() const { return records_.Capacity(); }
    void SetCapacity(std::size_t capacity) { records_.SetCapacity(capacity); }
    void Clear() { records_.Clear(); }
    // Number of kept records whose check kind and message match exactly.
    int Count(const std::string& check, const std::string& message) const;

    void Add(VekLogRecord record);

private:
    VekAssertionLog() = default;
    bool developmentStage_ = false;
    VekBoundedRecords<VekLogRecord> records_{DefaultCapacity};
};

// Formats the line exactly as the host does; message is an argument, never a format.
std::string VekFormatAssertion(const char* check, const char* message, const char* file, int line);
void VekAssertFailed(const char* check, const char* message, const char* file, int line);
void VekAssertFailedInt(int value, const char* message, const char* file, int line);

inline constexpr const char* VekCheckPointer = "ON POINTER ";
inline constexpr const char* VekCheckBool = "BOOL IS FALSE";
inline constexpr const char* VekNullHandler = "NULL handler";

#define VEK_ASSERT_POINTER(msg) VekAssertFailed(VekCheckPointer, (msg), __FILE__, __LINE__)
#define VEK_ASSERT_NULL_HANDLER() VekAssertFailed(VekCheckPointer, VekNullHandler, __FILE__, __LINE__)
#define VEK_ASSERT_BOOL(msg) VekAssertFailed(VekCheckBool, (msg), __FILE__, __LINE__)
#define VEK_ASSERT_INT(value, msg) VekAssertFailedInt((value), (msg), __FILE__, __LINE__)
#define VEK_ASSERT_MSG(msg) VekAssertFailed("", (msg), __FILE__, __LINE__)

// Check-and-return: each logs exactly what the four-line refusal block it stands for logs (same check kind, same
// message, the caller's file and line), then returns rc. rc is any expression of the function's return type
// ({} for a handle or a list, false for a bool); leave it empty in a function that returns nothing.
#define VEK_ENSURE_POINTER(p, rc) VEK_ENSURE_POINTER_MSG(p, "", rc)
#define VEK_ENSURE_POINTER_MSG(p, msg, rc) \
    do {                                   \
        if (!(p)) {                        \
            VEK_ASSERT_POINTER(msg);       \
            return rc;                     \
        }                                  \
    } while (0)
#define VEK_ENSURE_HANDLE(h, rc)       \
    do {                               \
        if (!(h)) {                    \
            VEK_ASSERT_NULL_HANDLER(); \
            return rc;                 \
        }                              \
    } while (0)
#define VEK_ENSURE_TRUE(cond, msg, rc) \
    do {                               \
        if (!(cond)) {                 \
            VEK_ASSERT_BOOL(msg);      \
            return rc;                 \
        }                              \
    } while (0)
// A check whose line carries no kind, only the message.
#define VEK_ENSURE(cond, msg, rc) \
    do {                          \
        if (!(cond)) {            \
            VEK_ASSERT_MSG(msg);  \
            return rc;            \
        }                         \
    } while (0)
// A check on an integer: the line carries the value as the int check prints it.
#define VEK_ENSURE_INT(cond, value, msg, rc) \
    do {                                     \
        if (!(cond)) {                       \
            VEK_ASSERT_INT(value, msg);      \
            return rc;                       \
        }                                    \
    } while (0)
// hr is evaluated once; rc may name the same variable to pass the failure on.
#define VEK_ENSURE_SUCCESS(hr, msg, rc) \
    do {                                \
        if (FAILED(hr)) {               \
            VEK_ASSERT_MSG(msg);        \
            return rc;                  \
        }                               \
    } while (0)

// The answer of an adapter method the host leaves to the implementer and this platform does not model:
// a "Not Implemented" check at the caller's line, then E_NOTIMPL.
HRESULT VekNotImplemented(std::source_location where = std::source_location::current());
