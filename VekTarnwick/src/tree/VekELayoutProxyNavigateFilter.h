// Navigation filter of the layout proxy: the proxy is bookkeeping of the layout, never a node the tree walks into.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekINavigateFilter.h"

class VEK_TESTED_INTERNAL VekELayoutProxyNavigateFilter : public VekImplements<VekExtension, VekINavigateFilter> {
    VEK_DECLARE_CLASS(VekELayoutProxyNavigateFilter)
public:
    bool Evaluate(VekBaseUnknown* node) override;

protected:
    ~VekELayoutProxyNavigateFilter() override = default;
};
