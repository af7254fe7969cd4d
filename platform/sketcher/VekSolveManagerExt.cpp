/*
 * Keeps a history of the unit lists given to a solve manager and answers the other solving
 * operations as not implemented. UpdateSolveUnits adds one list of weak references per call to
 * received_, so the history does not keep units alive, and Received turns it back into handles.
 */
#include "VekSolveManagerExt.h"

#include "VekAssert.h"

VEK_DEFINE_CLASS(VekSolveManagerExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "SketchSolveManager",
                 "VekSketcher")
VEK_DEFINE_FROM_UNKNOWN(VekSolveManagerExt, VekImplements, VekISMSolveUnits)

HRESULT VekSolveManagerExt::AddSolveUnit(VekBaseUnknown*) { return VekNotImplemented(); }
HRESULT VekSolveManagerExt::RemoveSolveUnit(VekBaseUnknown*) { return VekNotImplemented(); }
HRESULT VekSolveManagerExt::ListSolveUnits(VekListValVekBaseUnknown_var&) { return VekNotImplemented(); }
HRESULT VekSolveManagerExt::SolveUnits() { return VekNotImplemented(); }

HRESULT VekSolveManagerExt::UpdateSolveUnits(const VekListValVekBaseUnknown_var& units) {
    std::vector<VekBaseUnknown_WR> kept;
    kept.reserve(static_cast<std::size_t>(units.Size()));
    // A null unit keeps its place, so a list of A, null, B is recorded with three entries.
    for (const VekBaseUnknown_var& unit : units) kept.emplace_back(unit ? unit->GetImpl() : nullptr);
    received_.push_back(std::move(kept));
    return S_OK;
}

std::vector<VekListValVekBaseUnknown_var> VekSolveManagerExt::Received(VekBaseUnknown* solveManager) {
    std::vector<VekListValVekBaseUnknown_var> lists;
    // Only this class's answer carries the record.
    VekSolveManagerExt* self = FromUnknown(solveManager);
    if (self == nullptr) return lists;
    for (const auto& received : self->received_) {
        VekListValVekBaseUnknown_var list;
        // A unit that has died is appended as null, which keeps the length and positions of the
        // list.
        for (const VekBaseUnknown_WR& unit : received) list.Append(VekBaseUnknown_var(unit.Get()));
        lists.push_back(std::move(list));
    }
    return lists;
}
