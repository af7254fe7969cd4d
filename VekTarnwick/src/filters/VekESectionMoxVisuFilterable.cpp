#include "VekESectionMoxVisuFilterable.h"

#include "VekAssert.h"
#include "VekIMoxSection.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekESectionMoxVisuFilterable, VekMetaClass::KindDataExtension,
                        VekMoxExtVisuFilterable::MetaObject(), VekTypeName::SectionMox)

unsigned int VekESectionMoxVisuFilterable::EvaluateFilterability(VekBaseUnknown* layout, VekBaseUnknown*) {
    VEK_ENSURE_POINTER(layout, FilterableStatusUndefined);
    if (!IsInSameContainer(layout)) return FilterableStatusNotFilterable;
    VekIMoxSection_var section(GetOwner());
    VEK_ENSURE_HANDLE(section, FilterableStatusUndefined);
    return FilterableStatusFilterable;
}
