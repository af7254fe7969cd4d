// The drawing factory of a layout root: refused as a whole, since sheets and views of a layout are made only by
// the layout's own toolboxes. Every operation logs its refusal, writes no output and answers E_NOTIMPL.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIDrwFactory.h"

class VEK_TESTED_INTERNAL VekELayoutMoxDrwFactory : public VekImplements<VekExtension, VekIDrwFactory> {
    VEK_DECLARE_CLASS(VekELayoutMoxDrwFactory)
public:
    HRESULT CreateDrwDressUp(const VekIID& iid, void** out) override;
    HRESULT CreateSheet(const VekIID& iid, void** out) override;
    HRESULT CreateViewName(const VekIID& iid, void** out) override;

protected:
    ~VekELayoutMoxDrwFactory() override = default;
};
