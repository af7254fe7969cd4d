// Cut, copy, deletion and paste of a layout view "ViewMox", in the layout container's own format: the sheet's two
// fixed views (types 0 and 13) can be neither cut nor deleted, an extracted view takes its set and axis manager
// along, a removal that takes every view of a set takes the set too, and a pasted copy drops the links that
// cannot follow it. In any other format the host's behaviour runs unchanged.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtViewCCPAdapter.h"

class VEK_TESTED_INTERNAL VekViewMoxExtICutAndPastable : public VekExtViewCCPAdapter {
    VEK_DECLARE_CLASS(VekViewMoxExtICutAndPastable)
public:
    VekViewMoxExtICutAndPastable() = default;

    int Update(VekBaseUnknown_Associations& associations, const VekFormat* format,
               VekListValVekBaseUnknown_var* targets) override;

    bool IsNativeFormat(const VekFormat* format);
    const VekFormat* GetNativeFormat();
    // 1 done, 0 nothing; E_UNEXPECTED for a view that does not answer VekIView.
    int ExtractViewBoundary(VekListValVekBaseUnknown_var& objects, const VekListValVekBaseUnknown_var* already,
                            const VekFormat* format) override;
    int AcceptsFormat(VekBaseUnknown* object, const VekFormat* format) override;
    int BoundaryRemove(VekListValVekBaseUnknown_var& objects, const VekListValVekBaseUnknown_var* already,
                       const VekFormat* format) override;

    // S_OK when the view's set goes with the objects (appended), S_FALSE when some of its views stay, a failure
    // after a failed check. The view itself counts as removed: its own removal has just appended it.
    HRESULT AddEmptiedSetToRemoval(VekListValVekBaseUnknown_var& objects);

protected:
    ~VekViewMoxExtICutAndPastable() override = default;
};
