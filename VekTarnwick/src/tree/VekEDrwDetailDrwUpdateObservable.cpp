/*
 * Registers the constant-status update node for objects of type "DrwDetail".
 */
#include "VekEDrwDetailDrwUpdateObservable.h"

#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekEDrwDetailDrwUpdateObservable, VekMetaClass::KindStatelessExtension,
                        VekIDrwUpdateObservable::MetaObject(), "DrwDetail")
