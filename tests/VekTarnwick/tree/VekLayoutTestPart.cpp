#include "VekLayoutTestPart.h"

#include "VekDictionary.h"
#include "VekDraftingRecorder.h"
#include "VekFactoryAdapterToolbox.h"
#include "VekIDrwUpdateListener.h"
#include "VekIDrwUpdateObservable.h"
#include "VekILiteralsRoot.h"
#include "VekMoxDataToolbox.h"
#include "VekOsmSUHandler.h"
#include "VekPartStandIn.h"
#include "VekSpecCatalog.h"
#include "VekSpecObjectExt.h"

namespace layout_test {

namespace {

const char* const Catalog = R"(type LayoutTstRoot : LayoutMox
type LayoutTstSheet : DrwSheet
type LayoutTstPlainSheet : DrwSheet
startup LayoutTstRoot LayoutTstRoot
startup LayoutTstSheet LayoutTstSheet
startup LayoutTstPlainSheet LayoutTstPlainSheet
)";

// Update node of the test layouts: records the dependencies it is given.
class RootNode : public VekImplements<VekExtension, VekIDrwUpdateListener> {
    VEK_DECLARE_CLASS(RootNode)
public:
    void OnDrwUpdateEvent(VekBaseUnknown*, unsigned char) override {}
    HRESULT AddUpdateDependencies(const VekListValVekBaseUnknown_var& dependencies) override {
        for (const auto& d : dependencies) Dependencies().push_back(Name(GetOwner()) + " -> " + Name(d.get()));
        return S_OK;
    }
};
VEK_DEFINE_CLASS(RootNode, 4, VekExtension::MetaObject(), RootType, "LayoutTests")

// Update node of the test sheets: up to date, nothing to tell.
class SheetNode : public VekImplements<VekExtension, VekIDrwUpdateObservable> {
    VEK_DECLARE_CLASS(SheetNode)
public:
    bool IsUpToDate() override { return true; }
    HRESULT AddUpdateImpact(VekIDrwUpdateListener*) override { return S_OK; }
    HRESULT RemoveUpdateImpact(VekIDrwUpdateListener*) override { return S_OK; }
    HRESULT AddApplicativeUpdateListener(VekIDrwAppUpdateListener*) override { return S_OK; }
    HRESULT RemoveApplicativeUpdateListener(VekIDrwAppUpdateListener*) override { return S_OK; }
};
VEK_DEFINE_CLASS(SheetNode, 4, VekExtension::MetaObject(), NodeSheetType, "LayoutTests")

// Feature behaviour of the test sheets: records each update; a sheet whose name holds "changed" reports a change.
class SheetSpec : public VekSpecObjectExt {
    VEK_DECLARE_CLASS(SheetSpec)
public:
    HRESULT Update(VekISpecObject_var context) override {
        const std::string name = Name(GetOwner());
        SheetUpdates().push_back(name);
        const HRESULT rc = VekSpecObjectExt::Update(context);
        return name.find("changed") != std::string::npos ? S_FALSE : rc;
    }
};
VEK_DEFINE_CLASS(SheetSpec, 2, VekSpecObjectExt::MetaObject(), NodeSheetType, "LayoutTests")

bool Register() {
    static const bool done = [] {
        VekSpecCatalog::EnsureHostTypes();
        (void)VekSpecCatalog::Load("Pellwise.feat");
        (void)VekSpecCatalog::LoadText("LayoutTest.feat", Catalog);
        auto add = [](const VekMetaClass* cls, const VekMetaClass* itf, VekCreatorFn fn) {
            VekDictEntry e;
            e.classMeta = cls;
            e.interfaceMeta = itf;
            e.creator = fn;
            (void)VekDictionary::Instance().Add(e);
        };
        add(RootNode::MetaObject(), VekIDrwUpdateListener::MetaObject(), &VekCreateExtension<RootNode>);
        add(SheetNode::MetaObject(), VekIDrwUpdateObservable::MetaObject(), &VekCreateExtension<SheetNode>);
        add(SheetSpec::MetaObject(), VekISpecObject::MetaObject(), &VekCreateExtension<SheetSpec>);
        return true;
    }();
    return done;
}

}  // namespace

std::vector<std::string>& Dependencies() {
    static std::vector<std::string> all;
    return all;
}

std::vector<std::string>& SheetUpdates() {
    static std::vector<std::string> all;
    return all;
}

Part::Part() {
    Register();
    (void)VekPartStandIn::CreatePart("Part1", doc_, part_);
    Dependencies().clear();
    SheetUpdates().clear();
    VekAssertionLog::Instance().Clear();
    VekDraftingRecorder::Instance().Clear();
}

Part::~Part() {
    part_ = nullptr;
    if (doc_) doc_->Close();
}

VekContainer* Part::PartContainer() const {
    return doc_->FindContainer(VekDocument::PartContainerType);
}
VekContainer* Part::LayoutContainer() const {
    return doc_->FindContainer(VekMoxDataToolbox::ContainerType);
}

VekIContainer_var Part::MakeLayoutContainer() {
    VekIContainer* container = nullptr;
    (void)VekMoxDataToolbox::CreateContainer(part_.get(), &container);
    return VekIContainer_var::Adopt(container);
}

VekIDrawing_var Part::MakeRoot(const char* type, const char* name) {
    VekContainer* container = LayoutContainer();
    VekOsmSUHandler handler(type, "", type == std::string(RootType) ? "LayoutTest.feat" : "Pellwise.feat");
    VekISpecObject_var root;
    if (container == nullptr || FAILED(handler.Instanciate(root, static_cast<VekIContainer*>(container), name)))
        return nullptr;
    if (FAILED(VekFactoryAdapterToolbox::FinishDrawing(container, root.get(), nullptr))) return nullptr;
    return VekIDrawing_var(root);
}

VekISheet_var Part::MakeSheet(const char* type, const char* name) {
    VekOsmSUHandler handler(type, "", "LayoutTest.feat");
    VekISpecObject_var sheet;
    (void)handler.Instanciate(sheet, static_cast<VekIContainer*>(LayoutContainer()), name);
    return VekISheet_var(sheet);
}

VekIParmPublisher* Part::PartPublisher() const {
    VekILiteralsRoot_var literals(static_cast<VekIContainer*>(PartContainer()));
    return literals ? literals->GetLiteralsPublisher().get() : nullptr;
}

VekLayoutMoxExt* Ext(VekIDrawing* drawing) {
    return dynamic_cast<VekLayoutMoxExt*>(drawing);
}

std::vector<std::string> SheetNames(VekIDrawing* drawing) {
    std::vector<std::string> names;
    for (const auto& s : drawing->GetSheetList()) names.push_back(Name(s.get()));
    return names;
}

std::string CurrentName(VekIDrawing* drawing) {
    VekISheet_var current = drawing->GetCurrentSheet();
    return current ? Name(current.get()) : "";
}

std::string Name(VekBaseUnknown* object) {
    VekISpecObject_var spec(object);
    return spec ? spec->GetName().str() : "";
}

int LogCount(const std::string& check, const std::string& message) {
    return VekAssertionLog::Instance().Count(check, message);
}

std::vector<std::string> PageEvents() {
    std::vector<std::string> out;
    for (const auto& r : VekDraftingRecorder::Instance().Records())
        if (r.source == "PageManager") out.push_back(r.event + " " + r.objectName);
    return out;
}

}  // namespace layout_test
