#include "VekAssert.h"

#include <cstdio>
#include <cstring>

VekAssertionLog& VekAssertionLog::Instance() {
    static VekAssertionLog log;
    return log;
}

int VekAssertionLog::Count(const std::string& check, const std::string& message) const {
    int n = 0;
    for (const auto& r : records_.Records())
        if (r.check == check && r.message == message) ++n;
    return n;
}

void VekAssertionLog::Add(VekLogRecord record) { records_.Add(std::move(record)); }

std::string VekFormatAssertion(const char* check, const char* message, const char* file, int line) {
    char buf[VekAssertionLog::BufferSize];
    std::snprintf(buf, sizeof buf, ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n", check ? check : "",
                  message ? message : "", file ? file : "", line);
    return buf;
}

void VekAssertFailed(const char* check, const char* message, const char* file, int line) {
    VekLogRecord r;
    r.line = VekFormatAssertion(check, message, file, line);
    r.check = std::string(check ? check : "").substr(0, 32);
    r.message = std::string(message ? message : "").substr(0, 40);
    auto& log = VekAssertionLog::Instance();
    if (log.IsDevelopmentStage()) {
        std::fputs(r.line.c_str(), stdout);
        r.kind = VekLogRecord::Kind::Abend;
    } else {
        r.kind = VekLogRecord::Kind::Error;
    }
    log.Add(std::move(r));
}

void VekAssertFailedInt(int value, const char* message, const char* file, int line) {
    char kind[64];
    std::snprintf(kind, sizeof kind, "ON INT VALUE (VAL=%d)", value);
    VekAssertFailed(kind, message, file, line);
}

HRESULT VekNotImplemented(std::source_location where) {
    VekAssertFailed("", "Not Implemented", where.file_name(), static_cast<int>(where.line()));
    return E_NOTIMPL;
}
