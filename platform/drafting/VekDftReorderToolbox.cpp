/*
 * Compares a proposed order with the sheet's views as sets of implementation objects, whatever
 * interface each handle was obtained through.
 */
#include "VekDftReorderToolbox.h"

#include "VekAssert.h"

HRESULT VekDftReorderToolbox::ValidateViewOrder(VekISheet* sheet, const VekListValVekBaseUnknown_var& views) {
    VEK_ENSURE_POINTER(sheet, E_INVALIDARG);
    const VekListValVekBaseUnknown_var current = sheet->GetViewList();
    VekListValVekBaseUnknown_var proposed;
    for (const VekBaseUnknown_var& view : views) proposed.Append(VekBaseUnknown_var(view ? view->GetImpl() : nullptr));
    // Equal counts alone would let [A, A] pass for [A, B]; here B is not located, and the
    // duplicate test below rejects repeats as well.
    bool same = proposed.Size() == current.Size();
    for (int i = 1; same && i <= current.Size(); ++i) {
        same = current[i] && proposed.Locate(VekBaseUnknown_var(current[i]->GetImpl())) != 0;
    }
    VekListValVekBaseUnknown_var once = proposed;
    once.RemoveDuplicates();
    VEK_ENSURE(same && once.Size() == proposed.Size(), "The order does not hold each view of the sheet once",
               E_INVALIDARG);
    return S_OK;
}
