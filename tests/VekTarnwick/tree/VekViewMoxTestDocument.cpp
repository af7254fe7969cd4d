#include "VekViewMoxTestDocument.h"

#include "VekAssert.h"
#include "VekISpecAttrAccess.h"
#include "VekKeySetPellwise.h"
#include "VekMoxDataToolbox.h"
#include "VekOsmSUHandler.h"
#include "VekSpecCatalog.h"
#include "VekViewMoxBasicCreationToolbox.h"

namespace view_test {

namespace {

const char* const Catalog = R"(type ViewTstSheet : DrwSheet
startup ViewTstSheet ViewTstSheet
)";

void Register() {
    static const bool done = [] {
        VekSpecCatalog::EnsureHostTypes();
        (void)VekSpecCatalog::LoadText("ViewTest.feat", Catalog);
        return true;
    }();
    (void)done;
}

}  // namespace

Document::Document() {
    Register();
    doc_ = VekDocument::Create("Part");
    VekOsmSUHandler partHandler("MechanicalPart", "", "VekHost.feat");
    (void)partHandler.Instanciate(
        part_, static_cast<VekIContainer*>(doc_->FindContainer(VekDocument::PartContainerType)), "Part1");
    VekIContainer* container = nullptr;
    (void)VekMoxDataToolbox::CreateContainer(part_.get(), &container);
    container_ = VekIContainer_var::Adopt(container);
    VekOsmSUHandler sheetHandler(SheetType, "", "ViewTest.feat");
    (void)sheetHandler.Instanciate(sheet_, container_.get(), "Sheet1");
    VekAssertionLog::Instance().Clear();
}

Document::~Document() {
    sheet_ = nullptr;
    container_ = nullptr;
    part_ = nullptr;
    if (doc_) doc_->Close();
}

VekIView_var Document::MakeView() {
    void* raw = nullptr;
    if (FAILED(VekViewMoxBasicCreationToolbox::CreateView(container_.get(), IID_VekIView, &raw))) return nullptr;
    return VekIView_var::Adopt(static_cast<VekIView*>(raw));
}

VekIView_var Document::PlaceView(int viewType, double x, double y) {
    void* raw = nullptr;
    if (FAILED(VekViewMoxBasicCreationToolbox::CreateViewInSheet(sheet_.get(), viewType, x, y, IID_VekIView, &raw)))
        return nullptr;
    return VekIView_var::Adopt(static_cast<VekIView*>(raw));
}

std::vector<std::string> Document::MemberTypes() const {
    std::vector<std::string> types;
    VekListValVekBaseUnknown_var members;
    (void)container_->ListMembers("", members);
    for (const auto& m : members)
        if (VekISpecObject_var spec(m); spec) types.push_back(spec->GetType().str());
    return types;
}

int Document::CountOfType(const char* lateType) const {
    int count = 0;
    for (const auto& t : MemberTypes()) count += t == lateType ? 1 : 0;
    return count;
}

VekIDftViewMakeUp_var MakeUpOf(VekIView* view) {
    VekISpecObject_var spec(view);
    if (!spec) return nullptr;
    VekListValVekBaseUnknown_var members;
    (void)spec->GetFeatContainer()->ListMembers("VekIDftViewMakeUp", members);
    for (const auto& m : members) {
        VekIDftViewMakeUp_var makeUp(m);
        VekBaseUnknown_var placed;
        if (makeUp && makeUp->GetView(placed) == S_OK && VekIsEqual(placed.get(), view)) return makeUp;
    }
    return nullptr;
}

int IntAttr(VekBaseUnknown* feature, const char* name, int fallback) {
    VekISpecAttrAccess_var access(feature);
    VekISpecAttrKey_var key = access ? VekISpecAttrKey_var::Adopt(access->GetAttrKey(name)) : nullptr;
    int value = fallback;
    if (!key || access->GetInteger(key.get(), value) != S_OK) return fallback;
    return value;
}

int LogCount(const std::string& check, const std::string& message) {
    return VekAssertionLog::Instance().Count(check, Shown(message));
}

std::string Shown(const std::string& message) { return message.substr(0, 40); }

}  // namespace view_test
