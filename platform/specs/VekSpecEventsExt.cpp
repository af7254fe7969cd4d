/*
 * Answers for the owner feature with the names of its change and deletion events and with its
 * update error. The names are static strings, so the returned references stay valid; the error is
 * set through the modeler but read straight from the feature.
 */
#include "VekSpecEventsExt.h"

#include "VekClass.h"
#include "VekFeature.h"
#include "VekSpecModeler.h"
#include "VekSpecNewEvents.h"

VEK_DEFINE_CLASS(VekSpecEventsExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "VekSpecFeature",
                 "VekSpecs")

const std::string& VekSpecEventsExt::GetSpecEventName() {
    static const std::string name = VekSpecNewEvents::SpecChangedEvent;
    return name;
}

const std::string& VekSpecEventsExt::GetSpecDeleteEventName() {
    static const std::string name = VekSpecNewEvents::SpecDeletedEvent;
    return name;
}

// A null error clears the recorded one, just as ResetUpdateError does.
void VekSpecEventsExt::SetUpdateError(const VekMfErrUpdate* error) {
    VekSpecModeler::SetUpdateError(VekFeature::FromUnknown(GetOwner()), error);
}

void VekSpecEventsExt::ResetUpdateError() {
    VekSpecModeler::SetUpdateError(VekFeature::FromUnknown(GetOwner()), nullptr);
}

const VekMfErrUpdate* VekSpecEventsExt::GetUpdateError() {
    VekFeature* f = VekFeature::FromUnknown(GetOwner());
    return f ? f->GetUpdateError() : nullptr;
}
