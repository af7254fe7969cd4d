// Cut and paste of a view set "ViewSetMox": its views go with it, and a pasted set keeps in "ViewsInSet" only the
// copies of its views that were pasted with it, in their former order.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekSetMoxCutAndPastableAdapter.h"

class VEK_TESTED_INTERNAL VekViewSetMoxExtICutAndPastable : public VekSetMoxCutAndPastableAdapter {
    VEK_DECLARE_CLASS(VekViewSetMoxExtICutAndPastable)
public:
    VekViewSetMoxExtICutAndPastable() = default;

    HRESULT ExtractSetMembers(VekListValVekBaseUnknown_var& members, VekListValVekBaseUnknown_var& further,
                              const VekFormat* format) override;
    HRESULT UpdatePastedSet(const VekFormat* format, VekBaseUnknown_Associations& associations, bool hasFather,
                            bool inClipboard) override;

protected:
    ~VekViewSetMoxExtICutAndPastable() override = default;
};
