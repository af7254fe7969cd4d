#include "VekELayoutMoxVisuFilterable.h"

#include "VekAssert.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekELayoutMoxVisuFilterable, VekMetaClass::KindDataExtension,
                        VekMoxExtVisuFilterable::MetaObject(), VekTypeName::LayoutMox, VekTypeName::SheetMox)

unsigned int VekELayoutMoxVisuFilterable::EvaluateFilterability(VekBaseUnknown* layout, VekBaseUnknown*) {
    VEK_ENSURE_POINTER(layout, FilterableStatusUndefined);
    return IsInSameContainer(layout) ? FilterableStatusFilterable : FilterableStatusNotFilterable;
}
