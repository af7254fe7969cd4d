/*
 * Defines the IID under which outside grid visualizations are known here.
 */
#include "VekIDibBansenVisuPriv.h"

const VekIID IID_VekIDibBansenVisuPriv = VekIID::Parse("{87CF3B6F-4D6C-4B6F-B268-7F582570A6EA}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIDibBansenVisuPriv, VekTarnwickFramework)
