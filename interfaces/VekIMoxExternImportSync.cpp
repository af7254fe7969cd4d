/*
 * Defines the IID of the interface that synchronizes imports across documents.
 */
#include "VekIMoxExternImportSync.h"

const VekIID IID_VekIMoxExternImportSync = VekIID::Parse("{6C8D9A30-C439-4799-A3FB-F5ED24243459}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxExternImportSync, VekTarnwickFramework)
