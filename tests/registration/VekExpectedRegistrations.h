// What loading the layout library must leave in the dictionary, written out by hand: a row lost from the
// registration table, or one added without being listed here, fails the comparison.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "VekDictionary.h"
#include "VekMetaClass.h"

// One hand-written row of the interface table. It is a plain aggregate filled by position, so the
// order of the fields must match the order in the table: swapping two of them still compiles, as
// all three are strings. The pointers refer to string literals, which live for the whole program,
// so nothing here is owned or freed.
struct VekExpectedInterface {
    // Must equal the name of the meta-class exactly, including case, as it is compared as text.
    const char* name;
    // Identifier in braced text form. It is parsed and printed again before the comparison, so it
    // has to be a form that VekIID::TryParse accepts, but it need not copy the exact spelling that
    // ToString produces.
    const char* iid;
    // Has to be a framework that VekIsLibraryFramework accepts. The dictionary side drops
    // interfaces of other frameworks, so a row with another name here could never find its
    // counterpart.
    const char* framework;
};

// The library's own interfaces and the foreign VekINuxView, whose meta-class the library builds.
inline const std::vector<VekExpectedInterface> kVekExpectedInterfaces = {
    {"VekI3DPlaneDefinition", "{597F7CA1-73C5-4E07-AAC7-BF66AC058B5A}", "Tarnwick"},
    {"VekIDib3DBoxClippingPrivate", "{EB06CFCF-EAA2-4F5E-8C76-A933E8ED1905}", "Tarnwick"},
    {"VekIDib3DClippingBoxObjectDescription", "{CD0494B4-32BE-4ADA-943B-36C740A08E4F}", "Tarnwick"},
    {"VekIDibBansenDisplayEditor", "{0391F819-726B-4C2B-AAB2-F025CEE5B07B}", "Tarnwick"},
    {"VekIDibBansenOwnerPriv", "{6F22F43F-86D9-4530-B161-EA74DE6F3319}", "Tarnwick"},
    {"VekIDibBansenPriv", "{61FF5FDB-1B53-4449-8C1F-404327BA017D}", "Tarnwick"},
    {"VekIDibBansenVisuPriv", "{87CF3B6F-4D6C-4B6F-B268-7F582570A6EA}", "Tarnwick"},
    {"VekIDibGridManager", "{B16ECC61-1CF6-4D40-99E1-6B66FE605711}", "Tarnwick"},
    {"VekIMox3DPlaneSupportUpdate", "{9CCCE876-A9B6-4744-B9F8-5AFED458EB95}", "Tarnwick"},
    {"VekIMoxAlignedProfileView", "{57447E89-85D4-4D95-AE71-C1F870658C01}", "Tarnwick"},
    {"VekIMoxAlignedSectionAssocManager", "{207A7903-0489-40C7-AD2E-C93ACC4D90A7}", "Tarnwick"},
    {"VekIMoxAlignedSectionCreationParameter", "{1E05BC3D-C5A1-4A89-B4B4-F55DBEBC2537}", "Tarnwick"},
    {"VekIMoxAlignedSectionUpdate", "{4AEC9312-AB45-4C2F-9476-AC7E8FE40FA8}", "Tarnwick"},
    {"VekIMoxAuxiliaryProfileView", "{044EF09F-54DA-4DA4-A9D5-6180B987793C}", "Tarnwick"},
    {"VekIMoxAuxiliarySectionAssocManager", "{E2CBEFB3-0CB7-4E31-973D-365C8AD39F8C}", "Tarnwick"},
    {"VekIMoxAuxiliarySectionCreationParameter", "{20757FB0-5BF3-437A-90F1-B88F03B5EB90}", "Tarnwick"},
    {"VekIMoxAuxiliarySectionProfile", "{A3F0C2D1-5B7E-4C19-8D26-3E4F5A6B7C81}", "Tarnwick"},
    {"VekIMoxAuxiliarySectionUpdate", "{939DA2F1-B6A2-45EA-A955-7C75201FF959}", "Tarnwick"},
    {"VekIMoxAuxiliaryView", "{FF9CB185-7289-4BD6-AF09-7B89AC4C8577}", "Tarnwick"},
    {"VekIMoxAuxiliaryViewManager", "{91479990-A661-47F5-ABE6-EE5B451A03C4}", "Tarnwick"},
    {"VekIMoxExternImportSync", "{6C8D9A30-C439-4799-A3FB-F5ED24243459}", "Tarnwick"},
    {"VekIMoxImportInput", "{8D90E5A8-4671-4661-B819-09C1C7B1C1CA}", "Tarnwick"},
    {"VekIMoxImportReplace", "{839C7EB0-4DA0-4707-9BFB-61897165F1C9}", "Tarnwick"},
    {"VekIMoxOffsetProfileView", "{7F51FE10-81C6-493D-9B78-66199D3C0370}", "Tarnwick"},
    {"VekIMoxOffsetSectionAssocManager", "{909B547F-8243-4FDC-BCF8-BE20CB266055}", "Tarnwick"},
    {"VekIMoxOffsetSectionCreationParameter", "{EBD3E19C-4D0E-45F6-AC28-5CECC20F77D2}", "Tarnwick"},
    {"VekIMoxOffsetSectionUpdate", "{3D870804-69AE-4A55-AA94-FCCB1FB21B23}", "Tarnwick"},
    {"VekIMoxProfileOwner", "{B5E977B9-1314-44DF-A318-C3D38E2188BA}", "Tarnwick"},
    {"VekIMoxSectionAssocParameter", "{02D11467-5BD2-48F0-9224-7E77BD3BC227}", "Tarnwick"},
    {"VekIMoxSectionSubViewManager", "{9EBE9841-BF29-4442-87FA-CF9121635A49}", "Tarnwick"},
    {"VekIMoxSyncProfileView", "{CD322F9B-D6F8-456F-8EC0-9C6A7AAFD323}", "Tarnwick"},
    {"VekINuxView", "{83AC740F-1500-11D4-949B-0004AC96129F}", "VekNuxInterfaces"},
    {"VekIViewSet", "{7007AE8C-9E20-4ADE-AE61-51F451783D9D}", "Tarnwick"},
    {"VekIViewSetManager", "{B22A3FC7-99E1-4F97-AD51-26BBEC21C936}", "Tarnwick"},
    {"VekIViewSetMox", "{519B96C5-4018-4274-BF4B-665697021347}", "Tarnwick"},
    {"VekIZandorImports", "{769D37E8-0984-4673-A170-876AAC1C4648}", "Tarnwick"},
    {"VekIZandorRemove", "{8D4BF020-44D1-419E-AAEA-FE1CEF22629C}", "Tarnwick"},
};

// Entries of the library's classes, one per (class, interface), as DescribeEntry writes them.
inline const std::vector<std::string> kVekExpectedEntries = {
    "ImplementationCCP_Mox 2 VekBaseUnknown VekMoxCont VekICutAndPastable 7",
    "VekAuxViewMoxExtIMoxViewUpdate 4 VekIMox3DPlaneSupportUpdate ViewMox VekIMox3DPlaneSupportUpdate 0",
    "VekDrwUpdateModification 1 VekSpecModification VekNull VekISpecModification 6",
    "VekECompMoxDrwAppUpdateListener 4 VekIDrwAppUpdateListener ViewMox,SheetMox,LayoutMox VekIDrwAppUpdateListener 0",
    // Drawing-update nodes of the tree, the sketch plug of views, sheet views and the sheet marker.
    "VekEDrwDetailDrwUpdateObservable 4 VekIDrwUpdateObservable DrwDetail VekIDrwUpdateObservable 0",
    "VekELayoutMoxDrwUpdate 2 VekECompDrwUpdateAdapter LayoutMox VekIDrwUpdateListener 7",
    "VekELayoutMoxDrwUpdate 2 VekECompDrwUpdateAdapter LayoutMox VekIDrwUpdateObservable 0",
    "VekESheetMoxDrwUpdate 2 VekECompDrwUpdateAdapter SheetMox VekIDrwUpdateListener 7",
    "VekESheetMoxDrwUpdate 2 VekECompDrwUpdateAdapter SheetMox VekIDrwUpdateObservable 0",
    "VekEViewMoxDrwUpdate 2 VekECompDrwUpdateAdapter ViewMox VekIDrwUpdateListener 7",
    "VekEViewMoxDrwUpdate 2 VekECompDrwUpdateAdapter ViewMox VekIDrwUpdateObservable 0",
    "VekEViewMoxDrwUpdateListener 1 VekIDftSktEltsObserver VekNull VekIDftSktEltsObserver 0",
    "VekESketcherFeatureDrwUpdate 2 VekIDrwUpdateObservable "
    "ProjectedGeometryMox,IntersectedGeometryMox,OffsetGeometryMox,SilhouetteGeometryMox,"
    "R21SilhouetteGeometryMox,R21ProjectedGeometryMox,R21IntersectedGeometryMox,SketchSupport,Imported3DArc "
    "VekIDrwUpdateObservable 0",
    "VekEMoxViewSketchAppPlug 2 VekBaseUnknown ViewMox VekIDftSktEltsObservable 7",
    "VekEMoxViewSketchAppPlug 2 VekBaseUnknown ViewMox VekISketchApplPlug 7",
    "VekEMoxViewSketchAppPlug 2 VekBaseUnknown ViewMox VekIViewElemIsolateObservable 7",
    "VekEMoxSheetViews 4 VekSheetViewsAdapter SheetMox VekIDftSheetViews 0",
    "VekEDftReorderMoxViews 4 VekDftReorderViewsAdapter SheetMox VekIDftReorderViews 0",
    "VekESheetMox 4 VekIMoxSheet SheetMox VekIMoxSheet 0",
    // Layout root, container and proxy.
    "VekLayoutMoxExt 2 VekBaseUnknown LayoutMox VekIZandorRemove 7",
    "VekLayoutMoxExt 2 VekBaseUnknown LayoutMox VekIAlias 7",
    "VekLayoutMoxExt 2 VekBaseUnknown LayoutMox VekIDescendants 7",
    "VekLayoutMoxExt 2 VekBaseUnknown LayoutMox VekIDrawing 7",
    "VekLayoutMoxExt 2 VekBaseUnknown LayoutMox VekISpecObject 7",
    "VekExtIISolateViewMox 2 VekExtIISolateViewAdapter ViewMox VekIIsolate 7",
    "VekExtILinkPositionViewMox 4 VekIDbiViewPositioningLink ViewMox VekIDbiViewPositioningLink 0",
    "VekEMoxViewCalloutSpec 4 VekIDrwCalloutSpec ViewMox VekIDrwCalloutSpec 0",
    "VekEMoxLinkViewObserver 4 VekIDbiLinkViewObserver ViewMox VekIDbiLinkViewObserver 0",
    "VekLayoutMoxExt 2 VekBaseUnknown LayoutMox LifeCycleObject 7",
    "VekELayoutMoxDrwFactory 2 VekIDrwFactory LayoutMox VekIDrwFactory 0",
    "VekELayoutMoxJopCustomNaming 4 VekIJopCustomNaming LayoutMox VekIJopCustomNaming 0",
    "VekEMoxContLiteralsRoot 4 VekILiteralsRoot VekMoxCont VekILiteralsRoot 0",
    "VekEMoxContParmProvider 2 VekIParmProvider VekMoxCont VekIParmProvider 0",
    "VekEMoxLayoutProxyType 4 VekIZandorProxyType LayoutProxy VekIZandorProxyType 0",
    "VekELayoutProxyNavigateFilter 4 VekINavigateFilter LayoutProxy VekINavigateFilter 0",
    // Layout views and their make-ups.
    "VekViewMUMoxExtIDftViewMakeUp 2 VekViewMUMoxAdapter ViewMakeUpMox VekIDftViewMakeUp 7",
    "VekViewMUMoxExtIDftViewMakeUp 2 VekViewMUMoxAdapter ViewMakeUpMox VekIDftVMUObservable 7",
    "VekViewMoxExt 2 VekBaseUnknown ViewMox VekIMoxViewLinkModification 7",
    "VekViewMoxExt 2 VekBaseUnknown ViewMox VekIDbiLinkViewObservable 7",
    "VekViewMoxExt 2 VekBaseUnknown ViewMox VekIMechanicalFeature 7",
    "VekViewMoxExt 2 VekBaseUnknown ViewMox VekISketch 7",
    "VekViewMoxExt 2 VekBaseUnknown ViewMox VekISpecObject 7",
    "VekViewMoxExt 2 VekBaseUnknown ViewMox VekIView 7",
    "VekViewMoxExt 2 VekBaseUnknown ViewMox VekIViewOperatorsObservable 7",
    "VekViewMoxExt 2 VekBaseUnknown ViewMox VekIViewPlaneObservable 7",
    "VekViewMoxExt 2 VekBaseUnknown ViewMox LifeCycleObject 7",
    "VekViewMoxExt 2 VekBaseUnknown ViewMox VekI2DElementFactory 7",
    "VekEViewMox 4 VekIMoxView ViewMox VekIMoxView 0",
    "VekViewMoxExtICutAndPastable 2 VekExtViewCCPAdapter ViewMox VekICutAndPastable 7",
    "VekViewMoxExtIMoxViewInSet 4 VekIMoxViewInSet ViewMox VekIMoxViewInSet 0",
    // Sheets, their view-set managers and view sets.
    "VekSheetMoxExt 2 VekBaseUnknown SheetMox VekISheet 7",
    "VekSheetMoxExt 2 VekBaseUnknown SheetMox VekISheetViewsObservable 7",
    "VekSheetMoxExt 2 VekBaseUnknown SheetMox VekISpecObject 7",
    "VekSheetMoxExt 2 VekBaseUnknown SheetMox LifeCycleObject 7",
    "VekSheetMoxExtIViewSetManager 3 VekBaseUnknown SheetMox VekIViewSetManager 7",
    "VekViewSetMoxExtICutAndPastable 2 VekSetMoxCutAndPastableAdapter ViewSetMox VekICutAndPastable 7",
    "VekViewSetMoxExtIViewSet 3 VekBaseUnknown ViewSetMox VekIViewSet 7",
    "VekViewSetMoxExtIViewSet 3 VekBaseUnknown ViewSetMox VekIViewSetMox 7",
    // Use-edge owners.
    "VekEUseEdgeOwner 2 VekBaseUnknown View,ViewMox,DrwDetail VekIUseEdgeOwner 7",
    "VekEUseEdgeAggrObject 2 VekBaseUnknown IntersectedGeometryMox,ProjectedGeometryMox,SilhouetteGeometryMox,"
    "OffsetGeometryMox,R21SilhouetteGeometryMox,R21ProjectedGeometryMox,R21IntersectedGeometryMox "
    "VekIDftAggregatedObject 7",
    "VekEUseEdgesMoxPDFExportData 4 VekIMoxPDFExportData ProjectedGeometryMox,SilhouetteGeometryMox,"
    "IntersectedGeometryMox,OffsetGeometryMox,R21ProjectedGeometryMox,R21IntersectedGeometryMox,"
    "R21SilhouetteGeometryMox VekIMoxPDFExportData 0",
    "VekEViewMoxSketchObjectStartUps 3 VekBaseSketchObjectStartUps ViewMox VekISketchObjectStartUps 7",
    "VekDrwProjectedUseEdgeInstanceExt 2 VekBaseUnknown ProjectedGeometryMox,R21ProjectedGeometryMox VekIInstance 7",
    "VekDrwProjectedUseEdgeInstanceExt 2 VekBaseUnknown ProjectedGeometryMox,R21ProjectedGeometryMox "
    "VekIInstanceAttributes 7",
    "VekDrwIntersectedUseEdgeInstanceExt 2 VekBaseUnknown IntersectedGeometryMox,R21IntersectedGeometryMox "
    "VekIInstance 7",
    "VekDrwIntersectedUseEdgeInstanceExt 2 VekBaseUnknown IntersectedGeometryMox,R21IntersectedGeometryMox "
    "VekIInstanceAttributes 7",
    "VekDrwSilhouetteUseEdgeInstanceExt 2 VekBaseUnknown SilhouetteGeometryMox,R21SilhouetteGeometryMox "
    "VekIInstance 7",
    "VekDrwSilhouetteUseEdgeInstanceExt 2 VekBaseUnknown SilhouetteGeometryMox,R21SilhouetteGeometryMox "
    "VekIInstanceAttributes 7",
    "VekDrwOffsetUseEdgeInstanceExt 2 VekBaseUnknown OffsetGeometryMox VekIInstance 7",
    "VekDrwOffsetUseEdgeInstanceExt 2 VekBaseUnknown OffsetGeometryMox VekIInstanceAttributes 7",
    "VekESectionMoxDittoOwner 3 VekBaseUnknown SectionMox VekIDittoOwner 7",
    "VekESectionMoxFixTogetherOwner 3 VekBaseUnknown SectionMox VekIFixTogetherOwner 7",
    "VekESectionMoxUseEdgeOwner 3 VekBaseUnknown SectionMox VekIUseEdgeOwner 7",
    "VekESectionSubViewMoxDittoOwner 2 VekBaseUnknown SectionSubViewMox VekIDittoOwner 7",
    "VekESectionSubViewMoxFixTogetherOwner 2 VekBaseUnknown SectionSubViewMox VekIFixTogetherOwner 7",
    "VekESectionSubViewMoxUseEdgeOwner 2 VekBaseUnknown SectionSubViewMox VekIUseEdgeOwner 7",
    "VekESubDftViewReorderableObject 4 VekIDftReorderableObject SectionSubViewMox VekIDftReorderableObject 0",
    "VekESubViewCheckableObject 4 VekIDftCheckableObject SectionSubViewMox VekIDftCheckableObject 6",
    // Data versions and upgrades.
    "VekMoxLayoutMoxExtIDftVersion 4 VekDftVersionAdapter LayoutMox VekIDftVersion 0",
    "VekMoxSectionMoxExtIDftVersion 4 VekDbiVersionAdapter SectionMox VekIDftVersion 0",
    "VekMoxSectionMoxExtIDftVersion 4 VekDbiVersionAdapter SectionMox VekIDbiSetVersion 7",
    "VekMoxViewMoxExtIDftVersion 4 VekDbiVersionAdapter ViewMox VekIDftVersion 0",
    "VekMoxViewMoxExtIDftVersion 4 VekDbiVersionAdapter ViewMox VekIDbiSetVersion 7",
    "VekEZandorDibUpgrade 4 VekEDrawingDibUpgradeAdapter LayoutMox VekIDibUpgrade 0",
    "VekEViewMoxDibUpgrade 2 VekEViewUpgradeAdapter ViewMox VekIDibUpgrade 7",
    "VekEViewMoxUpgrade 2 VekEViewUpgradeAdapter ViewMox VekIUpgrade 7",
    // Orientation flags.
    "VekEMoxPlaneOrientationFlag 2 VekIOrientationFlag PlaneMox,ProfileMox,AxisMox VekIOrientationFlag 0",
    // Axis managers of associative views.
    "VekEAxisManagerMoxSpecObject 2 VekSpecObjectExt AxisManagerMox VekIDrwUpdateObservable 7",
    "VekEAxisManagerMoxSpecObject 2 VekSpecObjectExt AxisManagerMox VekISpecObject 7",
    "VekEAxisManagerMoxSpecObject 2 VekSpecObjectExt AxisManagerMox LifeCycleObject 7",
    "VekEAxisManagerMoxAlias 4 VekEOsmAlias AxisManagerMox VekIAlias 0",
    "VekEAxisManagerMoxCCP 4 ObjectCCP_SPEC AxisManagerMox VekICutAndPastable 0",
    "VekEAxisManagerMoxMfRestore 4 VekIMfRestore AxisManagerMox VekIMfRestore 0",
    "VekEAxisManagerCCPPostProcess 4 VekIMmiCCPPostProcess AxisManagerMox VekIMmiCCPPostProcess 0",
    // Subsets, profiles and the subset manager.
    "VekEMoxSubsetDataManager 4 VekIZandorSubsetDataManager SubsetMox VekIZandorSubsetDataManager 0",
    "VekEMoxSubsetExportedGeomSet 4 VekI2DExportedGeometrySet SubsetMox VekI2DExportedGeometrySet 0",
    "VekEMoxSubsetGeoms 4 VekIMoxProfileGeoms SubsetMox VekIMoxProfileGeoms 0",
    "VekEMoxSubsetGetProperties 4 VekIMoxProfileGetProperties SubsetMox VekIMoxProfileGetProperties 0",
    "VekEMoxSubsetSetProperties 4 VekIMoxProfileSetProperties SubsetMox VekIMoxProfileSetProperties 0",
    "VekEMoxSubsetLifeCycle 4 VekSpecLifeCycleObjectExt SubsetMox LifeCycleObject 0",
    "VekEMoxSubsetSketchElement 4 VekISketchElement SubsetMox,SubsetManagerMox VekISketchElement 0",
    "VekEMoxSubsetSpecObject 2 VekBaseUnknown SubsetMox VekISpecObject 7",
    "VekEMoxProfileGeoms 4 VekIMoxProfileGeoms ProfileMox VekIMoxProfileGeoms 0",
    "VekEMoxProfileGetProperties 4 VekIMoxProfileGetProperties ProfileMox VekIMoxProfileGetProperties 0",
    "VekEMoxProfileSetProperties 4 VekIMoxProfileSetProperties ProfileMox VekIMoxProfileSetProperties 0",
    "VekEMoxSubsetManagerAccess 4 VekIMoxSubsetManagerAccess SubsetManagerMox VekIMoxSubsetManagerAccess 0",
    "VekEMoxSubsetManagerBuild 4 VekIBuild SubsetManagerMox VekIBuild 0",
    "VekEMoxSubsetManagerDrwSubscriber 2 VekBaseUnknown SubsetManagerMox VekIDrwSubscriber 7",
    "VekEMoxSubsetManagerDrwSubscriber 2 VekBaseUnknown SubsetManagerMox VekISheetViewsObserver 7",
    // Filterable objects of the layout and the filter engine.
    "VekELayoutMoxVisuFilterable 2 VekMoxExtVisuFilterable LayoutMox,SheetMox VekIMoxVisuFilterable 0",
    "VekESectionMoxVisuFilterable 2 VekMoxExtVisuFilterable SectionMox VekIMoxVisuFilterable 0",
    "VekEViewMoxVisuFilterable 2 VekMoxExtVisuFilterable ViewMox VekIMoxVisuFilterable 0",
    "VekEFilterMoxVisuFilterAccess 2 VekEventSubscriber FilterMox VekIMoxVisuFilterAccess 7",
    "VekEFilterMoxVisuFilterAccess 2 VekEventSubscriber FilterMox VekIMoxVisuFilterableListener 7",
    "VekEFilterMoxVisuFilterAccess 2 VekEventSubscriber FilterMox VekIDrwSubscriber 7",
    "VekEFilterMoxVisuFilterAccess 2 VekEventSubscriber FilterMox VekIDrwUndoRedo 7",
};

// Decides which interfaces take part in the comparison. The match is exact and case-sensitive. The
// second name is there for VekINuxView, the one listed interface outside "Tarnwick"; without it
// that row would be expected but never found. Interfaces defined by the tests under "VekTest" are
// left out, so they do not disturb the result. A new framework must be added here as well as in
// the table, or its interfaces go unnoticed.
inline bool VekIsLibraryFramework(const std::string& fw) { return fw == "Tarnwick" || fw == "VekNuxInterfaces"; }

// "name iid framework" of every interface of the library's frameworks in the dictionary, sorted.
inline std::vector<std::string> VekListLibraryInterfaces() {
    // Filled from the live dictionary, so the result depends on what has been registered by the
    // time of the call. The layout library has to be loaded first, otherwise its rows are missing
    // from the list.
    std::vector<std::string> found;
    // Nothing is merged on the way: if the dictionary reported one interface twice, two equal
    // lines would come out and the list would be longer than the expected one. The three parts are
    // joined by single spaces, the same layout that VekExpectedInterfaceLines builds, and the two
    // must be changed together.
    for (const VekMetaClass* m : VekDictionary::Instance().Interfaces())
        if (VekIsLibraryFramework(m->FWName()))
            found.push_back(m->Name() + " " + m->Iid().ToString() + " " + m->FWName());
    // Vectors are compared position by position, while the dictionary's order need not be that of
    // the table. Sorting whole lines on both sides removes the order from the comparison and
    // leaves only the content. For instance "VekIMoxAuxiliaryView" comes before
    // "VekIMoxAuxiliaryViewManager", because the space after the shorter name sorts before the
    // letter M.
    std::sort(found.begin(), found.end());
    return found;
}

// The written side of the interface comparison, in the line format of VekListLibraryInterfaces. It
// reads only the table and never the dictionary, so a fault in registration cannot change what is
// expected.
inline std::vector<std::string> VekExpectedInterfaceLines() {
    std::vector<std::string> lines;
    // The identifier takes a round trip through VekIID so that both sides are printed by the same
    // ToString; differences in spelling, such as the case of the hex digits, then cannot cause a
    // mismatch. The result of the parse is used at once, which makes readable identifier text a
    // precondition of every row. Name and framework go in unchanged.
    for (const auto& e : kVekExpectedInterfaces)
        lines.push_back(std::string(e.name) + " " + VekIID::TryParse(e.iid)->ToString() + " " + e.framework);
    // Allows rows to be added to the table in any order, as long as the other list is sorted by
    // the same rule.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// "Class kind base lateTypes Interface binding" of one entry.
inline std::string VekDescribeEntry(const VekDictEntry& e) {
    // Late types of the class as one comma-separated field without spaces, so that the line keeps
    // exactly six fields however many types there are.
    std::string types;
    // The comma goes in front of every name but the first, which is recognised by the text still
    // being empty. Three types give "View,ViewMox,DrwDetail". The names stay in the order the
    // meta-class keeps them and are not sorted, so changing the order of the types in a class
    // definition changes the line and fails the comparison until the expected entry is changed
    // too.
    for (const VekMetaClass* t : e.classMeta->ExtendedTypes()) types += (types.empty() ? "" : ",") + t->Name();
    // A class without a list of extended types is described by its single late type name instead.
    if (types.empty()) types = e.classMeta->LateTypeName();
    // May be null for a class without a base; the line then carries "-" in that place, so the
    // later fields do not shift.
    const VekMetaClass* base = e.classMeta->Base();
    // Class VekEUseEdgeOwner of kind 2 with base VekBaseUnknown, three late types, interface
    // VekIUseEdgeOwner and binding 7 becomes "VekEUseEdgeOwner 2 VekBaseUnknown
    // View,ViewMox,DrwDetail VekIUseEdgeOwner 7". Kind and binding are printed as numbers, so
    // renumbering either enumeration makes the written entries wrong even when the registrations
    // are unchanged. The written entries use the bindings 0, 6 and 7. The cast gives
    // std::to_string an integer to work on.
    return e.classMeta->Name() + " " + std::to_string(e.classMeta->Kind()) + " " + (base ? base->Name() : "-") + " " +
           types + " " + e.interfaceMeta->Name() + " " + std::to_string(static_cast<int>(e.binding));
}

// Entries of the library's classes (framework "Tarnwick") in the dictionary, sorted.
inline std::vector<std::string> VekListLibraryEntries() {
    // One line per pair of class and interface, so a class that implements several interfaces
    // appears several times. VekELayoutMoxDrwUpdate, for example, gives one line for
    // VekIDrwUpdateListener with binding 7 and another for VekIDrwUpdateObservable with binding 0.
    std::vector<std::string> found;
    for (const VekDictEntry* e : VekDictionary::Instance().Entries())
        if (e->classMeta->FWName() == "Tarnwick") found.push_back(VekDescribeEntry(*e));
    // The whole line is the sort key. Two entries of one class share their beginning and are
    // ordered by the interface name: VekIDrwUpdateListener comes before VekIDrwUpdateObservable,
    // as L sorts before O.
    std::sort(found.begin(), found.end());
    return found;
}

// The written side of the entry comparison. Its strings are used as they stand, without parsing,
// so each must match VekDescribeEntry character for character, including single spaces and the
// order of the late types. Long entries are split into adjacent literals that the compiler joins:
// the space or comma at the break has to be inside one of them, and a comma left out between two
// entries would silently join them into one.
inline std::vector<std::string> VekExpectedEntryLines() {
    // Works on a copy, as the table is constant and grouped by subject for the reader; only the
    // copy is put in sorted order.
    std::vector<std::string> lines = kVekExpectedEntries;
    std::sort(lines.begin(), lines.end());
    return lines;
}
