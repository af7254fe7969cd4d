#include <dlfcn.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "../VekExpectedRegistrations.h"
#include "VekEnvironment.h"
#include "VekTestHost.h"

// This program does not link the layout library: it sees the load itself.

TEST(VekLibraryLoad, RegistersEveryRowAtLoadAndNothingBefore) {
    ASSERT_FALSE(VekTestHost::LayoutLibrary().IsLoaded());
    EXPECT_TRUE(VekListLibraryInterfaces().empty());
    EXPECT_TRUE(VekListLibraryEntries().empty());
    // Not read yet: the override is taken, and the load must read it.
    ASSERT_EQ(VekEnvironment::Override("OLD_VIEWMOX_CREATION", true), S_OK);
    const auto logged = VekTestHost::Log().Records().size();

    ASSERT_EQ(VekTestHost::LoadLayoutLibrary(), S_OK) << VekTestHost::LayoutLibrary().LastError();

    EXPECT_EQ(VekListLibraryInterfaces(), VekExpectedInterfaceLines());
    EXPECT_EQ(VekListLibraryEntries(), VekExpectedEntryLines());
    EXPECT_EQ(VekTestHost::Log().Records().size(), logged) << "the load logged a failed check";
    EXPECT_EQ(VekEnvironment::Override("OLD_VIEWMOX_CREATION", false), E_ACCESSDENIED) << "not read at load";
    auto oldCreation = reinterpret_cast<bool (*)()>(
        VekTestHost::LayoutLibrary().FindSymbol("_ZN13VekLayoutLoad18OldViewMoxCreationEv"));
    ASSERT_NE(oldCreation, nullptr);
    EXPECT_TRUE(oldCreation());
}

TEST(VekLibraryLoad, LoadingAgainRegistersNothingTwice) {
    ASSERT_EQ(VekTestHost::LoadLayoutLibrary(), S_OK);
    const auto entries = VekDictionary::Instance().Entries().size();
    const auto interfaces = VekDictionary::Instance().Interfaces().size();
    VekLibraryLoader second;
    EXPECT_EQ(second.Load(VekTestHost::LayoutLibraryPath()), S_OK);
    EXPECT_EQ(second.Load(VekTestHost::LayoutLibraryPath()), S_FALSE);
    EXPECT_EQ(VekDictionary::Instance().Entries().size(), entries);
    EXPECT_EQ(VekDictionary::Instance().Interfaces().size(), interfaces);
    EXPECT_EQ(second.Unload(), S_OK);
    EXPECT_EQ(second.Unload(), E_UNEXPECTED);
    // The library stays mapped: its interfaces still answer through the dictionary.
    EXPECT_EQ(VekListLibraryInterfaces(), VekExpectedInterfaceLines());
}

TEST(VekLibraryLoad, RefusalsAnswerAStatusAndLog) {
    VekLibraryLoader loader;
    VekTestHost::Log().Clear();
    EXPECT_EQ(loader.Load(nullptr), E_INVALIDARG);
    EXPECT_EQ(loader.Load(""), E_INVALIDARG);
    EXPECT_EQ(VekTestHost::Log().Count("ON POINTER ", "no library path"), 2);
    EXPECT_EQ(loader.Load("/nonexistent/libVekNothing.so"), E_FAIL);
    EXPECT_FALSE(loader.IsLoaded());
    EXPECT_FALSE(loader.LastError().empty());
    EXPECT_EQ(VekTestHost::Log().Count("", "cannot load the shared library"), 1);
    EXPECT_EQ(loader.FindSymbol("IID_VekIZandorRemove"), nullptr);
}

// What the shared object offers: every interface's identifier and meta-class, except the identifiers and
// meta-classes of the two view-set interfaces (whose handle cast is offered) and all of VekINuxView.
struct SymbolCase {
    const char* symbol;
    bool exported;
    const char* iid;  // the value an exported identifier must hold
};

const SymbolCase kSymbols[] = {
    {"IID_VekI3DPlaneDefinition", true, "{597F7CA1-73C5-4E07-AAC7-BF66AC058B5A}"},
    {"_ZN21VekI3DPlaneDefinition10MetaObjectEv", true, nullptr},
    {"_ZN21VekI3DPlaneDefinition7ClassIdEv", true, nullptr},
    {"IID_VekIDib3DBoxClippingPrivate", true, "{EB06CFCF-EAA2-4F5E-8C76-A933E8ED1905}"},
    {"_ZN27VekIDib3DBoxClippingPrivate10MetaObjectEv", true, nullptr},
    {"_ZN27VekIDib3DBoxClippingPrivate7ClassIdEv", true, nullptr},
    {"IID_VekIDib3DClippingBoxObjectDescription", true, "{CD0494B4-32BE-4ADA-943B-36C740A08E4F}"},
    {"_ZN37VekIDib3DClippingBoxObjectDescription10MetaObjectEv", true, nullptr},
    {"_ZN37VekIDib3DClippingBoxObjectDescription7ClassIdEv", true, nullptr},
    {"IID_VekIDibBansenDisplayEditor", true, "{0391F819-726B-4C2B-AAB2-F025CEE5B07B}"},
    {"_ZN26VekIDibBansenDisplayEditor10MetaObjectEv", true, nullptr},
    {"_ZN26VekIDibBansenDisplayEditor7ClassIdEv", true, nullptr},
    {"IID_VekIDibBansenOwnerPriv", true, "{6F22F43F-86D9-4530-B161-EA74DE6F3319}"},
    {"_ZN22VekIDibBansenOwnerPriv10MetaObjectEv", true, nullptr},
    {"_ZN22VekIDibBansenOwnerPriv7ClassIdEv", true, nullptr},
    {"IID_VekIDibBansenPriv", true, "{61FF5FDB-1B53-4449-8C1F-404327BA017D}"},
    {"_ZN17VekIDibBansenPriv10MetaObjectEv", true, nullptr},
    {"_ZN17VekIDibBansenPriv7ClassIdEv", true, nullptr},
    {"IID_VekIDibBansenVisuPriv", true, "{87CF3B6F-4D6C-4B6F-B268-7F582570A6EA}"},
    {"_ZN21VekIDibBansenVisuPriv10MetaObjectEv", true, nullptr},
    {"_ZN21VekIDibBansenVisuPriv7ClassIdEv", true, nullptr},
    {"IID_VekIDibGridManager", true, "{B16ECC61-1CF6-4D40-99E1-6B66FE605711}"},
    {"_ZN18VekIDibGridManager10MetaObjectEv", true, nullptr},
    {"_ZN18VekIDibGridManager7ClassIdEv", true, nullptr},
    {"IID_VekIMox3DPlaneSupportUpdate", true, "{9CCCE876-A9B6-4744-B9F8-5AFED458EB95}"},
    {"_ZN27VekIMox3DPlaneSupportUpdate10MetaObjectEv", true, nullptr},
    {"_ZN27VekIMox3DPlaneSupportUpdate7ClassIdEv", true, nullptr},
    {"IID_VekIMoxAlignedProfileView", true, "{57447E89-85D4-4D95-AE71-C1F870658C01}"},
    {"_ZN25VekIMoxAlignedProfileView10MetaObjectEv", true, nullptr},
    {"_ZN25VekIMoxAlignedProfileView7ClassIdEv", true, nullptr},
    {"IID_VekIMoxAlignedSectionAssocManager", true, "{207A7903-0489-40C7-AD2E-C93ACC4D90A7}"},
    {"_ZN33VekIMoxAlignedSectionAssocManager10MetaObjectEv", true, nullptr},
    {"_ZN33VekIMoxAlignedSectionAssocManager7ClassIdEv", true, nullptr},
    {"IID_VekIMoxAlignedSectionCreationParameter", true, "{1E05BC3D-C5A1-4A89-B4B4-F55DBEBC2537}"},
    {"_ZN38VekIMoxAlignedSectionCreationParameter10MetaObjectEv", true, nullptr},
    {"_ZN38VekIMoxAlignedSectionCreationParameter7ClassIdEv", true, nullptr},
    {"IID_VekIMoxAlignedSectionUpdate", true, "{4AEC9312-AB45-4C2F-9476-AC7E8FE40FA8}"},
    {"_ZN27VekIMoxAlignedSectionUpdate10MetaObjectEv", true, nullptr},
    {"_ZN27VekIMoxAlignedSectionUpdate7ClassIdEv", true, nullptr},
    {"IID_VekIMoxAuxiliaryProfileView", true, "{044EF09F-54DA-4DA4-A9D5-6180B987793C}"},
    {"_ZN27VekIMoxAuxiliaryProfileView10MetaObjectEv", true, nullptr},
    {"_ZN27VekIMoxAuxiliaryProfileView7ClassIdEv", true, nullptr},
    {"IID_VekIMoxAuxiliarySectionAssocManager", true, "{E2CBEFB3-0CB7-4E31-973D-365C8AD39F8C}"},
    {"_ZN35VekIMoxAuxiliarySectionAssocManager10MetaObjectEv", true, nullptr},
    {"_ZN35VekIMoxAuxiliarySectionAssocManager7ClassIdEv", true, nullptr},
    {"IID_VekIMoxAuxiliarySectionCreationParameter", true, "{20757FB0-5BF3-437A-90F1-B88F03B5EB90}"},
    {"_ZN40VekIMoxAuxiliarySectionCreationParameter10MetaObjectEv", true, nullptr},
    {"_ZN40VekIMoxAuxiliarySectionCreationParameter7ClassIdEv", true, nullptr},
    {"IID_VekIMoxAuxiliarySectionUpdate", true, "{939DA2F1-B6A2-45EA-A955-7C75201FF959}"},
    {"_ZN29VekIMoxAuxiliarySectionUpdate10MetaObjectEv", true, nullptr},
    {"_ZN29VekIMoxAuxiliarySectionUpdate7ClassIdEv", true, nullptr},
    {"IID_VekIMoxAuxiliaryView", true, "{FF9CB185-7289-4BD6-AF09-7B89AC4C8577}"},
    {"_ZN20VekIMoxAuxiliaryView10MetaObjectEv", true, nullptr},
    {"_ZN20VekIMoxAuxiliaryView7ClassIdEv", true, nullptr},
    {"IID_VekIMoxAuxiliaryViewManager", true, "{91479990-A661-47F5-ABE6-EE5B451A03C4}"},
    {"_ZN27VekIMoxAuxiliaryViewManager10MetaObjectEv", true, nullptr},
    {"_ZN27VekIMoxAuxiliaryViewManager7ClassIdEv", true, nullptr},
    {"IID_VekIMoxExternImportSync", true, "{6C8D9A30-C439-4799-A3FB-F5ED24243459}"},
    {"_ZN23VekIMoxExternImportSync10MetaObjectEv", true, nullptr},
    {"_ZN23VekIMoxExternImportSync7ClassIdEv", true, nullptr},
    {"IID_VekIMoxImportInput", true, "{8D90E5A8-4671-4661-B819-09C1C7B1C1CA}"},
    {"_ZN18VekIMoxImportInput10MetaObjectEv", true, nullptr},
    {"_ZN18VekIMoxImportInput7ClassIdEv", true, nullptr},
    {"IID_VekIMoxImportReplace", true, "{839C7EB0-4DA0-4707-9BFB-61897165F1C9}"},
    {"_ZN20VekIMoxImportReplace10MetaObjectEv", true, nullptr},
    {"_ZN20VekIMoxImportReplace7ClassIdEv", true, nullptr},
    {"IID_VekIMoxOffsetProfileView", true, "{7F51FE10-81C6-493D-9B78-66199D3C0370}"},
    {"_ZN24VekIMoxOffsetProfileView10MetaObjectEv", true, nullptr},
    {"_ZN24VekIMoxOffsetProfileView7ClassIdEv", true, nullptr},
    {"IID_VekIMoxOffsetSectionAssocManager", true, "{909B547F-8243-4FDC-BCF8-BE20CB266055}"},
    {"_ZN32VekIMoxOffsetSectionAssocManager10MetaObjectEv", true, nullptr},
    {"_ZN32VekIMoxOffsetSectionAssocManager7ClassIdEv", true, nullptr},
    {"IID_VekIMoxOffsetSectionCreationParameter", true, "{EBD3E19C-4D0E-45F6-AC28-5CECC20F77D2}"},
    {"_ZN37VekIMoxOffsetSectionCreationParameter10MetaObjectEv", true, nullptr},
    {"_ZN37VekIMoxOffsetSectionCreationParameter7ClassIdEv", true, nullptr},
    {"IID_VekIMoxOffsetSectionUpdate", true, "{3D870804-69AE-4A55-AA94-FCCB1FB21B23}"},
    {"_ZN26VekIMoxOffsetSectionUpdate10MetaObjectEv", true, nullptr},
    {"_ZN26VekIMoxOffsetSectionUpdate7ClassIdEv", true, nullptr},
    {"IID_VekIMoxProfileOwner", true, "{B5E977B9-1314-44DF-A318-C3D38E2188BA}"},
    {"_ZN19VekIMoxProfileOwner10MetaObjectEv", true, nullptr},
    {"_ZN19VekIMoxProfileOwner7ClassIdEv", true, nullptr},
    {"IID_VekIMoxSectionAssocParameter", true, "{02D11467-5BD2-48F0-9224-7E77BD3BC227}"},
    {"_ZN28VekIMoxSectionAssocParameter10MetaObjectEv", true, nullptr},
    {"_ZN28VekIMoxSectionAssocParameter7ClassIdEv", true, nullptr},
    {"IID_VekIMoxSectionSubViewManager", true, "{9EBE9841-BF29-4442-87FA-CF9121635A49}"},
    {"_ZN28VekIMoxSectionSubViewManager10MetaObjectEv", true, nullptr},
    {"_ZN28VekIMoxSectionSubViewManager7ClassIdEv", true, nullptr},
    {"IID_VekIMoxSyncProfileView", true, "{CD322F9B-D6F8-456F-8EC0-9C6A7AAFD323}"},
    {"_ZN22VekIMoxSyncProfileView10MetaObjectEv", true, nullptr},
    {"_ZN22VekIMoxSyncProfileView7ClassIdEv", true, nullptr},
    {"IID_VekIViewSet", false, "{7007AE8C-9E20-4ADE-AE61-51F451783D9D}"},
    {"_ZN11VekIViewSet10MetaObjectEv", false, nullptr},
    {"_ZN11VekIViewSet7ClassIdEv", true, nullptr},
    {"IID_VekIViewSetManager", false, "{B22A3FC7-99E1-4F97-AD51-26BBEC21C936}"},
    {"_ZN18VekIViewSetManager10MetaObjectEv", false, nullptr},
    {"_ZN18VekIViewSetManager7ClassIdEv", true, nullptr},
    {"IID_VekIViewSetMox", true, "{519B96C5-4018-4274-BF4B-665697021347}"},
    {"_ZN14VekIViewSetMox10MetaObjectEv", true, nullptr},
    {"_ZN14VekIViewSetMox7ClassIdEv", true, nullptr},
    {"IID_VekIZandorImports", true, "{769D37E8-0984-4673-A170-876AAC1C4648}"},
    {"_ZN17VekIZandorImports10MetaObjectEv", true, nullptr},
    {"_ZN17VekIZandorImports7ClassIdEv", true, nullptr},
    {"IID_VekIZandorRemove", true, "{8D4BF020-44D1-419E-AAEA-FE1CEF22629C}"},
    {"_ZN16VekIZandorRemove10MetaObjectEv", true, nullptr},
    {"_ZN16VekIZandorRemove7ClassIdEv", true, nullptr},
    {"IID_VekINuxView", false, "{83AC740F-1500-11D4-949B-0004AC96129F}"},
    {"_ZN11VekINuxView10MetaObjectEv", false, nullptr},
    {"_ZN11VekINuxView7ClassIdEv", false, nullptr},
};

// The file that holds an address, resolved, so that two paths to one file compare equal.
std::string FileOf(void* address) {
    Dl_info info{};
    if (address == nullptr || dladdr(address, &info) == 0 || info.dli_fname == nullptr) return "";
    char resolved[PATH_MAX];
    return realpath(info.dli_fname, resolved) ? resolved : info.dli_fname;
}

std::string LayoutLibraryFile() {
    char resolved[PATH_MAX];
    const char* path = VekTestHost::LayoutLibraryPath();
    return realpath(path, resolved) ? resolved : path;
}

TEST(VekLibraryLoad, ExportsExactlyTheOfferedIdentities) {
    ASSERT_EQ(VekTestHost::LoadLayoutLibrary(), S_OK);
    for (const SymbolCase& c : kSymbols) {
        SCOPED_TRACE(c.symbol);
        // A lookup also searches the areas the library links: the annotation area offers the view interface it
        // declares, and what counts is that the library itself does not.
        void* found = VekTestHost::LayoutLibrary().FindSymbol(c.symbol);
        if (found != nullptr && FileOf(found) != LayoutLibraryFile()) found = nullptr;
        EXPECT_EQ(found != nullptr, c.exported);
        if (found != nullptr && c.iid != nullptr) {
            EXPECT_EQ(*static_cast<const VekIID*>(found), *VekIID::TryParse(c.iid));
        }
    }
}

// The precondition of the views' callout drawing is offered under its plain name, as the host looks it up.
TEST(VekLibraryLoad, ExportsTheCalloutPreconditionByItsName) {
    ASSERT_EQ(VekTestHost::LoadLayoutLibrary(), S_OK);
    auto precondition = reinterpret_cast<int (*)(VekBaseUnknown*)>(
        VekTestHost::LayoutLibrary().FindSymbol("ViewMoxPreCondForVekIDrwCalloutSpec"));
    ASSERT_NE(precondition, nullptr);
    EXPECT_EQ(precondition(nullptr), 0);
}
