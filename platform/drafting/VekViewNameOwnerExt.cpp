#include "VekViewNameOwnerExt.h"

#include "VekAssert.h"
#include "VekIView.h"

VEK_DEFINE_CLASS(VekViewNameOwnerExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "View",
                 "VekDrafting")

VekBaseUnknown_var VekViewNameOwnerExt::GetViewName() {
    VekIView_var view(GetOwner());
    return view ? view->GetViewName() : nullptr;
}

VekBaseUnknown_var VekViewNameOwnerExt::GetNameParm() {
    (void)VekNotImplemented();
    return nullptr;
}
