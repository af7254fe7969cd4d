#include "VekEViewMoxVisuFilterable.h"

#include "VekAssert.h"
#include "VekIView.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEViewMoxVisuFilterable, VekMetaClass::KindDataExtension,
                        VekMoxExtVisuFilterable::MetaObject(), VekTypeName::ViewMox)

unsigned int VekViewTypeFilterableStatus(int viewType) {
    switch (viewType) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 9:
        case 10:
        case 16: return FilterableStatusFilterable;
        case 0:
        case 8:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15: return FilterableStatusNotFilterable;
        default: VEK_ASSERT_MSG("unknown view type"); return FilterableStatusNotFilterable;
    }
}

unsigned int VekEViewMoxVisuFilterable::EvaluateFilterability(VekBaseUnknown* layout, VekBaseUnknown*) {
    VEK_ENSURE_POINTER(layout, FilterableStatusUndefined);
    // The type is read only for a view of the layout's own container.
    if (!IsInSameContainer(layout)) return FilterableStatusNotFilterable;
    VekIView_var view(GetOwner());
    VEK_ENSURE_HANDLE(view, FilterableStatusUndefined);
    return VekViewTypeFilterableStatus(view->GetViewType());
}
