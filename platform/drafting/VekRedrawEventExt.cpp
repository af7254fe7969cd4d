/*
 * Answers a redraw request by handing the owner to the process-wide recorder; nothing is drawn
 * here. The static dictionary entry at the end ties the class to VekIRedrawEvent when the library
 * loads.
 */
#include "VekRedrawEventExt.h"

#include "VekAssert.h"
#include "VekRedrawRecorder.h"
#include "VekSpecCatalog.h"

VEK_DEFINE_CLASS(VekRedrawEventExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), VekSpecRootType,
                 "VekDrafting")

HRESULT VekRedrawEventExt::Redraw() {
    VekBaseObject* owner = GetOwner();
    // An extension without an owner has nothing to record and reports E_UNEXPECTED.
    VEK_ENSURE_POINTER(owner, E_UNEXPECTED);
    return VekRedrawRecorder::Instance().Record(owner);
}

namespace {

// On the feature root type: library extensions on derived types take precedence.
const VekFillDictionary redrawEntry(VekRedrawEventExt::MetaObject(), VekIRedrawEvent::MetaObject(),
                                    &VekCreateExtension<VekRedrawEventExt>, nullptr, 1, VekBinding::Direct);

}  // namespace
