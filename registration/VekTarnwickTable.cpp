// Dictionary entries of the infrastructure module, entered at load: one row per (class, interface).
//
// To register a class: give it VEK_DECLARE_CLASS in its body and VEK_DEFINE_LAYOUT_CLASS(Cls, VekMetaClass::Kind...,
// baseMeta, VekTypeName::LateType, ...) in its source, include its header here and add one row per interface it
// answers: VEK_ROW_DIRECT (the class derives from the interface), VEK_ROW_LINKED (tie kind 7), VEK_ROW_UNLINKED
// (tie kind 6, with its VekTie forwarder), VEK_ROW_SELF, VEK_ROW_NOTHING or VEK_ROW_IF (with a precondition).
// Objects created by name get a VekCreateByNameRow in the second list. Then add the row's line to
// kVekExpectedEntries in tests/registration/VekExpectedRegistrations.h.
#include "VekDrwUpdateModification.h"
#include "VekECompMoxDrwAppUpdateListener.h"
#include "VekIDrwAppUpdateListener.h"
// Drawing-update nodes of the tree, the sketch plug of views, sheet views and the sheet marker.
#include "VekEDftReorderMoxViews.h"
#include "VekEDrwDetailDrwUpdateObservable.h"
#include "VekELayoutMoxDrwUpdate.h"
#include "VekEMoxSheetViews.h"
#include "VekEMoxViewSketchAppPlug.h"
#include "VekESheetMox.h"
#include "VekESheetMoxDrwUpdate.h"
#include "VekESketcherFeatureDrwUpdate.h"
#include "VekEViewMoxDrwUpdate.h"
#include "VekEViewMoxDrwUpdateListener.h"
#include "VekIDftReorderViews.h"
#include "VekIDftSheetViews.h"
#include "VekIMoxSheet.h"
#include "VekISketchApplPlug.h"
#include "VekIViewElemIsolateObservable.h"
// Layout root, container and proxy.
#include "VekELayoutMoxDrwFactory.h"
#include "VekELayoutMoxJopCustomNaming.h"
#include "VekELayoutProxyNavigateFilter.h"
#include "VekEMoxContLiteralsRoot.h"
#include "VekEMoxContParmProvider.h"
#include "VekEMoxLayoutProxyType.h"
#include "VekGormLayoutComponentsToolboxObject.h"
#include "VekLayoutMoxExt.h"
// Layout views and their make-ups.
#include "VekAuxViewMoxExtIMoxViewUpdate.h"
#include "VekEMoxLinkViewObserver.h"
#include "VekEMoxViewCalloutSpec.h"
#include "VekEViewMox.h"
#include "VekExtIISolateViewMox.h"
#include "VekExtILinkPositionViewMox.h"
#include "VekViewMUMoxExtIDftViewMakeUp.h"
#include "VekViewMoxExt.h"
#include "VekViewMoxExtIMoxViewInSet.h"
// Sheets, their view-set managers and view sets.
#include "VekSheetMoxExt.h"
#include "VekSheetMoxExtIViewSetManager.h"
#include "VekViewSetMoxExtIViewSet.h"
// Use-edges: start-ups of views, knowledge instances, owners of views, sections and sub-views, aggregated objects,
// and the refusals of sub-views.
#include "VekDrwIntersectedUseEdgeInstanceExt.h"
#include "VekDrwOffsetUseEdgeInstanceExt.h"
#include "VekDrwProjectedUseEdgeInstanceExt.h"
#include "VekDrwSilhouetteUseEdgeInstanceExt.h"
#include "VekESectionMoxDittoOwner.h"
#include "VekESectionMoxFixTogetherOwner.h"
#include "VekESectionMoxUseEdgeOwner.h"
#include "VekESectionSubViewMoxDittoOwner.h"
#include "VekESectionSubViewMoxFixTogetherOwner.h"
#include "VekESectionSubViewMoxUseEdgeOwner.h"
#include "VekESubDftViewReorderableObject.h"
#include "VekESubViewCheckableObject.h"
#include "VekEUseEdgeAggrObject.h"
#include "VekEUseEdgeOwner.h"
#include "VekEUseEdgesMoxPDFExportData.h"
#include "VekEViewMoxSketchObjectStartUps.h"
#include "VekIDftAggregatedObject.h"
#include "VekIInstance.h"
#include "VekIInstanceAttributes.h"
#include "VekIMoxPDFExportData.h"
#include "VekISketchObjectStartUps.h"
// Data versions and upgrades.
#include "VekEViewMoxDibUpgrade.h"
#include "VekEViewMoxUpgrade.h"
#include "VekEZandorDibUpgrade.h"
#include "VekMoxLayoutMoxExtIDftVersion.h"
#include "VekMoxSectionMoxExtIDftVersion.h"
#include "VekMoxViewMoxExtIDftVersion.h"
// Orientation flags of planes, profiles and axes.
#include "VekEMoxPlaneOrientationFlag.h"
// Cut, copy and paste of the layout container, view sets and views.
#include "ImplementationCCP_Mox.h"
// Filterable objects of the layout and the filter engine.
#include "VekEFilterMoxVisuFilterAccess.h"
#include "VekELayoutMoxVisuFilterable.h"
#include "VekESectionMoxVisuFilterable.h"
#include "VekEViewMoxVisuFilterable.h"
#include "VekIDrwSubscriber.h"
#include "VekIDrwUndoRedo.h"
#include "VekIMoxVisuFilterAccess.h"
#include "VekIMoxVisuFilterableListener.h"
// Axis managers of associative views.
#include "VekEAxisManagerCCPPostProcess.h"
#include "VekEAxisManagerMoxAlias.h"
#include "VekEAxisManagerMoxCCP.h"
#include "VekEAxisManagerMoxMfRestore.h"
#include "VekEAxisManagerMoxSpecObject.h"
#include "VekIMfRestore.h"
#include "VekIMmiCCPPostProcess.h"
#include "VekRegistrationRun.h"
#include "VekViewMoxExtICutAndPastable.h"
#include "VekViewSetMoxExtICutAndPastable.h"

namespace {

bool IsCalloutView(VekBaseUnknown* object) { return ViewMoxPreCondForVekIDrwCalloutSpec(object) == 1; }

const VekRegistrationRun tarnwickRows(
    {
        // (class, interface) rows
        VEK_ROW_UNLINKED(VekDrwUpdateModification, VekISpecModification, VekDrwUpdateModificationTie),
        VEK_ROW_DIRECT(VekECompMoxDrwAppUpdateListener, VekIDrwAppUpdateListener),
        // Drawing-update nodes of the tree, the sketch plug of views, sheet views and the sheet marker.
        VEK_ROW_DIRECT(VekEDrwDetailDrwUpdateObservable, VekIDrwUpdateObservable),
        VEK_ROW_LINKED(VekELayoutMoxDrwUpdate, VekIDrwUpdateListener),
        VEK_ROW_DIRECT(VekELayoutMoxDrwUpdate, VekIDrwUpdateObservable),
        VEK_ROW_LINKED(VekESheetMoxDrwUpdate, VekIDrwUpdateListener),
        VEK_ROW_DIRECT(VekESheetMoxDrwUpdate, VekIDrwUpdateObservable),
        VEK_ROW_LINKED(VekEViewMoxDrwUpdate, VekIDrwUpdateListener),
        VEK_ROW_DIRECT(VekEViewMoxDrwUpdate, VekIDrwUpdateObservable),
        VEK_ROW_NOTHING(VekEViewMoxDrwUpdateListener, VekIDftSktEltsObserver, VekBinding::Direct),
        VEK_ROW_DIRECT(VekESketcherFeatureDrwUpdate, VekIDrwUpdateObservable),
        VEK_ROW_LINKED(VekEMoxViewSketchAppPlug, VekIDftSktEltsObservable),
        VEK_ROW_LINKED(VekEMoxViewSketchAppPlug, VekISketchApplPlug),
        VEK_ROW_LINKED(VekEMoxViewSketchAppPlug, VekIViewElemIsolateObservable),
        VEK_ROW_DIRECT(VekEMoxSheetViews, VekIDftSheetViews),
        VEK_ROW_DIRECT(VekEDftReorderMoxViews, VekIDftReorderViews),
        VEK_ROW_DIRECT(VekESheetMox, VekIMoxSheet),
        // Layout root, container and proxy.
        VEK_ROW_LINKED(VekLayoutMoxExt, VekIZandorRemove),
        VEK_ROW_LINKED(VekLayoutMoxExt, VekIAlias),
        VEK_ROW_LINKED(VekLayoutMoxExt, VekIDescendants),
        VEK_ROW_LINKED(VekLayoutMoxExt, VekIDrawing),
        VEK_ROW_LINKED(VekLayoutMoxExt, VekISpecObject),
        VEK_ROW_LINKED(VekLayoutMoxExt, LifeCycleObject),
        VEK_ROW_DIRECT(VekELayoutMoxDrwFactory, VekIDrwFactory),
        VEK_ROW_DIRECT(VekELayoutMoxJopCustomNaming, VekIJopCustomNaming),
        VEK_ROW_DIRECT(VekEMoxContLiteralsRoot, VekILiteralsRoot),
        VEK_ROW_DIRECT(VekEMoxContParmProvider, VekIParmProvider),
        VEK_ROW_DIRECT(VekEMoxLayoutProxyType, VekIZandorProxyType),
        VEK_ROW_DIRECT(VekELayoutProxyNavigateFilter, VekINavigateFilter),
        // Layout views and their make-ups.
        VEK_ROW_LINKED(VekViewMUMoxExtIDftViewMakeUp, VekIDftViewMakeUp),
        VEK_ROW_LINKED(VekViewMUMoxExtIDftViewMakeUp, VekIDftVMUObservable),
        VEK_ROW_LINKED(VekViewMoxExt, VekIMoxViewLinkModification),
        VEK_ROW_LINKED(VekViewMoxExt, VekIDbiLinkViewObservable),
        VEK_ROW_LINKED(VekViewMoxExt, VekIMechanicalFeature),
        VEK_ROW_LINKED(VekViewMoxExt, VekISketch),
        VEK_ROW_LINKED(VekViewMoxExt, VekISpecObject),
        VEK_ROW_LINKED(VekViewMoxExt, VekIView),
        VEK_ROW_LINKED(VekViewMoxExt, VekIViewOperatorsObservable),
        VEK_ROW_LINKED(VekViewMoxExt, VekIViewPlaneObservable),
        VEK_ROW_LINKED(VekViewMoxExt, LifeCycleObject),
        VEK_ROW_LINKED(VekViewMoxExt, VekI2DElementFactory),
        VEK_ROW_DIRECT(VekEViewMox, VekIMoxView),
        VEK_ROW_DIRECT(VekViewMoxExtIMoxViewInSet, VekIMoxViewInSet),
        VEK_ROW_DIRECT(VekAuxViewMoxExtIMoxViewUpdate, VekIMox3DPlaneSupportUpdate),
        VEK_ROW_LINKED(VekExtIISolateViewMox, VekIIsolate),
        VEK_ROW_DIRECT(VekExtILinkPositionViewMox, VekIDbiViewPositioningLink),
        VEK_ROW_IF(VekEMoxViewCalloutSpec, VekIDrwCalloutSpec, &VekCreateExtension<VekEMoxViewCalloutSpec>,
                   VekBinding::Direct, &IsCalloutView),
        VEK_ROW_DIRECT(VekEMoxLinkViewObserver, VekIDbiLinkViewObserver),
        // Sheets, their view-set managers and view sets.
        VEK_ROW_LINKED(VekSheetMoxExt, VekISheet),
        VEK_ROW_LINKED(VekSheetMoxExt, VekISheetViewsObservable),
        VEK_ROW_LINKED(VekSheetMoxExt, VekISpecObject),
        VEK_ROW_LINKED(VekSheetMoxExt, LifeCycleObject),
        VEK_ROW_LINKED(VekSheetMoxExtIViewSetManager, VekIViewSetManager),
        VEK_ROW_LINKED(VekViewSetMoxExtIViewSet, VekIViewSet),
        VEK_ROW_LINKED(VekViewSetMoxExtIViewSet, VekIViewSetMox),
        // Cut, copy and paste of the layout container, view sets and views.
        VEK_ROW_LINKED(ImplementationCCP_Mox, VekICutAndPastable),
        VEK_ROW_LINKED(VekViewSetMoxExtICutAndPastable, VekICutAndPastable),
        VEK_ROW_LINKED(VekViewMoxExtICutAndPastable, VekICutAndPastable),
        // Use-edges: start-ups of views, knowledge instances, owners, aggregated objects, export step, sub-view
        // refusals.
        VEK_ROW_LINKED(VekEViewMoxSketchObjectStartUps, VekISketchObjectStartUps),
        VEK_ROW_LINKED(VekDrwProjectedUseEdgeInstanceExt, VekIInstanceAttributes),
        VEK_ROW_LINKED(VekDrwProjectedUseEdgeInstanceExt, VekIInstance),
        VEK_ROW_LINKED(VekDrwIntersectedUseEdgeInstanceExt, VekIInstanceAttributes),
        VEK_ROW_LINKED(VekDrwIntersectedUseEdgeInstanceExt, VekIInstance),
        VEK_ROW_LINKED(VekDrwSilhouetteUseEdgeInstanceExt, VekIInstanceAttributes),
        VEK_ROW_LINKED(VekDrwSilhouetteUseEdgeInstanceExt, VekIInstance),
        VEK_ROW_LINKED(VekDrwOffsetUseEdgeInstanceExt, VekIInstanceAttributes),
        VEK_ROW_LINKED(VekDrwOffsetUseEdgeInstanceExt, VekIInstance),
        VEK_ROW_LINKED(VekESectionMoxDittoOwner, VekIDittoOwner),
        VEK_ROW_LINKED(VekESectionMoxFixTogetherOwner, VekIFixTogetherOwner),
        VEK_ROW_LINKED(VekESectionMoxUseEdgeOwner, VekIUseEdgeOwner),
        VEK_ROW_LINKED(VekESectionSubViewMoxDittoOwner, VekIDittoOwner),
        VEK_ROW_LINKED(VekESectionSubViewMoxFixTogetherOwner, VekIFixTogetherOwner),
        VEK_ROW_LINKED(VekESectionSubViewMoxUseEdgeOwner, VekIUseEdgeOwner),
        VEK_ROW_LINKED(VekEUseEdgeOwner, VekIUseEdgeOwner),
        VEK_ROW_LINKED(VekEUseEdgeAggrObject, VekIDftAggregatedObject),
        VEK_ROW_DIRECT(VekEUseEdgesMoxPDFExportData, VekIMoxPDFExportData),
        VEK_ROW_DIRECT(VekESubDftViewReorderableObject, VekIDftReorderableObject),
        // One object per query, so that its release is seen.
        VEK_ROW_IF(VekESubViewCheckableObject, VekIDftCheckableObject, &VekESubViewCheckableObject::Create,
                   VekBinding::TieUnlinked, nullptr),
        // Data versions and upgrades.
        VEK_ROW_DIRECT(VekMoxLayoutMoxExtIDftVersion, VekIDftVersion),
        VEK_ROW_DIRECT(VekMoxSectionMoxExtIDftVersion, VekIDftVersion),
        VEK_ROW_LINKED(VekMoxSectionMoxExtIDftVersion, VekIDbiSetVersion),
        VEK_ROW_DIRECT(VekMoxViewMoxExtIDftVersion, VekIDftVersion),
        VEK_ROW_LINKED(VekMoxViewMoxExtIDftVersion, VekIDbiSetVersion),
        VEK_ROW_DIRECT(VekEZandorDibUpgrade, VekIDibUpgrade),
        VEK_ROW_LINKED(VekEViewMoxDibUpgrade, VekIDibUpgrade),
        VEK_ROW_LINKED(VekEViewMoxUpgrade, VekIUpgrade),
        // Orientation flags: one row for the three types the class extends.
        VEK_ROW_DIRECT(VekEMoxPlaneOrientationFlag, VekIOrientationFlag),
        // Filterable objects of the layout and the filter engine.
        VEK_ROW_DIRECT(VekELayoutMoxVisuFilterable, VekIMoxVisuFilterable),
        VEK_ROW_DIRECT(VekESectionMoxVisuFilterable, VekIMoxVisuFilterable),
        VEK_ROW_DIRECT(VekEViewMoxVisuFilterable, VekIMoxVisuFilterable),
        VEK_ROW_LINKED(VekEFilterMoxVisuFilterAccess, VekIMoxVisuFilterAccess),
        VEK_ROW_LINKED(VekEFilterMoxVisuFilterAccess, VekIMoxVisuFilterableListener),
        VEK_ROW_LINKED(VekEFilterMoxVisuFilterAccess, VekIDrwSubscriber),
        VEK_ROW_LINKED(VekEFilterMoxVisuFilterAccess, VekIDrwUndoRedo),
        // Axis managers of associative views.
        VEK_ROW_LINKED(VekEAxisManagerMoxSpecObject, VekIDrwUpdateObservable),
        VEK_ROW_LINKED(VekEAxisManagerMoxSpecObject, VekISpecObject),
        VEK_ROW_LINKED(VekEAxisManagerMoxSpecObject, LifeCycleObject),
        VEK_ROW_DIRECT(VekEAxisManagerMoxAlias, VekIAlias),
        VEK_ROW_DIRECT(VekEAxisManagerMoxCCP, VekICutAndPastable),
        VEK_ROW_DIRECT(VekEAxisManagerMoxMfRestore, VekIMfRestore),
        VEK_ROW_DIRECT(VekEAxisManagerCCPPostProcess, VekIMmiCCPPostProcess),
    },
    {
        // create-by-name rows
        {"VekGormLayoutComponentsToolboxObject", &fctCreateVekGormLayoutComponentsToolboxObject},
    });

}  // namespace
