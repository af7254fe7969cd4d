/*
 * Gives the display editor handed on by the library its IID.
 */
#include "VekIDibBansenDisplayEditor.h"

const VekIID IID_VekIDibBansenDisplayEditor = VekIID::Parse("{0391F819-726B-4C2B-AAB2-F025CEE5B07B}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIDibBansenDisplayEditor, VekTarnwickFramework)
