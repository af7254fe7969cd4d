#include "VekEDrwDetailDrwUpdateObservable.h"

#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekEDrwDetailDrwUpdateObservable, 4, VekIDrwUpdateObservable::MetaObject(), "DrwDetail")
