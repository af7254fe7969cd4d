// Host types that the library's interfaces name before the host areas that define them are in place.
#pragma once
#include "VekList.h"
#include "VekVar.h"

// Feature modeler and drafting interfaces of the host.
class VekISpecObject;
class VekIView;
using VekISpecObject_var = VekVar<VekISpecObject>;
using VekIView_var = VekVar<VekIView>;
using VekListValVekISpecObject_var = VekListVal<VekISpecObject_var>;

// Value classes of the library's section and callout subsystems.
class VekMoxBasicCallout;
class VekMoxSectionProfile;
class VekMoxAuxiliarySectionProfile;
class VekMoxAlignedSketchProfile;
class VekMoxOffsetSketchProfile;
class VekMoxAuxiliarySketchProfile;
class VekMoxAlignedSectionUpdateOperation;
class VekMoxOffsetSectionUpdateOperation;
class VekMoxAuxiliarySectionUpdateOperation;
