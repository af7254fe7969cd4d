/*
 * Builds a document with its part feature, then answers questions about them from list attributes,
 * container members and process-wide recorders. The constructor fills doc_ and part_; feature
 * lookups start from part_, while containers and transactions start from doc_. The log and the
 * recorders are singletons, so they are shared by parts alive at the same time: constructing a
 * part clears them, and destroying one clears the recorders. Most lookups report an absent thing
 * as null, zero or an empty list and leave the assertion to the caller.
 */
#include "VekTestPart.h"

#include <gtest/gtest.h>

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDraftingRecorder.h"
#include "VekILiteralsRoot.h"
#include "VekISpecAttrAccess.h"
#include "VekMoxDataToolbox.h"
#include "VekOsmSUHandler.h"
#include "VekRedrawRecorder.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"

namespace {

// The first feature of a list attribute of the part, null when the list is empty.
VekISpecObject_var FirstOf(VekBaseUnknown* part, const char* list) {
    VekListValVekISpecObject_var features;
    if (part == nullptr || FAILED(VekSpecAttrByName::GetFeatures(part, list, features)) || features.IsEmpty())
        return nullptr;
    // These lists count from 1, so this is the first entry; the IsEmpty test above keeps the index
    // valid.
    return features[1];
}

}  // namespace

VekTestPart::VekTestPart(const VekUnicodeString& name) {
    const HRESULT rc = VekPartStandIn::CreatePart(name, doc_, part_);
    // ADD_FAILURE marks the test failed but does not stop it, so the object still finishes
    // construction with doc_ or part_ possibly null. That is why later methods test both before
    // use.
    if (FAILED(rc) || !doc_ || !part_) ADD_FAILURE() << "the part stand-in made no part (" << std::hex << rc << ")";
    // Comes last, so that whatever making the part logged or recorded is not counted by the test.
    ClearRecords();
}

VekTestPart::~VekTestPart() {
    // The feature is let go before its document closes, so this object holds no reference into the
    // document during Close.
    part_ = nullptr;
    if (doc_) doc_->Close();
    // What the closing told the recorders is no test's concern.
    ClearRecorders();
}

namespace {

VekIContainer* ContainerOf(VekDocument* doc, const char* name) {
    VekContainer* container = doc ? doc->FindContainer(name) : nullptr;
    return container ? static_cast<VekIContainer*>(container) : nullptr;
}

}  // namespace

VekIContainer* VekTestPart::PartContainer() const { return ContainerOf(doc_.get(), VekDocument::PartContainerType); }

VekIParmPublisher* VekTestPart::PartPublisher() const {
    VekILiteralsRoot_var literals(PartContainer());
    return literals ? literals->GetLiteralsPublisher().get() : nullptr;
}

VekISpecObject_var VekTestPart::Plane(const VekUnicodeString& name) const {
    VekListValVekISpecObject_var planes;
    if (!part_ || FAILED(VekSpecAttrByName::GetFeatures(part_.get(), "PlaneList", planes))) return nullptr;
    // Null entries are skipped and the name must match exactly; when two planes share a name, the
    // first in list order wins.
    for (const VekISpecObject_var& plane : planes)
        if (plane && plane->GetName() == name) return plane;
    return nullptr;
}

VekISpecObject_var VekTestPart::Body() const { return FirstOf(part_.get(), "Bodies"); }

VekISpecObject_var VekTestPart::Sketch() const { return FirstOf(part_.get(), "SketchList"); }

VekISpecObject_var VekTestPart::AddPlane(const VekUnicodeString& name, const VekMathPlane& plane) {
    VekISpecObject_var made;
    EXPECT_EQ(VekPartStandIn::AddPlane(part_.get(), plane, name, made), S_OK) << name.str();
    return made;
}

VekIContainer* VekTestPart::LayoutContainer() const {
    return ContainerOf(doc_.get(), VekMoxDataToolbox::ContainerType);
}

VekIContainer_var VekTestPart::MakeLayoutContainer() {
    VekIContainer_var container;
    (void)VekMoxDataToolbox::CreateContainer(part_.get(), VekOut<VekIContainer>(container));
    return container;
}

std::vector<std::string> VekTestPart::MemberTypes() const {
    std::vector<std::string> types;
    VekIContainer* container = LayoutContainer();
    VekListValVekBaseUnknown_var members;
    if (container == nullptr || FAILED(container->ListMembers("", members))) return types;
    // Members that are no features are left out, so an index in the result can differ from the
    // member's place in the container.
    for (const VekBaseUnknown_var& m : members)
        if (VekISpecObject_var spec(m); spec) types.push_back(spec->GetType().str());
    return types;
}

int VekTestPart::CountOfType(const char* lateType) const {
    int count = 0;
    // The comparison is by text and binds before the conditional: with types ViewMox,
    // SketchSupport, ViewMox, asking for "ViewMox" gives 2.
    for (const std::string& type : MemberTypes()) count += type == lateType ? 1 : 0;
    return count;
}

int VekTestPart::PartCountOfType(const char* lateType) const {
    VekListValVekBaseUnknown_var members;
    if (PartContainer() == nullptr || FAILED(PartContainer()->ListMembers("", members))) return 0;
    int count = 0;
    // Stricter than MemberTypes: a member that is a feature but answers true to IsNull is not
    // counted either.
    for (const VekBaseUnknown_var& m : members)
        if (VekISpecObject_var spec(m); spec && !spec->IsNull() && spec->GetType() == lateType) ++count;
    return count;
}

HRESULT VekTestPart::Open(const std::string& name) { return VekSpecObjServices::OpenTransaction(doc_.get(), name); }
HRESULT VekTestPart::Commit() { return VekSpecObjServices::CommitTransaction(doc_.get()); }
HRESULT VekTestPart::Abort() { return VekSpecObjServices::AbortTransaction(doc_.get()); }
HRESULT VekTestPart::Undo() { return VekSpecObjServices::Undo(doc_.get()); }
HRESULT VekTestPart::Redo() { return VekSpecObjServices::Redo(doc_.get()); }
int VekTestPart::UndoCount() const { return VekSpecObjServices::GetUndoCount(doc_.get()); }
int VekTestPart::RedoCount() const { return VekSpecObjServices::GetRedoCount(doc_.get()); }

const VekSpecCatalog* VekTestPart::LoadCatalog(const std::string& name, const std::string& text) {
    const VekSpecCatalog* catalog = VekSpecCatalog::LoadText(name, text);
    if (catalog == nullptr) ADD_FAILURE() << "test catalog " << name << ": " << VekSpecCatalog::LastError();
    return catalog;
}

VekISpecObject_var VekTestPart::Make(const char* startUp, const char* catalog, VekBaseUnknown* where,
                                     const VekUnicodeString& name) {
    VekOsmSUHandler handler(startUp, "", catalog);
    VekISpecObject_var made;
    // A refusal gives null without failing the test, unlike LoadCatalog and AddPlane, so a test
    // can also use this to check that a start-up is refused.
    if (FAILED(handler.Instanciate(made, where, name))) return nullptr;
    return made;
}

int VekTestPart::IntAttr(VekBaseUnknown* feature, const char* name, int fallback) {
    VekISpecAttrAccess_var access(feature);
    VekISpecAttrKey_var key = access ? VekISpecAttrKey_var::Adopt(access->GetAttrKey(name)) : nullptr;
    int value = fallback;
    // Only S_OK counts as a value; another success code such as S_FALSE also gives the fallback.
    // With the default of -1 a stored -1 looks the same as a missing value, so pass another
    // fallback where -1 can occur.
    if (!key || access->GetInteger(key.get(), value) != S_OK) return fallback;
    return value;
}

int VekTestPart::LogCount(const std::string& check, const std::string& message) {
    // Both texts are cut before counting, because the full text of a long message would not equal
    // the shortened record. A shorter text passes through substr unchanged.
    return VekAssertionLog::Instance().Count(check.substr(0, 32), Shown(message));
}

int VekTestPart::LogCountOfMessage(const std::string& message) {
    int count = 0;
    for (const VekLogRecord& r : VekAssertionLog::Instance().Records()) count += r.message == Shown(message) ? 1 : 0;
    return count;
}

std::size_t VekTestPart::LogSize() { return VekAssertionLog::Instance().Records().size(); }

void VekTestPart::ClearLog() { VekAssertionLog::Instance().Clear(); }

// A 50-character message becomes its first 40 characters, so two messages that differ only after
// the 40th are counted as one and the same.
std::string VekTestPart::Shown(const std::string& message) { return message.substr(0, 40); }

std::string VekTestPart::Name(VekBaseUnknown* object, const char* whenNone) {
    VekISpecObject_var spec(object);
    return spec ? std::string(spec->GetName().str()) : std::string(whenNone);
}

std::vector<std::string> VekTestPart::Redraws() { return VekRedrawRecorder::Instance().Names(); }

std::vector<VekBaseUnknown*> VekTestPart::RedrawnObjects() {
    std::vector<VekBaseUnknown*> objects;
    // An object that is gone adds a null instead of being skipped, so there is one entry for each
    // request, in order. The entries are implementation pointers: compare them with GetImpl() of
    // the expected object, not with an interface pointer.
    for (const VekRedrawRecorder::Request& r : VekRedrawRecorder::Instance().Requests())
        objects.push_back(r.object.Peek() ? r.object.Peek()->GetImpl() : nullptr);
    return objects;
}

std::vector<std::string> VekTestPart::Events(const std::string& source) {
    std::vector<std::string> events;
    // The blank is added even when the object name is empty, so such an entry ends in a space and
    // an expected string must too.
    for (const VekDraftingRecord& r : VekDraftingRecorder::Instance().Records())
        if (r.source == source) events.push_back(r.event + " " + r.objectName);
    return events;
}

// Leaves the failed-check log alone. The destructor uses this one, so failed checks can still be
// read after the part is gone.
void VekTestPart::ClearRecorders() {
    VekRedrawRecorder::Instance().Clear();
    VekDraftingRecorder::Instance().Clear();
}

void VekTestPart::ClearRecords() {
    ClearLog();
    ClearRecorders();
}
