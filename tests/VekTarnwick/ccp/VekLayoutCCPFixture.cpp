#include "VekLayoutCCPFixture.h"

#include <gtest/gtest.h>

#include "VekCCPEngine.h"
#include "VekCCPStandIns.h"
#include "VekContainer.h"
#include "VekIContainer.h"
#include "VekIViewSet.h"
#include "VekIViewSetManager.h"
#include "VekSharedNames.h"
#include "VekSheetMoxCreationToolbox.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"

VekLayoutCCPFixture::VekLayoutCCPFixture() {
    ccp_standin::Register();
    EXPECT_EQ(Open("setup"), S_OK);
    EXPECT_EQ(VekSheetMoxCreationToolbox::CreateSheetMox(Layout().get(), "A3", IID_VekISheet,
                                                         VekOut<VekBaseUnknown>(secondSheet_)),
              S_OK);
    VekIViewSetManager_var manager(FirstSheet());
    VekIViewSet_var set;
    EXPECT_EQ(manager->CreateViewSet(VekIViewSet::ClassId(), VekOut(set)), S_OK);
    EXPECT_EQ(set->AddPrimaryView(IID_VekIView, VekOut(p_)), S_OK);
    EXPECT_EQ(set->AddRelatedView(p_.get(), 0, IID_VekIView, VekOut(r_)), S_OK);
    setA_ = VekISpecObject_var(set);
    EXPECT_EQ(Commit(), S_OK);
    EXPECT_TRUE(secondSheet_ && setA_ && p_ && r_);
    ClearRecords();
}

VekLayoutCCPFixture::~VekLayoutCCPFixture() {
    pasted_.RemoveAll();
    clipboard_ = nullptr;
}

VekICutAndPastable_var VekLayoutCCPFixture::Container() const { return VekICutAndPastable_var(LayoutContainer()); }

VekListValVekBaseUnknown_var VekLayoutCCPFixture::List(std::initializer_list<VekBaseUnknown*> items) {
    VekListValVekBaseUnknown_var list;
    for (VekBaseUnknown* i : items) list.Append(VekBaseUnknown_var(i));
    return list;
}

HRESULT VekLayoutCCPFixture::Copy(std::initializer_list<VekBaseUnknown*> objects) {
    return VekCCPEngine::Copy(List(objects), clipboard_);
}

HRESULT VekLayoutCCPFixture::Cut(std::initializer_list<VekBaseUnknown*> objects) {
    EXPECT_EQ(Open("cut"), S_OK);
    const HRESULT rc = VekCCPEngine::Cut(List(objects), clipboard_);
    EXPECT_EQ(Commit(), S_OK);
    return rc;
}

HRESULT VekLayoutCCPFixture::Delete(std::initializer_list<VekBaseUnknown*> objects) {
    EXPECT_EQ(Open("delete"), S_OK);
    const HRESULT rc = VekCCPEngine::Delete(List(objects));
    EXPECT_EQ(Commit(), S_OK);
    return rc;
}

HRESULT VekLayoutCCPFixture::PasteOn(std::initializer_list<VekBaseUnknown*> targets) {
    VekListValVekBaseUnknown_var list = List(targets);
    VekBaseUnknown* into = list.Size() > 0 ? list[1].get() : nullptr;
    VekISpecObject_var spec(into);
    VekDocument* doc = spec ? VekContainer::FromUnknown(spec->GetFeatContainer().get())->GetDocument() : Doc();
    EXPECT_EQ(VekSpecObjServices::OpenTransaction(doc, "paste"), S_OK);
    const HRESULT rc = VekCCPEngine::Paste(clipboard_.get(), list, pasted_);
    EXPECT_EQ(VekSpecObjServices::CommitTransaction(doc), S_OK);
    return rc;
}

VekListValVekBaseUnknown_var VekLayoutCCPFixture::ClipboardContent() const {
    VekListValVekBaseUnknown_var members;
    if (VekContainer* c = VekCCPEngine::ClipboardContainer(clipboard_.get())) (void)c->ListMembers("", members);
    return members;
}

std::vector<std::string> VekLayoutCCPFixture::ClipboardTypes() const {
    std::vector<std::string> types;
    for (const VekBaseUnknown_var& m : ClipboardContent()) {
        VekISpecObject_var spec(m);
        types.push_back(spec ? spec->GetType().ConvertToChar() : "?");
    }
    return types;
}

VekListValVekBaseUnknown_var VekLayoutCCPFixture::SetsOf(VekBaseUnknown* sheet) {
    return VekSpecAttrByName::GetList(sheet, VekAttrName::ViewSetsList);
}

VekListValVekBaseUnknown_var VekLayoutCCPFixture::ViewsOf(VekBaseUnknown* set) {
    return VekSpecAttrByName::GetList(set, VekAttrName::ViewsInSet);
}

std::vector<VekBaseUnknown_var> VekLayoutCCPFixture::PastedOfType(const char* lateType) const {
    std::vector<VekBaseUnknown_var> found;
    for (const VekBaseUnknown_var& p : pasted_) {
        VekISpecObject_var spec(p);
        if (spec && spec->GetType() == lateType) found.push_back(p);
    }
    return found;
}
