// The host's isolation of a view (VekIIsolate): the view's sketch isolates the imported elements given, then the
// DoIsolate hook runs, whose default does nothing. Library extensions derive from it.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIIsolate.h"

class VekExtIISolateViewAdapter : public VekImplements<VekExtension, VekIIsolate> {
    VEK_DECLARE_CLASS(VekExtIISolateViewAdapter)
public:
    HRESULT Isolate(const VekListValVekBaseUnknown_var& elements) override;
    virtual HRESULT DoIsolate();

protected:
    ~VekExtIISolateViewAdapter() override = default;
};
