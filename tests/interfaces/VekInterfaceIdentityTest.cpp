/*
 * Checks that the library's interfaces keep a stable identity and that handles can be cast between
 * them. A hand-written table is compared with what each class, the shared dictionary and the
 * exported identifiers answer. Three interfaces defined only here then show that the first
 * identity call, whichever it is, puts the meta-class into the dictionary. The dictionary lives as
 * long as the process, so those three must stay untouched until their own test runs. The last part
 * uses small local objects to show when a cast yields an interface and when it yields a null
 * handle.
 */
#include <gtest/gtest.h>

#include <string>

#include "VekAssert.h"
#include "VekBaseObject.h"
#include "VekDictionary.h"
#include "VekI3DPlaneDefinition.h"
#include "VekIDib3DBoxClippingPrivate.h"
#include "VekIDib3DClippingBoxObjectDescription.h"
#include "VekIDibBansenDisplayEditor.h"
#include "VekIDibBansenOwnerPriv.h"
#include "VekIDibBansenPriv.h"
#include "VekIDibBansenVisuPriv.h"
#include "VekIDibGridManager.h"
#include "VekIMox3DPlaneSupportUpdate.h"
#include "VekIMoxAlignedProfileView.h"
#include "VekIMoxAlignedSectionAssocManager.h"
#include "VekIMoxAlignedSectionCreationParameter.h"
#include "VekIMoxAlignedSectionUpdate.h"
#include "VekIMoxAuxiliaryProfileView.h"
#include "VekIMoxAuxiliarySectionAssocManager.h"
#include "VekIMoxAuxiliarySectionCreationParameter.h"
#include "VekIMoxAuxiliarySectionUpdate.h"
#include "VekIMoxAuxiliaryView.h"
#include "VekIMoxAuxiliaryViewManager.h"
#include "VekIMoxExternImportSync.h"
#include "VekIMoxImportInput.h"
#include "VekIMoxImportReplace.h"
#include "VekIMoxOffsetProfileView.h"
#include "VekIMoxOffsetSectionAssocManager.h"
#include "VekIMoxOffsetSectionCreationParameter.h"
#include "VekIMoxOffsetSectionUpdate.h"
#include "VekIMoxProfileOwner.h"
#include "VekIMoxSectionAssocParameter.h"
#include "VekIMoxSectionSubViewManager.h"
#include "VekIMoxSyncProfileView.h"
#include "VekIViewSet.h"
#include "VekIViewSetManager.h"
#include "VekIViewSetMox.h"
#include "VekIZandorImports.h"
#include "VekIZandorRemove.h"

// Identity of every interface of the library, written out by hand.
struct InterfaceCase {
    // Serves both as the trace label and as the expected answer of the class and of its
    // meta-class.
    const char* name;
    // Kept as text and parsed in the test, so that ClassId, the dictionary and the exported
    // constant are all measured against a value that comes from none of them.
    const char* iid;
    // Pointers to the static identity functions let one loop cover classes that share no common
    // static interface.
    const VekIID& (*classId)();
    const char* (*className)();
    const VekMetaClass* (*metaObject)();  // null where the meta-class is not offered
    // Held by address so that a null can stand for an absent identifier; the loop dereferences it
    // only after checking.
    const VekIID* exportedIid;            // null where the identifier is not offered
};

// Rows are filled by position, in the order of the fields above. Name and identifier are both
// plain strings, so swapping them would still compile and show up only when the test runs.
// VekIViewSet and VekIViewSetManager carry null in the last two places; their names and dictionary
// entries are checked like the others, and only the two optional comparisons are skipped.
const InterfaceCase kInterfaces[] = {
    {"VekI3DPlaneDefinition", "{597F7CA1-73C5-4E07-AAC7-BF66AC058B5A}", &VekI3DPlaneDefinition::ClassId,
     &VekI3DPlaneDefinition::ClassName, &VekI3DPlaneDefinition::MetaObject, &IID_VekI3DPlaneDefinition},
    {"VekIDib3DBoxClippingPrivate", "{EB06CFCF-EAA2-4F5E-8C76-A933E8ED1905}", &VekIDib3DBoxClippingPrivate::ClassId,
     &VekIDib3DBoxClippingPrivate::ClassName, &VekIDib3DBoxClippingPrivate::MetaObject,
     &IID_VekIDib3DBoxClippingPrivate},
    {"VekIDib3DClippingBoxObjectDescription", "{CD0494B4-32BE-4ADA-943B-36C740A08E4F}",
     &VekIDib3DClippingBoxObjectDescription::ClassId, &VekIDib3DClippingBoxObjectDescription::ClassName,
     &VekIDib3DClippingBoxObjectDescription::MetaObject, &IID_VekIDib3DClippingBoxObjectDescription},
    {"VekIDibBansenDisplayEditor", "{0391F819-726B-4C2B-AAB2-F025CEE5B07B}", &VekIDibBansenDisplayEditor::ClassId,
     &VekIDibBansenDisplayEditor::ClassName, &VekIDibBansenDisplayEditor::MetaObject, &IID_VekIDibBansenDisplayEditor},
    {"VekIDibBansenOwnerPriv", "{6F22F43F-86D9-4530-B161-EA74DE6F3319}", &VekIDibBansenOwnerPriv::ClassId,
     &VekIDibBansenOwnerPriv::ClassName, &VekIDibBansenOwnerPriv::MetaObject, &IID_VekIDibBansenOwnerPriv},
    {"VekIDibBansenPriv", "{61FF5FDB-1B53-4449-8C1F-404327BA017D}", &VekIDibBansenPriv::ClassId,
     &VekIDibBansenPriv::ClassName, &VekIDibBansenPriv::MetaObject, &IID_VekIDibBansenPriv},
    {"VekIDibBansenVisuPriv", "{87CF3B6F-4D6C-4B6F-B268-7F582570A6EA}", &VekIDibBansenVisuPriv::ClassId,
     &VekIDibBansenVisuPriv::ClassName, &VekIDibBansenVisuPriv::MetaObject, &IID_VekIDibBansenVisuPriv},
    {"VekIDibGridManager", "{B16ECC61-1CF6-4D40-99E1-6B66FE605711}", &VekIDibGridManager::ClassId,
     &VekIDibGridManager::ClassName, &VekIDibGridManager::MetaObject, &IID_VekIDibGridManager},
    {"VekIMox3DPlaneSupportUpdate", "{9CCCE876-A9B6-4744-B9F8-5AFED458EB95}", &VekIMox3DPlaneSupportUpdate::ClassId,
     &VekIMox3DPlaneSupportUpdate::ClassName, &VekIMox3DPlaneSupportUpdate::MetaObject,
     &IID_VekIMox3DPlaneSupportUpdate},
    {"VekIMoxAlignedProfileView", "{57447E89-85D4-4D95-AE71-C1F870658C01}", &VekIMoxAlignedProfileView::ClassId,
     &VekIMoxAlignedProfileView::ClassName, &VekIMoxAlignedProfileView::MetaObject, &IID_VekIMoxAlignedProfileView},
    {"VekIMoxAlignedSectionAssocManager", "{207A7903-0489-40C7-AD2E-C93ACC4D90A7}",
     &VekIMoxAlignedSectionAssocManager::ClassId, &VekIMoxAlignedSectionAssocManager::ClassName,
     &VekIMoxAlignedSectionAssocManager::MetaObject, &IID_VekIMoxAlignedSectionAssocManager},
    {"VekIMoxAlignedSectionCreationParameter", "{1E05BC3D-C5A1-4A89-B4B4-F55DBEBC2537}",
     &VekIMoxAlignedSectionCreationParameter::ClassId, &VekIMoxAlignedSectionCreationParameter::ClassName,
     &VekIMoxAlignedSectionCreationParameter::MetaObject, &IID_VekIMoxAlignedSectionCreationParameter},
    {"VekIMoxAlignedSectionUpdate", "{4AEC9312-AB45-4C2F-9476-AC7E8FE40FA8}", &VekIMoxAlignedSectionUpdate::ClassId,
     &VekIMoxAlignedSectionUpdate::ClassName, &VekIMoxAlignedSectionUpdate::MetaObject,
     &IID_VekIMoxAlignedSectionUpdate},
    {"VekIMoxAuxiliaryProfileView", "{044EF09F-54DA-4DA4-A9D5-6180B987793C}", &VekIMoxAuxiliaryProfileView::ClassId,
     &VekIMoxAuxiliaryProfileView::ClassName, &VekIMoxAuxiliaryProfileView::MetaObject,
     &IID_VekIMoxAuxiliaryProfileView},
    {"VekIMoxAuxiliarySectionAssocManager", "{E2CBEFB3-0CB7-4E31-973D-365C8AD39F8C}",
     &VekIMoxAuxiliarySectionAssocManager::ClassId, &VekIMoxAuxiliarySectionAssocManager::ClassName,
     &VekIMoxAuxiliarySectionAssocManager::MetaObject, &IID_VekIMoxAuxiliarySectionAssocManager},
    {"VekIMoxAuxiliarySectionCreationParameter", "{20757FB0-5BF3-437A-90F1-B88F03B5EB90}",
     &VekIMoxAuxiliarySectionCreationParameter::ClassId, &VekIMoxAuxiliarySectionCreationParameter::ClassName,
     &VekIMoxAuxiliarySectionCreationParameter::MetaObject, &IID_VekIMoxAuxiliarySectionCreationParameter},
    {"VekIMoxAuxiliarySectionUpdate", "{939DA2F1-B6A2-45EA-A955-7C75201FF959}", &VekIMoxAuxiliarySectionUpdate::ClassId,
     &VekIMoxAuxiliarySectionUpdate::ClassName, &VekIMoxAuxiliarySectionUpdate::MetaObject,
     &IID_VekIMoxAuxiliarySectionUpdate},
    {"VekIMoxAuxiliaryView", "{FF9CB185-7289-4BD6-AF09-7B89AC4C8577}", &VekIMoxAuxiliaryView::ClassId,
     &VekIMoxAuxiliaryView::ClassName, &VekIMoxAuxiliaryView::MetaObject, &IID_VekIMoxAuxiliaryView},
    {"VekIMoxAuxiliaryViewManager", "{91479990-A661-47F5-ABE6-EE5B451A03C4}", &VekIMoxAuxiliaryViewManager::ClassId,
     &VekIMoxAuxiliaryViewManager::ClassName, &VekIMoxAuxiliaryViewManager::MetaObject,
     &IID_VekIMoxAuxiliaryViewManager},
    {"VekIMoxExternImportSync", "{6C8D9A30-C439-4799-A3FB-F5ED24243459}", &VekIMoxExternImportSync::ClassId,
     &VekIMoxExternImportSync::ClassName, &VekIMoxExternImportSync::MetaObject, &IID_VekIMoxExternImportSync},
    {"VekIMoxImportInput", "{8D90E5A8-4671-4661-B819-09C1C7B1C1CA}", &VekIMoxImportInput::ClassId,
     &VekIMoxImportInput::ClassName, &VekIMoxImportInput::MetaObject, &IID_VekIMoxImportInput},
    {"VekIMoxImportReplace", "{839C7EB0-4DA0-4707-9BFB-61897165F1C9}", &VekIMoxImportReplace::ClassId,
     &VekIMoxImportReplace::ClassName, &VekIMoxImportReplace::MetaObject, &IID_VekIMoxImportReplace},
    {"VekIMoxOffsetProfileView", "{7F51FE10-81C6-493D-9B78-66199D3C0370}", &VekIMoxOffsetProfileView::ClassId,
     &VekIMoxOffsetProfileView::ClassName, &VekIMoxOffsetProfileView::MetaObject, &IID_VekIMoxOffsetProfileView},
    {"VekIMoxOffsetSectionAssocManager", "{909B547F-8243-4FDC-BCF8-BE20CB266055}",
     &VekIMoxOffsetSectionAssocManager::ClassId, &VekIMoxOffsetSectionAssocManager::ClassName,
     &VekIMoxOffsetSectionAssocManager::MetaObject, &IID_VekIMoxOffsetSectionAssocManager},
    {"VekIMoxOffsetSectionCreationParameter", "{EBD3E19C-4D0E-45F6-AC28-5CECC20F77D2}",
     &VekIMoxOffsetSectionCreationParameter::ClassId, &VekIMoxOffsetSectionCreationParameter::ClassName,
     &VekIMoxOffsetSectionCreationParameter::MetaObject, &IID_VekIMoxOffsetSectionCreationParameter},
    {"VekIMoxOffsetSectionUpdate", "{3D870804-69AE-4A55-AA94-FCCB1FB21B23}", &VekIMoxOffsetSectionUpdate::ClassId,
     &VekIMoxOffsetSectionUpdate::ClassName, &VekIMoxOffsetSectionUpdate::MetaObject, &IID_VekIMoxOffsetSectionUpdate},
    {"VekIMoxProfileOwner", "{B5E977B9-1314-44DF-A318-C3D38E2188BA}", &VekIMoxProfileOwner::ClassId,
     &VekIMoxProfileOwner::ClassName, &VekIMoxProfileOwner::MetaObject, &IID_VekIMoxProfileOwner},
    {"VekIMoxSectionAssocParameter", "{02D11467-5BD2-48F0-9224-7E77BD3BC227}", &VekIMoxSectionAssocParameter::ClassId,
     &VekIMoxSectionAssocParameter::ClassName, &VekIMoxSectionAssocParameter::MetaObject,
     &IID_VekIMoxSectionAssocParameter},
    {"VekIMoxSectionSubViewManager", "{9EBE9841-BF29-4442-87FA-CF9121635A49}", &VekIMoxSectionSubViewManager::ClassId,
     &VekIMoxSectionSubViewManager::ClassName, &VekIMoxSectionSubViewManager::MetaObject,
     &IID_VekIMoxSectionSubViewManager},
    {"VekIMoxSyncProfileView", "{CD322F9B-D6F8-456F-8EC0-9C6A7AAFD323}", &VekIMoxSyncProfileView::ClassId,
     &VekIMoxSyncProfileView::ClassName, &VekIMoxSyncProfileView::MetaObject, &IID_VekIMoxSyncProfileView},
    {"VekIViewSet", "{7007AE8C-9E20-4ADE-AE61-51F451783D9D}", &VekIViewSet::ClassId, &VekIViewSet::ClassName, nullptr,
     nullptr},
    {"VekIViewSetManager", "{B22A3FC7-99E1-4F97-AD51-26BBEC21C936}", &VekIViewSetManager::ClassId,
     &VekIViewSetManager::ClassName, nullptr, nullptr},
    {"VekIViewSetMox", "{519B96C5-4018-4274-BF4B-665697021347}", &VekIViewSetMox::ClassId, &VekIViewSetMox::ClassName,
     &VekIViewSetMox::MetaObject, &IID_VekIViewSetMox},
    {"VekIZandorImports", "{769D37E8-0984-4673-A170-876AAC1C4648}", &VekIZandorImports::ClassId,
     &VekIZandorImports::ClassName, &VekIZandorImports::MetaObject, &IID_VekIZandorImports},
    {"VekIZandorRemove", "{8D4BF020-44D1-419E-AAEA-FE1CEF22629C}", &VekIZandorRemove::ClassId,
     &VekIZandorRemove::ClassName, &VekIZandorRemove::MetaObject, &IID_VekIZandorRemove},
};

// Walks the table and asks for the same identity by several routes: the class functions, the
// dictionary entry and, where offered, the exported constant. A row passes only if all of them
// agree.
TEST(VekLayoutInterfaceIdentity, EachInterfaceAnswersItsIdentifierNameAndOneMetaClass) {
    for (const InterfaceCase& c : kInterfaces) {
        // Adds the interface name to any failure message, since the line number alone would be the
        // same for each row.
        SCOPED_TRACE(c.name);
        const VekIID iid = *VekIID::TryParse(c.iid);
        // This call has to stay ahead of the dictionary lookup: a meta-class may not be entered
        // until some identity function has been called, as the fresh interfaces below show.
        EXPECT_EQ(c.classId(), iid);
        // Compares the characters; a plain comparison of two const char pointers would compare
        // addresses.
        EXPECT_STREQ(c.className(), c.name);
        const VekMetaClass* meta = VekDictionary::Instance().FindInterface(iid);
        // The pointer is dereferenced right after this, so a missing entry must stop the test.
        // That also ends the loop, leaving later rows unchecked in that run.
        ASSERT_NE(meta, nullptr);
        EXPECT_EQ(meta->Name(), c.name);
        EXPECT_EQ(meta->Kind(), VekMetaClass::KindInterface);
        // Pointers are compared, which requires the base to be the one meta-class object of
        // VekBaseUnknown. An interface derived from another library interface would fail here.
        EXPECT_EQ(meta->Base(), VekBaseUnknown::MetaObject());
        EXPECT_EQ(meta->FWName(), "Tarnwick");
        if (c.metaObject != nullptr) {
            EXPECT_EQ(c.metaObject(), meta);
            // Two calls must give the same address, so a MetaObject that built a new object on
            // each call would be caught.
            EXPECT_EQ(c.metaObject(), c.metaObject());
        }
        if (c.exportedIid != nullptr) {
            // Guards against the exported constant drifting away from the identifier that the
            // class and the dictionary use.
            EXPECT_EQ(*c.exportedIid, iid);
        }
    }
}

// Interfaces defined the library's way that nothing has asked for yet: whichever identity function is called
// first builds the meta-class and enters it in the dictionary.
inline constexpr VekIID IID_VekITestFreshA = VekIID::Parse("{5E1F0C11-0000-4000-8000-0000000000A1}");
// Each fresh interface needs an identifier of its own, because the dictionary is searched by
// identifier. The three differ only in their last group, ending in A1, B2 and C3.
inline constexpr VekIID IID_VekITestFreshB = VekIID::Parse("{5E1F0C11-0000-4000-8000-0000000000B2}");
inline constexpr VekIID IID_VekITestFreshC = VekIID::Parse("{5E1F0C11-0000-4000-8000-0000000000C3}");
// The fresh classes declare no methods beyond their identity. Three are needed because an
// interface can be asked for the first time only once in a process, and there are three identity
// functions to try as the first.
class VekITestFreshA : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekITestFreshA)
};
class VekITestFreshB : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekITestFreshB)
};
class VekITestFreshC : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekITestFreshC)
};
// Defining an interface must not enter it in the dictionary by itself; the test below relies on
// finding nothing until an identity function is called.
VEK_DEFINE_LAYOUT_INTERFACE(VekITestFreshA, VekTarnwickFramework)
VEK_DEFINE_LAYOUT_INTERFACE(VekITestFreshB, VekTarnwickFramework)
VEK_DEFINE_LAYOUT_INTERFACE(VekITestFreshC, VekTarnwickFramework)

TEST(VekLayoutInterfaceIdentity, FirstIdentityCallBuildsAndEntersTheMetaClass) {
    // One row pairs a fresh interface with the function that is to be called on it first.
    struct Case {
        const char* name;
        VekIID iid;
        // ClassId, ClassName and MetaObject return different types, so the call is wrapped in a
        // function that returns nothing and fits one pointer type.
        void (*firstCall)();
        const VekMetaClass* (*metaObject)();
    };
    // A starts with ClassId, B with ClassName and C with MetaObject. The lambdas capture nothing,
    // which is what allows them to convert to plain function pointers.
    const Case cases[] = {
        {"VekITestFreshA", IID_VekITestFreshA, [] { (void)VekITestFreshA::ClassId(); }, &VekITestFreshA::MetaObject},
        {"VekITestFreshB", IID_VekITestFreshB, [] { (void)VekITestFreshB::ClassName(); }, &VekITestFreshB::MetaObject},
        {"VekITestFreshC", IID_VekITestFreshC, [] { (void)VekITestFreshC::MetaObject(); }, &VekITestFreshC::MetaObject},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Holds only while nothing earlier in the process has asked for this identity, so no other
        // test may use the three fresh classes. Without this check the lookup after the call would
        // prove nothing.
        ASSERT_EQ(VekDictionary::Instance().FindInterface(c.iid), nullptr);
        c.firstCall();
        const VekMetaClass* meta = VekDictionary::Instance().FindInterface(c.iid);
        ASSERT_NE(meta, nullptr);
        // MetaObject is called only after the lookup has succeeded; called earlier, it could
        // itself have entered the meta-class and hidden a first call that did not. Equal addresses
        // show that it returns the entered object and does not build another.
        EXPECT_EQ(meta, c.metaObject());
        EXPECT_EQ(meta->Name(), c.name);
        EXPECT_EQ(meta->Iid(), c.iid);
        EXPECT_EQ(meta->FWName(), "Tarnwick");
    }
}

// Handles cast by query: null when the object does not answer, the interface when it does.
class TestViewSetManager : public VekImplements<VekBaseObject, VekIViewSetManager, VekIZandorRemove> {
public:
    // The cast test creates this object but calls none of the methods that follow. They are here
    // so that the class can be instantiated, and the creating and fetching ones report E_NOTIMPL.
    HRESULT CreateViewSet(const VekIID&, void**) override { return E_NOTIMPL; }
    HRESULT CreateViewSetForView(VekBaseUnknown*, const VekIID&, void**) override { return E_NOTIMPL; }
    HRESULT GetViewSetOfView(VekBaseUnknown*, const VekIID&, void**) override { return E_NOTIMPL; }
    HRESULT GetViewSets(VekListValVekISpecObject_var&) override { return S_OK; }
    HRESULT SetBeingRemoved(int) override { return S_OK; }
    // Not reached by the cast test, whose only IsBeingRemoved call goes through a null handle and
    // throws.
    int IsBeingRemoved() override { return 1; }

protected:
    // A protected destructor keeps outside code from putting the object on the stack or deleting
    // it directly, so its lifetime stays with the handles that refer to it.
    ~TestViewSetManager() override = default;
};

// Implements neither of the two interfaces the test asks for, which makes it the object whose
// casts must fail.
class TestPlain : public VekBaseObject {
protected:
    ~TestPlain() override = default;
};

// Casts one object between two interfaces it implements, then tries the same two casts on an
// object that implements neither.
TEST(VekLayoutInterfaceHandle, CastByIdentifierFromAnyInterface) {
    // Adopt hands the new object to the handle, so the test never deletes it.
    VekIZandorRemove_var remove = VekIZandorRemove_var::Adopt(new TestViewSetManager());
    VekBaseUnknown_var object;
    // Asking for VekBaseUnknown gives a reference point for the object's identity, against which
    // the cast handle is compared below. Receive supplies the slot that QueryInterface writes to.
    ASSERT_EQ(remove->QueryInterface(IID_VekBaseUnknown, reinterpret_cast<void**>(object.Receive())), S_OK);
    // From one library interface to another, including one whose identifier the library keeps to itself.
    VekIViewSetManager_var manager(remove);
    // Must hold before the comparison below, which would say nothing useful about a null handle.
    ASSERT_TRUE(manager);
    // Compares objects and not raw pointers, because with several interfaces on one object the
    // pointers to each may have different addresses.
    EXPECT_TRUE(VekIsEqual(manager.get(), object.get()));

    VekBaseUnknown_var plain = VekBaseUnknown_var::Adopt(new TestPlain());
    // A cast that the object does not answer gives a null handle and does not throw; the error
    // comes only when the handle is used.
    VekIViewSetManager_var none(plain);
    EXPECT_FALSE(none);
    VekIZandorRemove_var noRemove(plain);
    EXPECT_FALSE(noRemove);
    // Calling through a null handle must raise VekNullHandleError before any method is entered, so
    // callers should test a cast handle first.
    EXPECT_THROW(noRemove->IsBeingRemoved(), VekNullHandleError);
}
