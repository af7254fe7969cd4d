#include "VekEViewMoxDrwUpdateListener.h"

#include "VekAssert.h"
#include "VekDrwUpdateToolbox.h"
#include "VekEViewMoxDrwUpdate.h"
#include "VekI2DArc.h"
#include "VekI2DImportedGeometry.h"
#include "VekI2DImportedGeometrySet.h"
#include "VekIDftSktEltsObservable.h"
#include "VekIDrwUpdateObservable.h"
#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekEViewMoxDrwUpdateListener, VekMetaClass::KindFreeStanding,
                        VekIDftSktEltsObserver::MetaObject(), VekNullLateType)

VekEViewMoxDrwUpdateListener::~VekEViewMoxDrwUpdateListener() {
    if (parent_ != nullptr) VEK_ASSERT_BOOL("Parent should have been reset earlier by a call to Destroy!");
}

HRESULT VekEViewMoxDrwUpdateListener::Attach(VekEViewMoxDrwUpdate* parent) {
    VEK_ENSURE_TRUE(parent_ == nullptr, "", E_FAIL);
    parent_ = parent;
    VekIDftSktEltsObservable_var observable(parent != nullptr ? parent->GetOwner() : nullptr);
    VEK_ENSURE_HANDLE(observable, E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(observable->AddSktEltsObserver(static_cast<VekIDftSktEltsObserver*>(this))),
                    "Failed to register listener", E_FAIL);
    observable_ = observable.get();
    return S_OK;
}

void VekEViewMoxDrwUpdateListener::Detach() {
    if (parent_ == nullptr) VEK_ASSERT_POINTER("");
    parent_ = nullptr;
    // The observable may outlive the view node; a listener left in it would be told of every later element.
    // When the observable belongs to the view itself it is already going and nothing can reach it.
    VekIDftSktEltsObservable_var observable(observable_.Get());
    observable_ = nullptr;
    if (observable) (void)observable->RemoveSktEltsObserver(static_cast<VekIDftSktEltsObserver*>(this));
}

HRESULT VekEViewMoxDrwUpdateListener::OnElementsAdded(const VekListValVekBaseUnknown_var& elements) {
    VEK_ENSURE_POINTER(parent_, E_UNEXPECTED);
    for (const VekBaseUnknown_var& element : elements) {
        VekBaseUnknown_var candidate;
        if (VekI2DImportedGeometry_var(element) && VekI2DArc_var(element))
            candidate = element;
        else if (VekI2DImportedGeometrySet_var set(element); set)
            candidate = VekBaseUnknown_var(set.get());
        else
            continue;
        VekIDrwUpdateObservable_var observable(candidate);
        if (!observable) {
            VEK_ASSERT_NULL_HANDLER();
            continue;
        }
        // The parent may be told at once (a new out-of-date arc) and tell its own dependents.
        if (FAILED(VekDrwUpdateToolbox::AddUpdateDependency(static_cast<VekIDrwUpdateListener*>(parent_),
                                                            observable.get())))
            VEK_ASSERT_BOOL("Failed to add imported arc to drw update graph");
    }
    return S_OK;
}
