/*
 * Keeps the table of faults the round trip steps around and counts how often it did so. Allowed
 * finds a fault in the table and lets the environment switch it off, Met adds to its count, and
 * MetSummary reads the counts back in table order. The counts are shared by the whole process and
 * last until ResetMet.
 */
#include "VekRoundTripKnownFaults.h"

#include <array>
#include <cstdlib>
#include <string>

namespace roundtrip {

namespace {

struct Entry {
    KnownFault fault;
    const char* name;
};

// A new enumerator needs a row here: a missing row would be filled with zeros and read as the
// first fault with a null name.
constexpr std::array<Entry, static_cast<std::size_t>(KnownFault::Count)> Listed = {{
    {KnownFault::ViewNodeStopsWithoutUseEdgeOwner, "ViewNodeStopsWithoutUseEdgeOwner"},
    {KnownFault::ViewLogsWithoutUseEdgeOwner, "ViewLogsWithoutUseEdgeOwner"},
    {KnownFault::DeletionToldDuringReplay, "DeletionToldDuringReplay"},
    {KnownFault::AbortLeavesCallbacks, "AbortLeavesCallbacks"},
    {KnownFault::UpdateSkipsStaleView, "UpdateSkipsStaleView"},
}};

std::array<int, static_cast<std::size_t>(KnownFault::Count)>& Counts() {
    static std::array<int, static_cast<std::size_t>(KnownFault::Count)> counts{};
    return counts;
}

// VEK_ROUNDTRIP_CHECK=all, or a comma-separated list of names: those faults are checked as if mended.
bool Checked(const char* name) {
    const char* value = std::getenv("VEK_ROUNDTRIP_CHECK");
    if (value == nullptr) return false;
    // The added commas make whole names match: "AbortLeaves" in the list does not switch off
    // "AbortLeavesCallbacks".
    const std::string list = std::string(",") + value + ",";
    return list == ",all," || list.find(std::string(",") + name + ",") != std::string::npos;
}

}  // namespace

bool Allowed(KnownFault fault) {
    for (const Entry& e : Listed)
        if (e.fault == fault) return !Checked(e.name);
    return false;
}

void Met(KnownFault fault) { ++Counts()[static_cast<std::size_t>(fault)]; }

const char* Name(KnownFault fault) {
    for (const Entry& e : Listed)
        if (e.fault == fault) return e.name;
    return "?";
}

std::string MetSummary() {
    std::string text;
    for (const Entry& e : Listed)
        if (int n = Counts()[static_cast<std::size_t>(e.fault)]; n > 0)
            text += std::string(e.name) + ": " + std::to_string(n) + "\n";
    return text;
}

void ResetMet() { Counts().fill(0); }

}  // namespace roundtrip
