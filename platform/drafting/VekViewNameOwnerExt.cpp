/*
 * Reads a view's name feature through VekIView and its name parameter through the Name attribute,
 * both from the owner at call time.
 */
#include "VekViewNameOwnerExt.h"

#include "VekAssert.h"
#include "VekIView.h"
#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekViewNameOwnerExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "View",
                 "VekDrafting")

namespace {
constexpr const char* NameAttr = "Name";
}  // namespace

VekBaseUnknown_var VekViewNameOwnerExt::GetViewName() {
    VekIView_var view(GetOwner());
    return view ? view->GetViewName() : nullptr;
}

VekBaseUnknown_var VekViewNameOwnerExt::GetNameParm() {
    // A feature without the attribute ends here with an empty handle, before GetFeature is asked
    // for it.
    VEK_ENSURE_POINTER(VekSpecAttrByName::Has(GetOwner(), NameAttr), {});
    VekBaseUnknown_var parameter = VekSpecAttrByName::GetFeature(GetOwner(), NameAttr);
    VEK_ENSURE_POINTER(parameter, {});
    return parameter;
}
