// The drafting stand-in's view side: late types of make-ups, dress-ups and view names, and the default
// implementations of views ("View"), make-ups ("DrwViewMakeUp") and the layout container ("VekMoxCont").
#include "LifeCycleObject.h"
#include "VekDftViewMakeUpAdapter.h"
#include "VekDictionary.h"
#include "VekDrwDressUpExt.h"
#include "VekDrwFactoryExt.h"
#include "VekEViewSketchAppPlugAdapter.h"
#include "VekGenerSpecExt.h"
#include "VekMakeUpSubscriberExt.h"
#include "VekSpecCatalog.h"
#include "VekViewAdapter.h"
#include "VekViewLockExt.h"
#include "VekViewNameOwnerExt.h"

bool VekSketcherRegistered();

namespace {

const char* const ViewCatalogText = R"(# View-side types of the drafting stand-in.
type DrwViewMakeUp
  attr MakeUpScale double = 1.0
  attr MakeUpAngle double = 0.0
  attr MakeUpAxisData list double
  attr MakeUpFrame boolean = true
  attr MakeUpAxis boolean = false
  attr MakeUpViewLink feature reference
type DrwDressUp
  attr DressUpLocked boolean = false
  attr DressUpComment string
type DrwViewName
  attr ViewNameText string
startup DrwViewMakeUp DrwViewMakeUp
startup DrwDressUp DrwDressUp
startup DrwViewName DrwViewName
)";

bool Register() {
    (void)VekSketcherRegistered();
    (void)VekSpecCatalog::LoadText("VekDraftingViews.feat", ViewCatalogText);
    const VekMetaClass* view = VekViewAdapter::MetaObject();
    const VekMetaClass* makeUp = VekDftViewMakeUpAdapter::MetaObject();
    const VekMetaClass* plug = VekEViewSketchAppPlugAdapter::MetaObject();
    VekDictionary::Instance().AddRows({
        {view, VekISpecObject::MetaObject(), &VekCreateExtension<VekViewAdapter>},
        {view, VekISketch::MetaObject(), &VekCreateExtension<VekViewAdapter>},
        {view, VekI2DElementFactory::MetaObject(), &VekCreateExtension<VekViewAdapter>},
        {view, LifeCycleObject::MetaObject(), &VekCreateExtension<VekViewAdapter>},
        {view, VekIView::MetaObject(), &VekCreateExtension<VekViewAdapter>},
        {view, VekIViewPlaneObservable::MetaObject(), &VekCreateExtension<VekViewAdapter>},
        {view, VekIViewOperatorsObservable::MetaObject(), &VekCreateExtension<VekViewAdapter>},
        {plug, VekISketchApplPlug::MetaObject(), &VekCreateExtension<VekEViewSketchAppPlugAdapter>},
        {plug, VekIDftSktEltsObservable::MetaObject(), &VekCreateExtension<VekEViewSketchAppPlugAdapter>},
        {VekGenerSpecExt::MetaObject(), VekIGenerSpec::MetaObject(), &VekCreateExtension<VekGenerSpecExt>},
        {VekViewLockExt::MetaObject(), VekIDrwLock::MetaObject(), &VekCreateExtension<VekViewLockExt>},
        {VekViewNameOwnerExt::MetaObject(), VekIViewNameOwner::MetaObject(), &VekCreateExtension<VekViewNameOwnerExt>},
        {makeUp, VekIDftViewMakeUp::MetaObject(), &VekCreateExtension<VekDftViewMakeUpAdapter>},
        {makeUp, VekIDftVMUObservable::MetaObject(), &VekCreateExtension<VekDftViewMakeUpAdapter>},
        {VekMakeUpSubscriberExt::MetaObject(), VekIDrwSubscriber::MetaObject(),
         &VekCreateExtension<VekMakeUpSubscriberExt>},
        {VekDrwDressUpExt::MetaObject(), VekIDrwDressUp::MetaObject(), &VekCreateExtension<VekDrwDressUpExt>},
        {VekDrwFactoryExt::MetaObject(), VekIDrwFactory::MetaObject(), &VekCreateExtension<VekDrwFactoryExt>},
    });
    return true;
}

const bool registered = Register();

}  // namespace

bool VekViewsRegistered() { return registered; }
