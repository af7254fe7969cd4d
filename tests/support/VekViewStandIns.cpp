#include "VekViewStandIns.h"

#include "VekClass.h"
#include "VekDictionary.h"
#include "VekExtension.h"
#include "VekIDrwSubscriber.h"
#include "VekISpecObject.h"
#include "VekRegistrationRow.h"
#include "VekSharedNames.h"

namespace {

bool failing = false;

class TstViewSubscriber : public VekImplements<VekExtension, VekIDrwSubscriber> {
    VEK_DECLARE_CLASS(TstViewSubscriber)
public:
    VekCallbackHandle AddSubscription(VekBaseUnknown*, const std::string&, VekCallbackFunction, void*) override {
        return {};
    }
    HRESULT RemoveSubscriptionsOn(VekBaseUnknown*) override { return S_OK; }
    HRESULT RemoveInterfaceSubscriptions(const std::string&) override { return S_OK; }
    VekCallbackManager* GetCallbackManager() override { return nullptr; }
    HRESULT Subscribe() override {
        if (failing) return E_FAIL;
        if (subscribed_) return S_OK;
        subscribed_ = true;
        VekISpecObject_var spec(GetOwner());
        view_standin::Subscriptions().push_back(spec ? spec->GetDisplayName().ConvertToChar() : "<none>");
        return S_OK;
    }
    HRESULT Unsubscribe() override {
        subscribed_ = false;
        return S_OK;
    }
    int IsSubscribed() override { return subscribed_ ? 1 : 0; }
    HRESULT RefreshSubscriptions() override { return S_OK; }

private:
    bool subscribed_ = false;
};
VEK_DEFINE_CLASS(TstViewSubscriber, VekMetaClass::KindDataExtension, VekIDrwSubscriber::MetaObject(),
                 VekTypeName::ViewMox, "VekTest")

}  // namespace

namespace view_standin {

void Register() {
    static const bool done = [] {
        VekDictionary::Instance().AddRows({VEK_ROW_DIRECT(TstViewSubscriber, VekIDrwSubscriber)});
        return true;
    }();
    (void)done;
}

std::vector<std::string>& Subscriptions() {
    static std::vector<std::string> made;
    return made;
}

void FailSubscriptions(bool fail) { failing = fail; }

}  // namespace view_standin
