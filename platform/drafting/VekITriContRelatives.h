// Host interface of the container trilogy: the layout container of a part document is bound to the document's
// part container, and the binding goes when the layout is taken out of the document.
//   GetRelatives(out)            appends the containers bound to this one (the part container), none once removed
//   RemoveAssociation(scope)     cuts the binding; scope 1 cuts it for the whole trilogy, 0 for this container's
//                                side only (the stand-in keeps one binding, so both cut it); S_OK, S_FALSE when
//                                already cut, E_INVALIDARG (logged) for another scope
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekITriContRelatives = VekIID::Parse("{C50F7C36-3577-11D4-947C-0004AC961C60}");

class VekITriContRelatives : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekITriContRelatives)
public:
    virtual HRESULT GetRelatives(VekListValVekBaseUnknown_var& relatives) = 0;
    virtual HRESULT RemoveAssociation(int scope) = 0;
};
VEK_DECLARE_HANDLE(VekITriContRelatives);
