// Identities of the knowledge interfaces of view names: parameters, formulas, activity and view names.
#include "VekClass.h"
#include "VekIJopActivable.h"
#include "VekITuvParm.h"
#include "VekITuvRelationExp.h"
#include "VekIViewName.h"

VEK_DEFINE_INTERFACE(VekITuvParm, "VekKnowledge")
VEK_DEFINE_INTERFACE(VekITuvRelationExp, "VekKnowledge")
VEK_DEFINE_INTERFACE(VekIJopActivable, "VekKnowledge")
VEK_DEFINE_INTERFACE(VekIViewName, "VekDrafting")
