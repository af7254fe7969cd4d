// The host's lock of a view ("View"): kept in the view's dress-up by the view's own adapter, whose lock hook
// runs on a change.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIDrwLock.h"

class VekViewLockExt : public VekImplements<VekExtension, VekIDrwLock> {
    VEK_DECLARE_CLASS(VekViewLockExt)
public:
    HRESULT SetLock(bool locked, const VekUnicodeString& text) override;
    HRESULT GetLock(bool& locked, const VekUnicodeString& text) override;

protected:
    VekViewLockExt() = default;
    ~VekViewLockExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
