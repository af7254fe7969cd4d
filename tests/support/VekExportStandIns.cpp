/*
 * Runs the export of views against a mediator kept in memory and records which views took part.
 * Mediator creates an add-in object whose lookup type is the one TstExportMediator extends, so
 * asking that object for VekIMoxPDFMediator leads to the extension and its status table.
 * SetExportStatus and DropExportTable get back to the same extension from the interface pointer.
 * TstViewExportData works apart from the table: it adds the view's name to the shared list and
 * then runs its base step.
 */
#include "VekExportStandIns.h"

#include <memory>
#include <unordered_map>

#include "VekAssert.h"
#include "VekBaseObject.h"
#include "VekClass.h"
#include "VekDictionary.h"
#include "VekExtension.h"
#include "VekFromUnknown.h"
#include "VekISpecObject.h"
#include "VekMoxPDFViewExportDataAdapter.h"
#include "VekRegistrationRow.h"
#include "VekSharedNames.h"

namespace {

constexpr const char* AddinType = "VekSarnPartMigr_Zandor";
inline constexpr VekIID CLSID_TstExportMediator = VekIID::Parse("{EA7BD006-2C2C-426A-912D-2B7A12485D87}");

// The add-in object the export framework would create.
class TstExportAddin : public VekBaseObject {
public:
    TstExportAddin() : type_(VekDeclareLateType(AddinType)) {}
    const VekMetaClass* GetLookupType() const override { return type_; }

protected:
    // Not public, so the object cannot be put on the stack or deleted by outside code; it has to
    // be made with new and held by a handle.
    ~TstExportAddin() override = default;

private:
    const VekMetaClass* type_;
};

class TstExportMediator : public VekImplements<VekExtension, VekIMoxPDFMediator> {
    VEK_DECLARE_CLASS(TstExportMediator)
    VEK_DECLARE_FROM_UNKNOWN(TstExportMediator)
public:
    // No link table: links are not solved by anything the layout tests run.
    HRESULT GetLinksStatus(VekBaseUnknown*, VekMoxStatus&) override {
        VEK_ASSERT_POINTER("");
        return E_UNEXPECTED;
    }
    HRESULT GetExportStatus(VekBaseUnknown* object, VekMoxStatus& status) override {
        // Has to stay above the assignment of NotPart, which would otherwise overwrite the
        // caller's status on a failed call.
        VEK_ENSURE_POINTER(table_ && object, E_UNEXPECTED);
        status = VekMoxStatusValue::NotPart;
        auto it = table_->find(object->GetImpl());
        if (it == table_->end()) return S_OK;
        const int stored = it->second.second;
        VEK_ENSURE(stored >= 1 && stored <= 3, "impossible status", S_OK);
        status = stored - 1;
        return S_OK;
    }

    // Takes the number unchecked, since the range is tested on reading. A second call for the same
    // object replaces its entry.
    void Store(VekBaseUnknown* object, int stored) {
        if (!table_) table_ = std::make_unique<Table>();
        (*table_)[object->GetImpl()] = {VekBaseUnknown_var(object->GetImpl()), stored};
    }
    // Also releases the objects the entries held. A missing table is not the same as an empty one:
    // it makes GetExportStatus fail, where an empty table would answer S_OK with NotPart.
    void Drop() { table_.reset(); }

private:
    // Keyed by implementation, so any interface of an object finds its entry; the entry keeps the object alive.
    using Table = std::unordered_map<VekBaseUnknown*, std::pair<VekBaseUnknown_var, int>>;
    std::unique_ptr<Table> table_;
};
VEK_DEFINE_CLASS(TstExportMediator, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), AddinType, "VekTest")
VEK_DEFINE_FROM_UNKNOWN(TstExportMediator, VekImplements, VekIMoxPDFMediator)

class TstViewExportData : public VekMoxPDFViewExportDataAdapter {
    VEK_DECLARE_CLASS(TstViewExportData)
public:
    HRESULT ExportObjectData(VekBaseUnknown_Associations& associations,
                             const VekIMoxPDFMediator_var& mediator) override {
        VekISpecObject_var spec(GetOwner());
        export_standin::ExportedViews().push_back(spec ? spec->GetDisplayName().ConvertToChar() : "<none>");
        return VekMoxPDFViewExportDataAdapter::ExportObjectData(associations, mediator);
    }
};
VEK_DEFINE_CLASS(TstViewExportData, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), VekTypeName::ViewMox,
                 "VekTest")

}  // namespace

namespace export_standin {

void Register() {
    static const bool done = [] {
        VekDictionary::Instance().AddRows({
            VEK_ROW_DIRECT(TstExportMediator, VekIMoxPDFMediator),
            VEK_ROW_DIRECT(TstViewExportData, VekIMoxPDFExportData),
        });
        return true;
    }();
    (void)done;
}

VekIMoxPDFMediator_var Mediator() {
    // Needed before the conversion below, which finds the mediator through the dictionary row.
    Register();
    VekBaseUnknown_var addin = VekBaseUnknown_var::Adopt(new TstExportAddin());
    return VekIMoxPDFMediator_var(addin);
}

HRESULT SetExportStatus(VekIMoxPDFMediator* mediator, VekBaseUnknown* object, int stored) {
    TstExportMediator* m = TstExportMediator::FromUnknown(mediator);
    if (m == nullptr || object == nullptr) return E_INVALIDARG;
    m->Store(object, stored);
    return S_OK;
}

HRESULT DropExportTable(VekIMoxPDFMediator* mediator) {
    TstExportMediator* m = TstExportMediator::FromUnknown(mediator);
    if (m == nullptr) return E_INVALIDARG;
    m->Drop();
    return S_OK;
}

// One list for the whole process, so names from an earlier test stay until they are cleared. The
// reference lets the caller clear the list itself.
std::vector<std::string>& ExportedViews() {
    static std::vector<std::string> exported;
    return exported;
}

}  // namespace export_standin
