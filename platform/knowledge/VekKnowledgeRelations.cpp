// The knowledge relations of the stand-in: their late type and their default implementation.
#include "VekClass.h"
#include "VekDictionary.h"
#include "VekITuvRelation.h"
#include "VekRegistrationRow.h"
#include "VekSpecCatalog.h"
#include "VekTuvRelationExt.h"

// Registers the relation type during static initialisation: its catalog text, then the rows that
// bind VekTuvRelationExt to VekITuvRelation and VekIParmRestore.
VEK_DEFINE_INTERFACE(VekITuvRelation, "VekKnowledge")

namespace {

const char* const RelationCatalogText = R"(# Knowledge relations of the stand-in.
type TuvRelation
  attr TuvInput external
  attr TuvOutput external
  attr TuvActivity boolean = true
)";

bool Register() {
    (void)VekSpecCatalog::LoadText("VekKnowledgeRelations.feat", RelationCatalogText);
    VekDictionary::Instance().AddRows({
        VEK_ROW_DIRECT(VekTuvRelationExt, VekITuvRelation),
        VEK_ROW_DIRECT(VekTuvRelationExt, VekIParmRestore),
    });
    return true;
}

const bool registered = Register();

}  // namespace

// May still read false when called from another file's initialiser that runs earlier, as the
// constant is zero until its own has run.
bool VekKnowledgeRelationsRegistered() { return registered; }
