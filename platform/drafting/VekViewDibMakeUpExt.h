// The host's make-up behaviour of a view ("View"): angle, scale and frame of the make-up that places the view.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIDibViewMakeUp.h"

class VekViewDibMakeUpExt : public VekImplements<VekExtension, VekIDibViewMakeUp> {
    VEK_DECLARE_CLASS(VekViewDibMakeUpExt)
public:
    // E_FAIL (logged) when the view has no make-up.
    HRESULT GetAngle(double& angle) override;
    HRESULT SetAngle(double angle) override;
    HRESULT GetScale(double& scale) override;
    HRESULT SetScale(double scale) override;
    HRESULT GetFrameVisibility(bool& visible) override;
    HRESULT SetFrameVisibility(bool visible) override;

protected:
    VekViewDibMakeUpExt() = default;
    ~VekViewDibMakeUpExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
