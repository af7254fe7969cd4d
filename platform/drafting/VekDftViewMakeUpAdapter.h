// The host's view make-up behaviour (late type "DrwViewMakeUp" and its derived types): VekIDftViewMakeUp and
// VekIDftVMUObservable over the make-up feature (VekIDrwSubscriber is VekMakeUpSubscriberExt's). Keeps scale
// ("MakeUpScale"), angle ("MakeUpAngle"), axis origin ("MakeUpAxisData"), frame and axis visibility ("MakeUpFrame",
// "MakeUpAxis") and view link ("MakeUpViewLink") in the feature; the view is "ViewMakeUpView". Keeps the make-up
// observers (weakly). Library make-up extensions derive from it.
//   GetSheet(out)         the sheet whose "MakeUpList" holds the make-up (its father)
//   GetScaleFactor(out)   the make-up's scale times its sheet's scale
//   every Set*            DoBeforeChange(what); the write; when the value changed, DoAfterChange(what), then the
//                         observers are told once (VekIDftVMUObserver::OnMakeUpModified)
//   LinkWith(view)        DoCheckLink(view) must succeed; the view must be a view of the make-up's document other
//                         than the make-up's own. The first link also makes the make-up's positioning relation
//                         ("MakeUpPositionRelation", with its knowledge relation as "ControlRelation"), a new link
//                         binds it again; RemoveViewLink deletes it, so link and relation come and go together
//   DoGetDelegated(out)   the object the make-up delegates to: its view
#pragma once
#include "VekClass.h"
#include "VekDbiObservable.h"
#include "VekExtension.h"
#include "VekFromUnknown.h"
#include "VekIDftVMUObservable.h"
#include "VekIDftVMUObserver.h"
#include "VekIDftViewMakeUp.h"

inline constexpr VekIID CLSID_VekDftViewMakeUpAdapter = VekIID::Parse("{BBFC51A4-1B28-4245-A43F-465B4BCEBE08}");

class VekDftViewMakeUpAdapter : public VekImplements<VekExtension, VekIDftViewMakeUp, VekIDftVMUObservable> {
    VEK_DECLARE_CLASS(VekDftViewMakeUpAdapter)
    VEK_DECLARE_FROM_UNKNOWN(VekDftViewMakeUpAdapter)
public:
    static constexpr const char* ViewAttr = "ViewMakeUpView";

    // Slots the library overrides, in this order.
    HRESULT GetSheet(VekBaseUnknown_var& sheet) override;
    HRESULT GetScaleFactor(double& factor) override;
    HRESULT SetAxisVisibility(bool visible) override;
    HRESULT IsAxisVisible(bool& visible) override;
    virtual HRESULT DoBeforeChange(VekVMUChange change);
    virtual HRESULT DoAfterChange(VekVMUChange change);
    virtual HRESULT DoCheckLink(VekBaseUnknown* view);
    virtual HRESULT DoGetDelegated(VekBaseUnknown_var& delegated);

    // VekIDftViewMakeUp (the rest)
    HRESULT GetScale(double& scale) override;
    HRESULT GetAngle(double& angle) override;
    HRESULT GetPosition(double& x, double& y) override;
    HRESULT SetScale(double scale) override;
    HRESULT SetAngle(double angle) override;
    HRESULT SetPosition(double x, double y) override;
    HRESULT IsFrameVisible(bool& visible) override;
    HRESULT SetFrameVisibility(bool visible) override;
    HRESULT LinkWith(VekBaseUnknown* view) override;
    HRESULT RemoveViewLink() override;
    HRESULT GetViewLink(VekBaseUnknown_var& view) override;
    HRESULT GetView(VekBaseUnknown_var& view) override;
    HRESULT GetAxisData(double& x, double& y) override;
    HRESULT SetAxisData(double x, double y) override;
    HRESULT GetPositioning(VekBaseUnknown_var& link, int& mode, VekBaseUnknown_var& relation) override;

    // Drops the view link, the alignment and the link modes, keeping the positioning relation (its detach).
    HRESULT ClearViewLink();
    // Deletes the positioning relation (S_FALSE when there is none).
    HRESULT DeletePositionRelation();

    // VekIDftVMUObservable
    HRESULT AddVMUObserver(VekBaseUnknown* observer) override;
    HRESULT RemoveVMUObserver(VekBaseUnknown* observer) override;

    // Tells the observers once, over a snapshot.
    HRESULT Notify(VekVMUChange change);

    // Writes the make-up's first values (axis origin, scale, angle) without hooks or notices.
    HRESULT InitAttributes(double x, double y, double scale, double angle);

protected:
    VekDftViewMakeUpAdapter() = default;
    ~VekDftViewMakeUpAdapter() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    // Runs the before hook, the write and, when something changed, the after hook and the notice.
    template <class Write>
    HRESULT Change(VekVMUChange change, Write write);
    HRESULT BindPositionRelation();

    VekDbiObservable observers_;
};
