// How a profile answers for its subset: every call goes, unchanged, to the same method of the subset that the
// profile's access gives.
#pragma once
#include "VekIMoxProfileAccess.h"
#include "VekVar.h"

class VekMoxProfileForwarding {
public:
    // Calls call(subset's I). A profile without access answers that query's failure; an access that gives no
    // subset answers E_FAIL, calling nothing and leaving the outputs as they were (answering success there would
    // pass untouched outputs off as read); a subset without I answers that query's failure.
    template <class I, class Call>
    static HRESULT ToSubset(VekBaseUnknown* profile, Call call) {
        VekIMoxProfileAccess_var access;
        const HRESULT queried = profile->QueryInterface(IID_VekIMoxProfileAccess, VekOut(access));
        if (!access) return FAILED(queried) ? queried : E_FAIL;
        VekBaseUnknown_var subset;
        const HRESULT given = access->GetSubset(VekOut<VekBaseUnknown>(subset));
        if (given != S_OK || !subset) return E_FAIL;
        VekVar<I> target;
        const HRESULT found = subset->QueryInterface(I::ClassId(), VekOut(target));
        subset = nullptr;
        if (!target) return FAILED(found) ? found : E_FAIL;
        return call(target.get());
    }
};
