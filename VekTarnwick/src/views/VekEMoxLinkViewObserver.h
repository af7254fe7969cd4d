// A view positioned on another view follows it: told that the other view moved or changed, it brings its own
// positioning link up to date.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIDbiLinkViewObserver.h"

class VEK_TESTED_INTERNAL VekEMoxLinkViewObserver : public VekImplements<VekExtension, VekIDbiLinkViewObserver> {
    VEK_DECLARE_CLASS(VekEMoxLinkViewObserver)
public:
    // The notifying view is not used: the view's own link names its reference. Always S_OK.
    HRESULT OnLinkViewModified(VekBaseUnknown* view) override;

protected:
    ~VekEMoxLinkViewObserver() override = default;
};
