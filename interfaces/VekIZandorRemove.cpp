/*
 * Gives the being-removed flag's interface its identifier, class name and meta-class.
 */
#include "VekIZandorRemove.h"

const VekIID IID_VekIZandorRemove = VekIID::Parse("{8D4BF020-44D1-419E-AAEA-FE1CEF22629C}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIZandorRemove, VekTarnwickFramework)
