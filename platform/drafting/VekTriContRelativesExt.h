// The container trilogy of a layout container ("VekMoxCont"): bound to its document's part container from its
// creation. Cutting the binding is recorded in the open transaction (undo binds again) and in the drafting
// recorder ("TriContRelatives", "RemoveAssociation", the container, the scope).
//   SetFailing(container, failing)   while set, RemoveAssociation changes nothing and answers E_FAIL (logged
//                                    "The trilogy association could not be removed"): for tests of the callers
//   IsBound(container)               whether the binding holds (false for an object without this extension)
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekFromUnknown.h"
#include "VekITriContRelatives.h"

inline constexpr VekIID CLSID_VekTriContRelativesExt = VekIID::Parse("{7A6E0C21-5D4B-4E3F-9B18-2C7D6E5F4A31}");

class VekTriContRelativesExt : public VekImplements<VekExtension, VekITriContRelatives> {
    VEK_DECLARE_CLASS(VekTriContRelativesExt)
    VEK_DECLARE_FROM_UNKNOWN(VekTriContRelativesExt)
public:
    HRESULT GetRelatives(VekListValVekBaseUnknown_var& relatives) override;
    HRESULT RemoveAssociation(int scope) override;

    static HRESULT SetFailing(VekBaseUnknown* container, bool failing);
    static bool IsBound(VekBaseUnknown* container);

    // Undo and redo of a cut binding.
    void SetBound(bool bound) { bound_ = bound; }

protected:
    VekTriContRelativesExt() = default;
    ~VekTriContRelativesExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    bool bound_ = true;
    bool failing_ = false;
};
