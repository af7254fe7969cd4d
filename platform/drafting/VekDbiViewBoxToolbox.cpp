/*
 * Wraps a view box in a reference-counted parameter object, so that the host can pass it through
 * an interface. The object starts with the default box; InitFromSheet or SetViewBox replaces it,
 * and reads hand out copies, so a changed copy must be set again to take effect.
 */
#include "VekDbiViewBoxToolbox.h"

#include "VekAssert.h"
#include "VekBaseObject.h"
#include "VekClass.h"
#include "VekISheet.h"

VEK_DEFINE_INTERFACE(VekIDbiViewBox, "VekDrafting")

namespace {

// The parameter object: a free-standing holder of one box.
class ViewBoxParam : public VekImplements<VekBaseObject, VekIDbiViewBox> {
public:
    HRESULT InitFromSheet(VekBaseUnknown* sheet) override {
        VekISheet_var drafting(sheet);
        if (!drafting) {
            VEK_ASSERT_NULL_HANDLER();
            return E_INVALIDARG;
        }
        // Starts from a default box, so an earlier SetViewBox is lost: call this first and adjust
        // afterwards. The sheet's projection method is stored unchecked as positioning mode.
        VekDbiViewBox box;
        box.SetPositioningMode(drafting->GetProjectionMethod());
        box_ = box;
        return S_OK;
    }
    HRESULT GetViewBox(VekDbiViewBox& box) override {
        box = box_;
        return S_OK;
    }
    HRESULT SetViewBox(const VekDbiViewBox& box) override {
        box_ = box;
        return S_OK;
    }

protected:
    ~ViewBoxParam() override = default;

private:
    VekDbiViewBox box_;
};

}  // namespace

HRESULT VekDbiViewBoxToolbox::CreateDbiViewBoxParam(VekIDbiViewBox** param) {
    if (param == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_INVALIDARG;
    }
    *param = new ViewBoxParam;
    return S_OK;
}

HRESULT VekDbiViewBoxToolbox::ExtractViewBox(VekIDbiViewBox* param, VekDbiViewBox& box) {
    if (param == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_INVALIDARG;
    }
    return param->GetViewBox(box);
}
