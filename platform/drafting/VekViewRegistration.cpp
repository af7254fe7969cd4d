// The drafting stand-in's view side: late types of make-ups, dress-ups and view names (whose parts are knowledge
// objects), and the default implementations of views ("View": with their redraw node), the isolation of use-edges,
// dittos joining their owner, make-ups ("DrwViewMakeUp"), the layout container ("VekMoxCont") and the visualization
// properties of every feature.
#include "LifeCycleObject.h"
#include "VekADrawingViewExt.h"
#include "VekDbiVersionAdapter.h"
#include "VekDftViewMakeUpAdapter.h"
#include "VekDftVirtualNodeManagerExt.h"
#include "VekDictionary.h"
#include "VekDittoAggrObjectExt.h"
#include "VekDrwDressUpExt.h"
#include "VekDrwFactoryExt.h"
#include "VekDrwPositionRelationExt.h"
#include "VekEViewUpgradeAdapter.h"
#include "VekEViewSketchAppPlugAdapter.h"
#include "VekExtIISolateViewAdapter.h"
#include "VekExtILinkPositionAdapter.h"
#include "VekExtViewCCPAdapter.h"
#include "VekGenerSpecExt.h"
#include "VekMakeUpSubscriberExt.h"
#include "VekRegistrationRow.h"
#include "VekSharedNames.h"
#include "VekSpecCatalog.h"
#include "VekUseEdgeIsolateExt.h"
#include "VekViewAdapter.h"
#include "VekViewDibMakeUpExt.h"
#include "VekViewLockExt.h"
#include "VekViewNameOwnerExt.h"
#include "VekVisPropertiesExt.h"

// Declared by hand, so the name and parameter list must stay in step with the definition or the
// link fails.
bool VekSketcherRegistered();

namespace {

// Parsed at run time, so the compiler does not catch a slip in it. An attr line gives name, kind
// and an optional default: MakeUpScale is a double that starts at 1.0. The startup lines follow
// the types they name, and DrwPositionRelation has none. The text opens right after the bracket,
// so it has no blank first line.
const char* const ViewCatalogText = R"(# View-side types of the drafting stand-in.
type DrwViewMakeUp
  attr MakeUpScale double = 1.0
  attr MakeUpAngle double = 0.0
  attr MakeUpAxisData list double
  attr MakeUpFrame boolean = true
  attr MakeUpAxis boolean = false
  attr MakeUpViewLink feature reference
  attr MakeUpAlignDirection list double
  attr MakeUpPositionLinkMode integer = -1
  attr MakeUpOrientLinkMode integer = -1
  attr MakeUpPositionRelation feature aggregating
type DrwPositionRelation
  attr ControlRelation feature aggregating
  attr RelationView external
  attr RelationReference external
type DrwDressUp
  attr DressUpLocked boolean = false
  attr DressUpComment string
type DrwViewName
  attr ViewNameText string
  attr ViewNameRank integer = 0
  attr ViewNameRankType integer = 0
  attr ViewNamePrefix feature aggregating
  attr ViewNameIdent feature aggregating
  attr ViewNameSuffix feature aggregating
  attr ViewNameFormula feature aggregating input
startup DrwViewMakeUp DrwViewMakeUp
startup DrwDressUp DrwDressUp
startup DrwViewName DrwViewName
)";

// Calls the sketcher's registration before loading the view catalog. That reference also makes the
// linker bring in the sketcher's object file when it sits in a static library.
bool Register() {
    (void)VekSketcherRegistered();
    (void)VekSpecCatalog::LoadText("VekDraftingViews.feat", ViewCatalogText);
    // Attaches the one use-edge isolation class to thirteen late types by name; a further use-edge
    // type needs its name here to be covered. The names taken from VekTypeName must be character
    // pointers or arrays like the literals, or the braced list has no common type to deduce.
    // MetaObject is cast because SetExtensionOf changes the metaclass.
    for (const char* type :
         {"ProjectedGeometry", "IntersectedGeometry", "SilhouetteGeometry", "OffsetGeometry", "R21ProjectedGeometry",
          "R21IntersectedGeometry", "R21SilhouetteGeometry", VekTypeName::IntersectedGeometryMox,
          VekTypeName::OffsetGeometryMox, VekTypeName::SilhouetteGeometryMox, VekTypeName::R21ProjectedGeometryMox,
          VekTypeName::R21IntersectedGeometryMox, VekTypeName::R21SilhouetteGeometryMox})
        const_cast<VekMetaClass*>(VekUseEdgeIsolateExt::MetaObject())->SetExtensionOf(VekDeclareLateType(type));
    // One row pairs one class with one interface, so a class serving several interfaces is
    // repeated: VekViewAdapter has seven rows. VekIIsolate appears twice, once for views and once
    // for the use-edge types attached above. VekIDrwLock is paired with VekViewLockExt, although
    // the lock state is reached through the adapter's own SetLock and GetLock.
    VekDictionary::Instance().AddRows({
        VEK_ROW_DIRECT(VekViewAdapter, VekISpecObject),
        VEK_ROW_DIRECT(VekViewAdapter, VekISketch),
        VEK_ROW_DIRECT(VekViewAdapter, VekI2DElementFactory),
        VEK_ROW_DIRECT(VekViewAdapter, LifeCycleObject),
        VEK_ROW_DIRECT(VekViewAdapter, VekIView),
        VEK_ROW_DIRECT(VekExtViewCCPAdapter, VekICutAndPastable),
        VEK_ROW_DIRECT(VekViewAdapter, VekIViewPlaneObservable),
        VEK_ROW_DIRECT(VekViewAdapter, VekIViewOperatorsObservable),
        VEK_ROW_DIRECT(VekEViewSketchAppPlugAdapter, VekISketchApplPlug),
        VEK_ROW_DIRECT(VekEViewSketchAppPlugAdapter, VekIDftSktEltsObservable),
        VEK_ROW_DIRECT(VekGenerSpecExt, VekIGenerSpec),
        VEK_ROW_DIRECT(VekViewLockExt, VekIDrwLock),
        VEK_ROW_DIRECT(VekViewNameOwnerExt, VekIViewNameOwner),
        VEK_ROW_DIRECT(VekViewDibMakeUpExt, VekIDibViewMakeUp),
        VEK_ROW_DIRECT(VekVisPropertiesExt, VekIVisProperties),
        VEK_ROW_DIRECT(VekDftViewMakeUpAdapter, VekIDftViewMakeUp),
        VEK_ROW_DIRECT(VekDftViewMakeUpAdapter, VekIDftVMUObservable),
        VEK_ROW_DIRECT(VekMakeUpSubscriberExt, VekIDrwSubscriber),
        VEK_ROW_DIRECT(VekDrwDressUpExt, VekIDrwDressUp),
        VEK_ROW_DIRECT(VekDrwFactoryExt, VekIDrwFactory),
        VEK_ROW_DIRECT(VekADrawingViewExt, VekIADrawingView),
        VEK_ROW_DIRECT(VekExtIISolateViewAdapter, VekIIsolate),
        VEK_ROW_DIRECT(VekExtILinkPositionAdapter, VekIDbiViewPositioningLink),
        VEK_ROW_DIRECT(VekDbiVersionAdapter, VekIDftVersion),
        VEK_ROW_DIRECT(VekDbiVersionAdapter, VekIDbiSetVersion),
        VEK_ROW_DIRECT(VekEViewUpgradeAdapter, VekIUpgrade),
        VEK_ROW_DIRECT(VekDftVirtualNodeManagerExt, VekIDftVirtualNodeManager),
        VEK_ROW_DIRECT(VekUseEdgeIsolateExt, VekIIsolate),
        VEK_ROW_DIRECT(VekDittoAggrObjectExt, VekIDftAggregatedObject),
        VEK_ROW_DIRECT(VekDrwPositionRelationExt, VekIDrwRelation),
        VEK_ROW_DIRECT(VekDrwPositionRelationExt, VekIParmRestore),
    });
    // True says that the steps have run; the answer of LoadText is dropped and does not show here.
    return true;
}

// Initialising this constant is what runs Register, once, normally before main or while the shared
// library loads. Removing it as an unread flag would take the types and rows with it.
const bool registered = Register();

}  // namespace

// Gives other source files a symbol to refer to, which keeps this object file, and so its
// registration, in a link from a static library. Called from another static initialiser that
// happens to run earlier, it answers false, since the constant is still zero then.
bool VekViewsRegistered() { return registered; }
