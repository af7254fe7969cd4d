/*
 * Turns steps back into the C++ that builds them: each argument that differs from a fresh Args
 * becomes one chained setter call, and a sequence becomes one such line per step.
 */
#include "VekRoundTripStep.h"

#include <cstdio>

namespace roundtrip {

namespace {

std::string Number(double value) {
    // 17 significant digits bring a double back exactly when the text is compiled: 0.5 prints as
    // 0.5, 0.1 as 0.10000000000000001. The longest finite result takes 24 characters, so 32 hold
    // it.
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

}  // namespace

std::string Step::ToCode() const {
    // Comparing with a default Args keeps the omission rule in step with the header. A new field
    // needs its own line below, or the printed step silently loses it.
    const Args defaults;
    std::string code = "Step(\"" + op + "\")";
    auto add = [&](const char* name, const std::string& value) { code += std::string(".") + name + "(" + value + ")"; };
    if (args.sheet != defaults.sheet) add("Sheet", std::to_string(args.sheet));
    if (args.view != defaults.view) add("View", std::to_string(args.view));
    if (args.arc != defaults.arc) add("Arc", std::to_string(args.arc));
    if (args.set != defaults.set) add("Set", std::to_string(args.set));
    if (args.plane != defaults.plane) add("Plane", std::to_string(args.plane));
    if (args.target != defaults.target) add("Target", std::to_string(args.target));
    if (args.targetView != defaults.targetView) add("TargetView", std::to_string(args.targetView));
    if (args.subset != defaults.subset) add("Subset", std::to_string(args.subset));
    if (args.element != defaults.element) add("Element", std::to_string(args.element));
    // The default here is -1, so type 0 is written as .Type(0), while a sheet of 0 is left out.
    if (args.type != defaults.type) add("Type", std::to_string(args.type));
    if (args.side != defaults.side) add("Side", std::to_string(args.side));
    if (args.mode != defaults.mode) add("Mode", std::to_string(args.mode));
    if (args.iid != defaults.iid) add("Iid", std::to_string(args.iid));
    if (args.x != defaults.x) add("X", Number(args.x));
    if (args.y != defaults.y) add("Y", Number(args.y));
    if (args.z != defaults.z) add("Z", Number(args.z));
    if (args.scale != defaults.scale) add("Scale", Number(args.scale));
    if (args.radius != defaults.radius) add("Radius", Number(args.radius));
    if (args.format != defaults.format) add("Format", "\"" + args.format + "\"");
    return code;
}

std::string ToCode(const Sequence& steps, const std::string& indent) {
    std::string code;
    // The comma after the last step is legal in a braced list; no steps give an empty string.
    for (const Step& step : steps) code += indent + step.ToCode() + ",\n";
    return code;
}

}  // namespace roundtrip
