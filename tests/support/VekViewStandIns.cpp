#include "VekViewStandIns.h"

#include <memory>
#include <set>

#include "VekAssert.h"
#include "VekBaseObject.h"
#include "VekClass.h"
#include "VekDictionary.h"
#include "VekExtension.h"
#include "VekI2DElementFactory.h"
#include "VekI3DPlaneDefinition.h"
#include "VekIDbiLinkViewObservable.h"
#include "VekIDbiLinkViewObserver.h"
#include "VekIDbiViewPositioningLink.h"
#include "VekIDescendants.h"
#include "VekIDrwSubscriber.h"
#include "VekIMoxAuxiliarySectionAssocManager.h"
#include "VekIMoxAuxiliarySectionProfile.h"
#include "VekIMoxAuxiliarySectionUpdate.h"
#include "VekIMoxSectionAssocParameter.h"
#include "VekIMoxSyncProfileView.h"
#include "VekISketch.h"
#include "VekISpecObject.h"
#include "VekIView.h"
#include "VekMoxAuxiliarySectionUpdateOperation.h"
#include "VekMoxViewsCreationToolbox.h"
#include "VekRegistrationRow.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"

namespace {

bool failingSubscriptions = false;

std::set<std::string>& Failing() {
    static std::set<std::string> calls;
    return calls;
}

bool Fails(const char* call) { return Failing().count(call) > 0; }

std::string NameOf(VekBaseUnknown* object) {
    VekISpecObject_var spec(object);
    return spec ? spec->GetDisplayName().ConvertToChar() : std::string("<none>");
}

void Record(const std::string& call) { view_standin::Journal().push_back(call); }

// The profile a profile view holds: its 2D points and line ends in the order of its elements (a line's end that
// repeats the point before it counts once), on the profile view's plane.
VekMoxSectionProfile* ProfileOf(VekBaseUnknown* profileView) {
    VekISketch_var sketch(profileView);
    if (!sketch) return nullptr;
    double o[3], d1[3], d2[3];
    if (FAILED(sketch->GetAxisData(o, d1, d2))) return nullptr;
    const VekMathPlane plane(VekMathPoint(o[0], o[1], o[2]), VekMathVector(d1[0], d1[1], d1[2]),
                             VekMathVector(d2[0], d2[1], d2[2]));
    std::vector<VekMathPoint2D> points;
    const auto add = [&points](double x, double y) {
        if (points.empty() || points.back().GetX() != x || points.back().GetY() != y) points.emplace_back(x, y);
    };
    VekIDescendants_var children(profileView);
    VekListValVekISpecObject_var all;
    if (children) (void)children->GetAllChildren("", all);
    for (const VekISpecObject_var& child : all) {
        VekListOfDouble data;
        if (child->IsAKindOfType("Point2D") &&
            SUCCEEDED(VekSpecAttrByName::GetDoubles(child.get(), "Point2DData", data)) && data.Size() == 2) {
            add(data[1], data[2]);
        } else if (child->IsAKindOfType("Line2D") &&
                   SUCCEEDED(VekSpecAttrByName::GetDoubles(child.get(), "Line2DData", data)) && data.Size() == 4) {
            add(data[1], data[2]);
            add(data[3], data[4]);
        }
    }
    std::vector<int> segments;
    for (std::size_t i = 1; i < points.size(); ++i) segments.push_back(static_cast<int>(i));
    return new VekMoxSectionProfile(plane, std::move(points), std::move(segments));
}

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
        if (failingSubscriptions || Fails("Subscribe")) return E_FAIL;
        if (subscribed_) return S_OK;
        subscribed_ = true;
        view_standin::Subscriptions().push_back(NameOf(GetOwner()));
        Record("Subscribe " + NameOf(GetOwner()));
        // A view positioned on another follows it.
        VekIDbiViewPositioningLink_var link(GetOwner());
        VekBaseUnknown_var reference;
        if (link && SUCCEEDED(link->GetReferenceView(reference)) && reference) {
            VekIDbiLinkViewObservable_var observable(reference);
            if (observable && VekIDbiLinkViewObserver_var(GetOwner()) &&
                SUCCEEDED(observable->AddLinkViewObserver(GetOwner())))
                Record("Observe " + NameOf(reference.get()) + " from " + NameOf(GetOwner()));
        }
        return S_OK;
    }
    HRESULT Unsubscribe() override {
        if (!subscribed_) return S_OK;
        subscribed_ = false;
        // Unsubscribed, a positioned view no longer follows its reference.
        VekIDbiViewPositioningLink_var link(GetOwner());
        VekBaseUnknown_var reference;
        if (link && SUCCEEDED(link->GetReferenceView(reference)) && reference) {
            VekIDbiLinkViewObservable_var observable(reference);
            if (observable && VekIDbiLinkViewObserver_var(GetOwner()))
                (void)observable->RemoveLinkViewObserver(GetOwner());
        }
        return S_OK;
    }
    int IsSubscribed() override { return subscribed_ ? 1 : 0; }
    HRESULT RefreshSubscriptions() override { return S_OK; }

private:
    bool subscribed_ = false;
};
VEK_DEFINE_CLASS(TstViewSubscriber, VekMetaClass::KindDataExtension, VekIDrwSubscriber::MetaObject(),
                 VekTypeName::ViewMox, "VekTest")

// Profile views subscribe the same way.
class TstProfileViewSubscriber : public TstViewSubscriber {
    VEK_DECLARE_CLASS(TstProfileViewSubscriber)
};
VEK_DEFINE_CLASS(TstProfileViewSubscriber, VekMetaClass::KindDataExtension, VekIDrwSubscriber::MetaObject(),
                 VekTypeName::ProfileView, "VekTest")

// Only a view whose "AssocManager" holds its profile view has a plane definition.
bool HoldsProfileView(VekBaseUnknown* view) {
    return VekSpecAttrByName::Has(view, VekAttrName::AssocManager) &&
           VekSpecAttrByName::GetFeature(view, VekAttrName::AssocManager);
}

class TstAuxiliaryView : public VekImplements<VekExtension, VekI3DPlaneDefinition, VekIMoxAuxiliarySectionProfile> {
    VEK_DECLARE_CLASS(TstAuxiliaryView)
public:
    VekISpecObject_var GetAssocManager() override {
        VekISpecObject_var profileView(VekSpecAttrByName::GetFeature(GetOwner(), VekAttrName::AssocManager));
        VEK_ENSURE_HANDLE(profileView, nullptr);
        return profileView;
    }
    HRESULT InvertProfile() override { return VekNotImplemented(); }
    int IsProfileInverted() override { return 0; }
    VekMoxSectionProfile* GetSectionProfile() override {
        if (Fails("GetSectionProfile")) return nullptr;
        VekISpecObject_var profileView = GetAssocManager();
        return profileView ? ProfileOf(profileView.get()) : nullptr;
    }
};
VEK_DEFINE_CLASS(TstAuxiliaryView, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 VekTypeName::ViewMox, "VekTest")

// The profile step fills nothing of its own: it tells what it was applied to, and can fail.
class TstProfileStep : public VekMoxAuxiliarySectionUpdateStep {
public:
    explicit TstProfileStep(std::string from) : from_(std::move(from)) {}
    HRESULT Apply(VekBaseUnknown* view) override {
        Record("ProfileStep from " + from_ + " on " + NameOf(view));
        return Fails("ProfileStep") ? E_FAIL : S_OK;
    }

private:
    std::string from_;
};

const char* KindOf(const VekMoxAuxiliarySectionUpdateOperation& operation) {
    return operation.DefinesProfileView() ? "modifiable" : "auxiliary";
}

class TstProfileView : public VekImplements<VekExtension, VekIMoxSyncProfileView, VekIMoxAuxiliarySectionAssocManager> {
    VEK_DECLARE_CLASS(TstProfileView)
public:
    HRESULT SetAssocView(VekBaseUnknown* view) override {
        VEK_ENSURE_POINTER(view, E_INVALIDARG);
        Record("SetAssocView " + NameOf(GetOwner()) + " to " + NameOf(view));
        return VekSpecAttrByName::SetLink(GetOwner(), VekAttrName::AssocView, view);
    }
    VekIView_var GetAssocView() override {
        return VekIView_var(VekSpecAttrByName::GetLink(GetOwner(), VekAttrName::AssocView));
    }
    HRESULT RemoveAssocView() override {
        Record("RemoveAssocView " + NameOf(GetOwner()));
        return VekSpecAttrByName::SetLink(GetOwner(), VekAttrName::AssocView, nullptr);
    }
    HRESULT InitializeSectionUpdateOperation(VekMoxAuxiliarySectionUpdateOperation& operation) override {
        Record(std::string("Initialize ") + KindOf(operation) + " from " + NameOf(GetOwner()));
        if (Fails("InitializeSectionUpdateOperation")) return E_FAIL;
        operation.SetProfileStep(std::make_unique<TstProfileStep>(NameOf(GetOwner())));
        return S_OK;
    }
    HRESULT UpdateAssocManager() override {
        Record("UpdateAssocManager " + NameOf(GetOwner()));
        return Fails("UpdateAssocManager") ? E_FAIL : S_OK;
    }
};
VEK_DEFINE_CLASS(TstProfileView, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 VekTypeName::ProfileView, "VekTest")

class TstAuxiliaryUpdate : public VekImplements<VekExtension, VekIMoxAuxiliarySectionUpdate> {
    VEK_DECLARE_CLASS(TstAuxiliaryUpdate)
public:
    HRESULT ApplyUpdateOperation(VekMoxAuxiliarySectionUpdateOperation& operation) override {
        Record(std::string("Apply ") + KindOf(operation) + " to " + NameOf(GetOwner()));
        VEK_ENSURE_HANDLE(VekISpecObject_var(GetOwner()), E_UNEXPECTED);
        VEK_ENSURE_TRUE(!Fails("ApplyUpdateOperation") && SUCCEEDED(operation.Apply(GetOwner())), "", E_UNEXPECTED);
        return S_OK;
    }
};
VEK_DEFINE_CLASS(TstAuxiliaryUpdate, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 VekTypeName::ViewMox, "VekTest")

class TstAssocParameter
    : public VekImplements<VekBaseObject, VekIMoxSectionAssocParameter, VekIMoxAuxiliarySectionAssocManager> {
public:
    explicit TstAssocParameter(const VekMoxSectionProfile& profile) : profile_(profile) {}
    HRESULT IsAValidSectionMoxParameter() override { return profile_.Get2DProfileCount() >= 2 ? S_OK : S_FALSE; }
    int GetDefaultSectionCutType() override { return 0; }
    HRESULT InitializeSectionUpdateOperation(VekMoxAuxiliarySectionUpdateOperation& operation) override {
        Record(std::string("Initialize ") + KindOf(operation) + " from the parameter of " +
               std::to_string(profile_.Get2DProfileCount()) + " points");
        if (Fails("InitializeSectionUpdateOperation")) return E_FAIL;
        operation.SetProfileStep(std::make_unique<TstProfileStep>("the parameter"));
        return S_OK;
    }
    HRESULT UpdateAssocManager() override {
        Record("UpdateAssocManager the parameter");
        return Fails("UpdateAssocManager") ? E_FAIL : S_OK;
    }

protected:
    ~TstAssocParameter() override = default;

private:
    VekMoxSectionProfile profile_;
};

}  // namespace

namespace view_standin {

void Register() {
    static const bool done = [] {
        VekDictionary::Instance().AddRows({
            VEK_ROW_DIRECT(TstViewSubscriber, VekIDrwSubscriber),
            VEK_ROW_DIRECT(TstProfileViewSubscriber, VekIDrwSubscriber),
            VEK_ROW_IF(TstAuxiliaryView, VekI3DPlaneDefinition, &VekCreateExtension<TstAuxiliaryView>,
                       VekBinding::Direct, &HoldsProfileView),
            VEK_ROW_IF(TstAuxiliaryView, VekIMoxAuxiliarySectionProfile, &VekCreateExtension<TstAuxiliaryView>,
                       VekBinding::Direct, &HoldsProfileView),
            VEK_ROW_DIRECT(TstProfileView, VekIMoxSyncProfileView),
            VEK_ROW_DIRECT(TstProfileView, VekIMoxAuxiliarySectionAssocManager),
            VEK_ROW_DIRECT(TstAuxiliaryUpdate, VekIMoxAuxiliarySectionUpdate),
        });
        return true;
    }();
    (void)done;
}

std::vector<std::string>& Subscriptions() {
    static std::vector<std::string> made;
    return made;
}

void FailSubscriptions(bool fail) { failingSubscriptions = fail; }

std::vector<std::string>& Journal() {
    static std::vector<std::string> calls;
    return calls;
}

void Fail(const std::string& call, bool fail) {
    if (fail)
        Failing().insert(call);
    else
        Failing().erase(call);
}

void FailNothing() {
    Failing().clear();
    failingSubscriptions = false;
}

VekISpecObject_var GiveProfileView(VekBaseUnknown* view, const VekMathPlane& plane,
                                   const std::vector<VekMathPoint2D>& points) {
    const VekISpecObject_var profileView =
        VekMoxViewsCreationToolbox::InstantiateProfileViewComponent(VekISpecObject_var(view).get());
    VekISketch_var sketch(profileView);
    VekI2DElementFactory_var elements(profileView);
    if (!sketch || !elements) return nullptr;
    VekMathVector first, second;
    plane.GetDirections(first, second);
    const VekMathPoint& o = plane.GetOrigin();
    const double origin[3] = {o.GetX(), o.GetY(), o.GetZ()};
    const double d1[3] = {first.GetX(), first.GetY(), first.GetZ()};
    const double d2[3] = {second.GetX(), second.GetY(), second.GetZ()};
    if (FAILED(sketch->SetAxisData(origin, d1, d2))) return nullptr;
    for (const VekMathPoint2D& point : points) {
        VekISpecObject_var made;
        if (FAILED(elements->CreatePoint(point.GetX(), point.GetY(), VekOut<VekISpecObject>(made)))) return nullptr;
    }
    return profileView;
}

VekBaseUnknown_var MakeParameter(const VekMoxSectionProfile& profile) {
    VekIMoxSectionAssocParameter* parameter = new TstAssocParameter(profile);
    return VekBaseUnknown_var::Adopt(parameter);
}

}  // namespace view_standin
