// Base of the cut and paste of a set (a view set, or a section with its sub-views): the set's members travel with
// it, each bringing its own boundary, and the pasted copy joins the sheet it was pasted onto, keeping only the
// copies of its own members. Answers are the protocol's: 0 nothing done.
// A removed set takes its members along: what must go with each member goes too.
#pragma once
#include "ObjectCCP_SPEC.h"
#include "VekClass.h"
#include "VekExport.h"
#include "VekISheet.h"

class VEK_EXPORT VekSetMoxCutAndPastableAdapter : public ObjectCCP_SPEC {
    VEK_DECLARE_CLASS(VekSetMoxCutAndPastableAdapter)
public:
    VekSetMoxCutAndPastableAdapter();

    int BoundaryExtract(VekListValVekBaseUnknown_var& objects, const VekListValVekBaseUnknown_var* already,
                        const VekFormat* format) override;
    int Update(VekBaseUnknown_Associations& associations, const VekFormat* format,
               VekListValVekBaseUnknown_var* targets) override;
    int BoundaryRemove(VekListValVekBaseUnknown_var& objects, const VekListValVekBaseUnknown_var* already,
                       const VekFormat* format) override;

    // The members that go with the set, and further objects that go without being asked for their boundary.
    virtual HRESULT ExtractSetMembers(VekListValVekBaseUnknown_var& members, VekListValVekBaseUnknown_var& further,
                                      const VekFormat* format) = 0;
    virtual HRESULT UpdatePastedSet(const VekFormat* format, VekBaseUnknown_Associations& associations, bool hasFather,
                                    bool inClipboard) = 0;

    // True when the format is the registered "VekMoxCont"; a null format or none registered is logged.
    static bool IsMoxContFormat(const VekFormat* format);
    // The single target as a sheet; null (logged for a null target) when it is none.
    static VekISheet_var GetPasteTargetSheet(VekListValVekBaseUnknown_var* targets);
    // Appends the set to the single target sheet's "ViewSetsList".
    HRESULT AddPastedSetToSheet(const VekFormat* format, VekListValVekBaseUnknown_var* targets);

protected:
    ~VekSetMoxCutAndPastableAdapter() override;
};
