#include "VekExtIISolateViewAdapter.h"

#include "VekAssert.h"
#include "VekISketch.h"

VEK_DEFINE_CLASS(VekExtIISolateViewAdapter, VekMetaClass::KindStatelessExtension, VekIIsolate::MetaObject(), "View",
                 "VekDrafting")

HRESULT VekExtIISolateViewAdapter::Isolate(const VekListValVekBaseUnknown_var& elements) {
    VekISketch_var sketch(GetOwner());
    VEK_ENSURE_HANDLE(sketch, E_UNEXPECTED);
    const HRESULT rc = sketch->Isolate(elements);
    if (FAILED(rc)) return rc;
    return DoIsolate();
}

HRESULT VekExtIISolateViewAdapter::DoIsolate() { return S_OK; }
