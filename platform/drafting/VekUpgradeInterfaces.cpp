// Identities of the drafting interfaces of data versions and upgrades.
#include "VekClass.h"
#include "VekIDbiSetVersion.h"
#include "VekIDftVersion.h"
#include "VekIDibUpgrade.h"
#include "VekIUpgrade.h"

VEK_DEFINE_INTERFACE(VekIDftVersion, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIDbiSetVersion, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIDibUpgrade, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIUpgrade, "VekDrafting")
