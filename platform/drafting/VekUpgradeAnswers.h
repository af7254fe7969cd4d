// The answers tests choose for the host's upgrades of single objects (a drawing's upgrade, a view's common upgrade),
// kept by weak reference beside the objects, so that the upgrade extensions carry no data of their own.
//   Set(object, answer)   the answer of that object's upgrade from now on (S_OK gives the default back)
//   Of(object)            the chosen answer, S_OK when none was chosen or the object is gone
#pragma once
#include <utility>
#include <vector>

#include "VekStatus.h"
#include "VekWeakRef.h"

class VekUpgradeAnswers {
public:
    void Set(VekBaseUnknown* object, HRESULT answer);
    HRESULT Of(VekBaseUnknown* object);

private:
    std::vector<std::pair<VekBaseUnknown_WR, HRESULT>> answers_;
};
