// The drafting stand-in's late types and its default implementations: drawings and sheets of the host ("DrwDrawing",
// "DrwSheet") with the adapters' storage, formats and standards; the host interfaces the layout's own types
// ("LayoutMox", "SheetMox", "VekMoxCont") are expected to answer.
#include <initializer_list>

#include "LifeCycleObject.h"
#include "VekApplicativeRemoveLockExt.h"
#include "VekDftDrawingFormatsExt.h"
#include "VekDftFormatExt.h"
#include "VekDftSheetFormatExt.h"
#include "VekDftStandardExt.h"
#include "VekDftStandardManagerExt.h"
#include "VekDftVersionAdapter.h"
#include "VekDictionary.h"
#include "VekDrawingAdapter.h"
#include "VekDrawingRemovalHook.h"
#include "VekEDrawingDibUpgradeAdapter.h"
#include "VekModelEventsExt.h"
#include "VekRegistrationRow.h"
#include "VekSharedNames.h"
#include "VekSheetAdapter.h"
#include "VekSheetDescendantsExt.h"
#include "VekSheetPageManagerExt.h"
#include "VekSheetRemovalHook.h"
#include "VekSpecCatalog.h"
#include "VekTriContRelativesExt.h"
#include "VekZandorExt.h"

namespace {

const char* const DraftingCatalogText = R"(# Types of the drafting stand-in.
type DrwDrawing
  attr SheetList list feature aggregating
  attr CurrentSheet feature reference
  attr DrwComment string
  attr DrwResponsible string
  attr DrwFormats list feature aggregating
  attr DrwFinished boolean = false
type DrwSheet
  attr ViewList list feature aggregating
  attr MakeUpList list feature aggregating
  attr CurrentView feature reference
  attr SheetComment string
  attr SheetScale double = 1.0
  attr SheetFrame boolean = true
  attr ProjectionMethod integer = 0
  attr PickMode integer = 0
  attr SheetFormat string
  attr ViewNameRanks list integer
type DftFormat
  attr FormatName string
type DftStandard
  attr StandardName string
  attr FormatNames string
  attr IntParameters string
startup DrwDrawing DrwDrawing
startup DrwSheet DrwSheet
startup DftFormat DftFormat
startup DftStandard DftStandard
)";

bool Register() {
    (void)VekSpecCatalog::LoadText("VekDrafting.feat", DraftingCatalogText);
    // Implementations the layout's own types answer without deriving from the host's types.
    auto extend = [](const VekMetaClass* cls, std::initializer_list<const char*> types) {
        for (const char* t : types) const_cast<VekMetaClass*>(cls)->SetExtensionOf(VekDeclareLateType(t));
    };
    extend(VekSheetPageManagerExt::MetaObject(), {VekTypeName::LayoutMox});
    extend(VekDftDrawingFormatsExt::MetaObject(), {VekTypeName::LayoutMox});
    extend(VekDrawingRemovalHook::MetaObject(), {VekTypeName::LayoutMox});
    extend(VekSheetRemovalHook::MetaObject(), {VekTypeName::SheetMox});
    extend(VekDftSheetFormatExt::MetaObject(), {VekTypeName::SheetMox});
    // Views and make-ups are shown too: their model events chain up to their sheet.
    extend(VekModelEventsExt::MetaObject(), {VekTypeName::SheetMox, "View", "DrwViewMakeUp"});
    extend(VekSheetDescendantsExt::MetaObject(), {VekTypeName::SheetMox});
    VekDictionary::Instance().AddRows({
        VEK_ROW_DIRECT(VekDrawingAdapter, VekIDrawing),
        VEK_ROW_DIRECT(VekDrawingAdapter, VekISpecObject),
        VEK_ROW_DIRECT(VekDrawingAdapter, VekIAlias),
        VEK_ROW_DIRECT(VekDrawingAdapter, VekIDescendants),
        VEK_ROW_DIRECT(VekDrawingRemovalHook, VekISpecRemovalHook),
        VEK_ROW_DIRECT(VekDftVersionAdapter, VekIDftVersion),
        VEK_ROW_DIRECT(VekEDrawingDibUpgradeAdapter, VekIDibUpgrade),
        VEK_ROW_DIRECT(VekSheetPageManagerExt, VekISheetPageManager),
        VEK_ROW_DIRECT(VekDftDrawingFormatsExt, VekIDftDrawingFormats),
        VEK_ROW_DIRECT(VekZandorExt, VekIZandor),
        VEK_ROW_DIRECT(VekSheetAdapter, VekISheet),
        VEK_ROW_DIRECT(VekSheetAdapter, VekISheetViewsObservable),
        VEK_ROW_DIRECT(VekSheetAdapter, VekISpecObject),
        VEK_ROW_DIRECT(VekSheetRemovalHook, VekISpecRemovalHook),
        VEK_ROW_DIRECT(VekDftSheetFormatExt, VekIDftSheetFormat),
        VEK_ROW_DIRECT(VekModelEventsExt, VekIModelEvents),
        VEK_ROW_DIRECT(VekSheetDescendantsExt, VekIDescendants),
        VEK_ROW_DIRECT(VekDftFormatExt, VekIDftFormat),
        VEK_ROW_DIRECT(VekDftStandardExt, VekIDftStandard),
        VEK_ROW_DIRECT(VekDftStandardManagerExt, VekIDftStandardManager),
        VEK_ROW_DIRECT(VekApplicativeRemoveLockExt, VekIDbiApplicativeRemoveLock),
        VEK_ROW_DIRECT(VekTriContRelativesExt, VekITriContRelatives),
    });
    return true;
}

const bool registered = Register();

}  // namespace

bool VekDrawingSheetRegistered() { return registered; }
