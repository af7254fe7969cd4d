// Names the platform and the layout library both spell: late types, attributes, catalogs and messages. Each is
// written once here, so that a misspelt name fails to compile instead of failing to match at run time. The names
// are the identifiers, as the host spells them.
#pragma once

namespace VekTypeName {
// The layout's own features.
inline constexpr const char* LayoutMox = "LayoutMox";
inline constexpr const char* SheetMox = "SheetMox";
inline constexpr const char* ViewMox = "ViewMox";
inline constexpr const char* ViewMakeUpMox = "ViewMakeUpMox";
inline constexpr const char* ViewSetMox = "ViewSetMox";
inline constexpr const char* SectionMox = "SectionMox";
inline constexpr const char* SectionSubViewMox = "SectionSubViewMox";
inline constexpr const char* ProfileView = "ProfileView";
inline constexpr const char* LayoutProxy = "LayoutProxy";
inline constexpr const char* AxisManagerMox = "AxisManagerMox";
inline constexpr const char* VekMoxCont = "VekMoxCont";
inline constexpr const char* SubsetMox = "SubsetMox";
inline constexpr const char* SubsetManagerMox = "SubsetManagerMox";
inline constexpr const char* FilterMox = "FilterMox";
inline constexpr const char* ObjectFilterMox = "ObjectFilterMox";
// The host's profile the layout object factory makes on a subset.
inline constexpr const char* ProfileMox = "ProfileMox";
inline constexpr const char* PlaneMox = "PlaneMox";
inline constexpr const char* AxisMox = "AxisMox";
// Host features the library extends or looks for.
inline constexpr const char* MechanicalPart = "MechanicalPart";
inline constexpr const char* ASMPRODUCT = "ASMPRODUCT";
inline constexpr const char* SketchSupport = "SketchSupport";
inline constexpr const char* ProjectedGeometryMox = "ProjectedGeometryMox";
inline constexpr const char* IntersectedGeometryMox = "IntersectedGeometryMox";
inline constexpr const char* OffsetGeometryMox = "OffsetGeometryMox";
inline constexpr const char* SilhouetteGeometryMox = "SilhouetteGeometryMox";
inline constexpr const char* R21ProjectedGeometryMox = "R21ProjectedGeometryMox";
inline constexpr const char* R21IntersectedGeometryMox = "R21IntersectedGeometryMox";
inline constexpr const char* R21SilhouetteGeometryMox = "R21SilhouetteGeometryMox";
inline constexpr const char* Imported3DArc = "Imported3DArc";
}  // namespace VekTypeName

namespace VekAttrName {
inline constexpr const char* Version = "Version";
inline constexpr const char* ViewList = "ViewList";
inline constexpr const char* ViewSetsList = "ViewSetsList";
inline constexpr const char* ViewsInSet = "ViewsInSet";
inline constexpr const char* NamingStrategy = "NamingStrategy";
inline constexpr const char* ViewBoxPrimaryView = "ViewBoxPrimaryView";
inline constexpr const char* Detail = "Detail";
inline constexpr const char* ViewType = "ViewType";
inline constexpr const char* AxisManager = "AxisManager";
inline constexpr const char* AssocManager = "AssocManager";
inline constexpr const char* AssocView = "AssocView";
inline constexpr const char* VisuFilter = "VisuFilter";
inline constexpr const char* Bansen = "Bansen";
// Visualization filters and their entries.
inline constexpr const char* FilterList = "FilterList";
inline constexpr const char* FilterMode = "FilterMode";
inline constexpr const char* ObjectFilterList = "ObjectFilterList";
inline constexpr const char* AssocCapture = "AssocCapture";
inline constexpr const char* FilteredObject = "FilteredObject";
inline constexpr const char* FilterValueList = "FilterValueList";
// The check flags of a subset, written by name.
inline constexpr const char* CheckG0 = "CheckG0";
inline constexpr const char* CheckG1 = "CheckG1";
inline constexpr const char* CheckG2 = "CheckG2";
inline constexpr const char* CheckConnexity = "CheckConnexity";
inline constexpr const char* CheckManifold = "CheckManifold";
inline constexpr const char* CheckNoIntersection = "CheckNoIntersection";
inline constexpr const char* Inverted = "Inverted";
}  // namespace VekAttrName

namespace VekCatalogName {
inline constexpr const char* Pellwise = "Pellwise.feat";
inline constexpr const char* Korrun = "Korrun.feat";
inline constexpr const char* Stavel = "Stavel.feat";
inline constexpr const char* VekHost = "VekHost.feat";
}  // namespace VekCatalogName

namespace VekMessageName {
// The message catalog of view update errors and its key.
inline constexpr const char* VekViewMoxErrorUpdate = "VekViewMoxErrorUpdate";
inline constexpr const char* LockedView = "LockedView";
}  // namespace VekMessageName
