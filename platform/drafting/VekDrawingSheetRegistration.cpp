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
#include "VekDictionary.h"
#include "VekDrawingAdapter.h"
#include "VekDrawingRemovalHook.h"
#include "VekModelEventsExt.h"
#include "VekSharedNames.h"
#include "VekSheetAdapter.h"
#include "VekSheetDescendantsExt.h"
#include "VekSheetPageManagerExt.h"
#include "VekSheetRemovalHook.h"
#include "VekSpecCatalog.h"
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
        return cls;
    };
    const VekMetaClass* pages = extend(VekSheetPageManagerExt::MetaObject(), {VekTypeName::LayoutMox});
    const VekMetaClass* formats = extend(VekDftDrawingFormatsExt::MetaObject(), {VekTypeName::LayoutMox});
    const VekMetaClass* drawingHook = extend(VekDrawingRemovalHook::MetaObject(), {VekTypeName::LayoutMox});
    const VekMetaClass* sheetHook = extend(VekSheetRemovalHook::MetaObject(), {VekTypeName::SheetMox});
    const VekMetaClass* sheetFormat = extend(VekDftSheetFormatExt::MetaObject(), {VekTypeName::SheetMox});
    // Views and make-ups are shown too: their model events chain up to their sheet.
    const VekMetaClass* events =
        extend(VekModelEventsExt::MetaObject(), {VekTypeName::SheetMox, "View", "DrwViewMakeUp"});
    const VekMetaClass* sheetChildren = extend(VekSheetDescendantsExt::MetaObject(), {VekTypeName::SheetMox});
    VekDictionary::Instance().AddRows({
        {VekDrawingAdapter::MetaObject(), VekIDrawing::MetaObject(), &VekCreateExtension<VekDrawingAdapter>},
        {VekDrawingAdapter::MetaObject(), VekISpecObject::MetaObject(), &VekCreateExtension<VekDrawingAdapter>},
        {VekDrawingAdapter::MetaObject(), VekIAlias::MetaObject(), &VekCreateExtension<VekDrawingAdapter>},
        {VekDrawingAdapter::MetaObject(), VekIDescendants::MetaObject(), &VekCreateExtension<VekDrawingAdapter>},
        {drawingHook, VekISpecRemovalHook::MetaObject(), &VekCreateExtension<VekDrawingRemovalHook>},
        {pages, VekISheetPageManager::MetaObject(), &VekCreateExtension<VekSheetPageManagerExt>},
        {formats, VekIDftDrawingFormats::MetaObject(), &VekCreateExtension<VekDftDrawingFormatsExt>},
        {VekZandorExt::MetaObject(), VekIZandor::MetaObject(), &VekCreateExtension<VekZandorExt>},
        {VekSheetAdapter::MetaObject(), VekISheet::MetaObject(), &VekCreateExtension<VekSheetAdapter>},
        {VekSheetAdapter::MetaObject(), VekISheetViewsObservable::MetaObject(), &VekCreateExtension<VekSheetAdapter>},
        {VekSheetAdapter::MetaObject(), VekISpecObject::MetaObject(), &VekCreateExtension<VekSheetAdapter>},
        {sheetHook, VekISpecRemovalHook::MetaObject(), &VekCreateExtension<VekSheetRemovalHook>},
        {sheetFormat, VekIDftSheetFormat::MetaObject(), &VekCreateExtension<VekDftSheetFormatExt>},
        {events, VekIModelEvents::MetaObject(), &VekCreateExtension<VekModelEventsExt>},
        {sheetChildren, VekIDescendants::MetaObject(), &VekCreateExtension<VekSheetDescendantsExt>},
        {VekDftFormatExt::MetaObject(), VekIDftFormat::MetaObject(), &VekCreateExtension<VekDftFormatExt>},
        {VekDftStandardExt::MetaObject(), VekIDftStandard::MetaObject(), &VekCreateExtension<VekDftStandardExt>},
        {VekDftStandardManagerExt::MetaObject(), VekIDftStandardManager::MetaObject(),
         &VekCreateExtension<VekDftStandardManagerExt>},
        {VekApplicativeRemoveLockExt::MetaObject(), VekIDbiApplicativeRemoveLock::MetaObject(),
         &VekCreateExtension<VekApplicativeRemoveLockExt>},
    });
    return true;
}

const bool registered = Register();

}  // namespace

bool VekDrawingSheetRegistered() { return registered; }
