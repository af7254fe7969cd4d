/*
 * Rewrites the naming formulas of a section's sub-views so that they depend on the section's name
 * parameter. The parameter is fetched once and passed to LinkSubView for each sub-view. There the
 * formula is switched off if it was active, modified, switched on again, and the name feature is
 * then updated so that the new formula takes effect.
 */
#include "VekMoxViewNameToolbox.h"

#include "VekAssert.h"
#include "VekIJopActivable.h"
#include "VekISpecAttrAccess.h"
#include "VekITuvParm.h"
#include "VekITuvRelationExp.h"
#include "VekIViewName.h"
#include "VekIViewNameOwner.h"
#include "VekLifErrorManager.h"

namespace {

constexpr const char* Formula = "a1+a2";
constexpr int ErrorLevel = 2;

// One sub-view's formula rewritten over (section name, own suffix), with its activity kept as it was.
HRESULT LinkSubView(VekBaseUnknown* subView, const VekITuvParm_var& sectionName) {
    VekIViewNameOwner_var owner(subView);
    VEK_ENSURE_HANDLE(owner, E_UNEXPECTED);
    VekIViewName_var viewName(owner->GetViewName());
    VEK_ENSURE_HANDLE(viewName, E_UNEXPECTED);
    // Checked before the formula is touched, so a name without attribute access is refused
    // unchanged.
    VEK_ENSURE_HANDLE(VekISpecAttrAccess_var(viewName), E_UNEXPECTED);
    VekITuvParm_var suffix(viewName->GetParameter("Suffix"));
    VEK_ENSURE_HANDLE(suffix, E_UNEXPECTED);
    VekITuvRelationExp_var formula(viewName->GetParameter("Formula"));
    VEK_ENSURE_HANDLE(formula, E_UNEXPECTED);
    VekIJopActivable_var activable(formula);
    VEK_ENSURE_HANDLE(activable, E_UNEXPECTED);

    int activity = 0;
    VEK_ENSURE_HANDLE(SUCCEEDED(activable->GetActivity(activity)), E_UNEXPECTED);
    // Remembered so that a formula found inactive is not switched on by the rewrite.
    const bool wasActive = activity == 1;
    // An active formula would be applied half-rewritten.
    if (wasActive) (void)activable->SetActivity(0);

    VekLifErrorManager* errors = VekLifErrorManager::Instance();
    VEK_ENSURE_HANDLE(errors, E_UNEXPECTED);
    // Errors raised by the rewrite are collected and discarded here; a refusal is reported through
    // the result of Modify instead.
    errors->BeginCollect();
    VekListValVekBaseUnknown_var inputs;
    // The order matters: the section name stands for a1 and the suffix for a2.
    inputs.Append(VekBaseUnknown_var(sectionName.get()));
    inputs.Append(VekBaseUnknown_var(suffix.get()));
    const HRESULT modified = formula->Modify(Formula, inputs, nullptr, false);
    (void)errors->DiscardErrors(VekLifError::ClassName, ErrorLevel, VekBaseUnknown_var());
    (void)errors->EndCollect(ErrorLevel);

    // The formula gets its activity back even when the rewrite was refused.
    if (wasActive) (void)activable->SetActivity(1);
    // Tested only now, after the error collection is closed and the activity is back.
    VEK_ENSURE_TRUE(SUCCEEDED(modified), "", E_UNEXPECTED);

    VekISpecObject_var feature(viewName);
    VEK_ENSURE_HANDLE(feature, E_UNEXPECTED);
    // The name's update is the host's: what it throws is logged, and the sub-view stays linked.
    try {
        (void)feature->Update(VekISpecObject_var());
    } catch (...) {
        VEK_ASSERT_MSG("Internal error");
    }
    return S_OK;
}

}  // namespace

HRESULT VekMoxViewNameToolbox::LinkSectionViewNameTogether(const VekIMoxSection_var& section) {
    VEK_ENSURE_HANDLE(section, E_UNEXPECTED);
    VekIViewNameOwner_var owner(section);
    VEK_ENSURE_HANDLE(owner, E_UNEXPECTED);
    VekITuvParm_var sectionName(owner->GetNameParm());
    VEK_ENSURE_HANDLE(sectionName, E_UNEXPECTED);

    VekListValVekBaseUnknown_var subViews;
    VEK_ENSURE_TRUE(SUCCEEDED(section->GetSubViews(subViews)), "", E_UNEXPECTED);
    // The list is numbered from 1, so the walk ends at 1 and an empty list skips the loop.
    for (int i = subViews.Size(); i >= 1; --i) {
        const HRESULT rc = LinkSubView(subViews[i].get(), sectionName);
        if (FAILED(rc)) return rc;
    }
    return S_OK;
}
