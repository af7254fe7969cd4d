// Cut, copy and paste of the layout container "VekMoxCont": its own format first in both lists, the layout tree
// features filtered out of an extraction in the part container's format, a paste aimed at a section sent to the
// section's first sub-view, and sections kept together with their sub-views in the objects of one format.
#pragma once
#include "ImplementationCCP_Adapter.h"
#include "VekClass.h"
#include "VekExport.h"

class VEK_TESTED_INTERNAL ImplementationCCP_Mox : public ImplementationCCP_Adapter {
    VEK_DECLARE_CLASS(ImplementationCCP_Mox)
public:
    ImplementationCCP_Mox() = default;

    HRESULT ListExtractFormats(VekListOfFormat& formats) override;
    HRESULT ListPasteFormats(VekListOfFormat& formats) override;

    const VekFormat* GetNativeFormat() override;
    HRESULT FilterBoundaryForFormat(VekListValVekBaseUnknown_var& boundary, const VekFormat* format) override;
    HRESULT PasteInTarget(VekListValVekBaseUnknown_var& objects, VekListValVekBaseUnknown_var* targets,
                          const VekFormat* format, VekListValVekBaseUnknown_var& pasted, int& flag) override;
    HRESULT FilterObjectsForFormat(VekListValVekBaseUnknown_var& objects, const VekFormat* format) override;

protected:
    ~ImplementationCCP_Mox() override = default;

private:
    // What a display path shows, or the object itself; S_OK, or E_UNEXPECTED (logged) for an empty path or a null
    // last element.
    static HRESULT ResolveTarget(const VekBaseUnknown_var& object, VekBaseUnknown_var& resolved);
    // Whether a section sub-view may stay in the list: the format is the layout's and its section is listed too.
    static bool KeepSubView(VekBaseUnknown* subView, const VekListValVekBaseUnknown_var& objects,
                            const VekFormat* format);
};
