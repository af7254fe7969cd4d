// The view-set manager of a layout sheet ("SheetMox"): a new set is a "ViewSetMox" of the drafting catalog in the
// sheet's container, given the default view box and the naming strategy of the container's default drafting
// standard, or the view box of the set it is made for.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekViewSetManagerAdapter.h"

class VEK_TESTED_INTERNAL VekSheetMoxExtIViewSetManager : public VekViewSetManagerAdapter {
    VEK_DECLARE_CLASS(VekSheetMoxExtIViewSetManager)
public:
    // Name of the standard's parameter that gives the naming strategy of new sets.
    static constexpr const char* NamingStrategyParameter = "ViewsSet.NamingStrategy";

    VekSheetMoxExtIViewSetManager() = default;

    // A standard without a legal naming strategy still gives a set, without "NamingStrategy".
    HRESULT InstantiateViewSet(VekIViewSet** viewSet) override;
    // No naming strategy is written on a set made this way.
    HRESULT InitializeViewSet(VekIViewSet* reference, VekIViewSet** viewSet) override;

    HRESULT InstantiateViewSetFeature(VekIViewSet** viewSet);
    // 0 or 1; any other value of the standard gives 0 and E_FAIL (logged).
    HRESULT GetNamingStrategyFromStandard(int& strategy);
    HRESULT SetNamingStrategy(VekIViewSet* viewSet, int strategy);
    HRESULT SetIntAttribute(VekBaseUnknown* feature, VekISpecAttrKey* key, int value);

protected:
    ~VekSheetMoxExtIViewSetManager() override = default;

private:
    // The new set as VekIViewSet, if it also answers VekIViewSetMox; null (logged) otherwise.
    VekIViewSet_var NewViewSet();
};
