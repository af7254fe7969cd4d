// The host's drafting view behaviour over a sketch feature (late type "View" and its derived types): VekIView,
// VekIViewPlaneObservable and VekIViewOperatorsObservable on top of the sketch (VekSketchExtISpecObject). Keeps
// the plane observers and the operators listeners (weakly); everything else is in the feature. Library view
// extensions derive from it and override the hooks.
//   Update(context)          (VekISpecObject and VekIView) up to date: S_OK. Else DoBeforeViewUpdate; a locked
//                            view (VekIDrwLock) runs RaiseLockedViewUpdateError, which throws the update error (if
//                            it returns instead, the update answers E_FAIL); otherwise UpdateViewContent(context),
//                            whose answer the update answers, then DoAfterViewUpdate.
//   UpdateViewContent(ctx)   the sketch's own update (VekSketchExtISpecObject::Update: inputs, Build, flag, events)
//   Build()                  the sketch's evaluation
//   SetAxisData(...)         the sketch's; when the axis changed, DoAfterAxisChange, then the plane observers are
//                            told once (VekIViewPlaneObserver::OnViewPlaneChanged with the view)
//   AddViewName(flag)        DoBeforeNaming, GetViewTypeForNaming, then the name is written
//   SetLock (VekIDrwLock)    calls DoAfterLockChange when the state changed
// Hooks answer S_OK by default. Operations of the host that nothing here models answer E_NOTIMPL (or an empty
// answer) and log "Not Implemented".
#pragma once
#include "VekClass.h"
#include "VekDbiObservable.h"
#include "VekFromUnknown.h"
#include "VekIView.h"
#include "VekIViewOperatorsObservable.h"
#include "VekIViewPlaneObservable.h"
#include "VekSharedNames.h"
#include "VekSketchExtISpecObject.h"

inline constexpr VekIID CLSID_VekViewAdapter = VekIID::Parse("{A0463C7D-E687-4819-BA0E-8B5E2F8D0378}");

class VekViewAdapter
    : public VekImplements<VekSketchExtISpecObject, VekIView, VekIViewPlaneObservable, VekIViewOperatorsObservable> {
    VEK_DECLARE_CLASS(VekViewAdapter)
    VEK_DECLARE_FROM_UNKNOWN(VekViewAdapter)
public:
    static constexpr const char* ViewTypeAttr = VekAttrName::ViewType;

    // Slots the library overrides, in this order.
    HRESULT Build() override;
    void SetUpToDate(bool upToDate) override;
    void SetViewType(int viewType) override;
    VekListValVekISpecObject_var GetSpecList() override;
    int IsSketchView() override;
    VekILinkableObject_var GetDoc() override;
    VekIGenerSpec_var GetGenerSpec() override;
    VekIContainer_var GetPart() override;
    void SetPart(VekIContainer_var part) override;
    void SetDoc(VekILinkableObject_var doc) override;
    void AddDrwCallout(VekBaseUnknown_var callout) override;
    void RemoveDrwCallout(VekBaseUnknown_var callout) override;
    // Hooks, in slot order.
    virtual HRESULT DoBeforeViewUpdate(VekISpecObject_var context);
    virtual HRESULT DoAfterViewUpdate(VekISpecObject_var context);
    virtual HRESULT DoBeforeNaming();
    virtual HRESULT UpdateViewContent(VekISpecObject_var context);
    virtual HRESULT RaiseLockedViewUpdateError();
    virtual HRESULT DoAfterLockChange(bool locked);
    virtual HRESULT GetViewTypeForNaming(int& viewType);
    virtual HRESULT DoAfterAxisChange();

    // VekISpecObject
    HRESULT Update(VekISpecObject_var context = nullptr) override;

    // VekI2DElementFactory: the new set joins the view's use-edge owner (VekIDftAggregatedObject::AddToOwner); when
    // it cannot, it is deleted again and the owner's answer is answered.
    HRESULT CreateImportSet(VekUseEdgeKind kind, VekBaseUnknown* element3D, VekISpecObject** out) override;

    // VekISketch
    HRESULT SetAxisData(const double* origin, const double* firstDirection, const double* secondDirection) override;

    // VekIView (the rest)
    VekUnicodeString GetComment() override;
    VekISheet_var GetSheet() override;
    VekIDrwDressUp_var GetDressUp() override;
    HRESULT SetComment(const VekUnicodeString& comment) override;
    HRESULT SetDressUp(VekIDrwDressUp_var dressUp) override;
    int GetViewType() override;
    VekBaseUnknown_var GetViewName() override;
    HRESULT AddViewName(int flag) override;
    VekUnicodeString GetViewNameAsLiteral() override;
    HRESULT Update() override;
    HRESULT AddDimension(VekBaseUnknown* dimension) override;
    HRESULT RemoveDimension(VekBaseUnknown* dimension) override;
    HRESULT ListDimensions(VekListValVekBaseUnknown_var& dimensions) override;
    HRESULT ListDimensions(VekListValVekBaseUnknown_var& first, VekListValVekBaseUnknown_var& second,
                           VekListValVekBaseUnknown_var& third, VekListValVekBaseUnknown_var& fourth) override;
    HRESULT AddText(VekBaseUnknown* text) override;
    HRESULT RemoveText(VekBaseUnknown* text) override;
    VekListValVekBaseUnknown_var GetTextList() override;
    bool IsCurrent() override;
    VekISketch_var GetSketch() override;
    VekListValVekBaseUnknown_var GetOleSiteList() override;

    // VekIViewPlaneObservable
    HRESULT AddObserver(VekBaseUnknown* observer) override { return AddPlaneListener(observer); }
    HRESULT RemoveObserver(VekBaseUnknown* observer) override { return RemovePlaneListener(observer); }
    HRESULT AddPlaneListener(VekBaseUnknown* observer);
    HRESULT RemovePlaneListener(VekBaseUnknown* observer);

    // VekIViewOperatorsObservable
    HRESULT AddOperatorsListener(VekBaseUnknown* listener) override;
    HRESULT RemoveOperatorsListener(VekBaseUnknown* listener) override;

    // Lock state kept in the dress-up (what VekIDrwLock on the view answers).
    HRESULT SetLock(bool locked);
    HRESULT GetLock(bool& locked);

protected:
    VekViewAdapter() = default;
    ~VekViewAdapter() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    HRESULT NotifyPlaneObservers();
    VekDbiObservable planeObservers_;
    VekDbiObservable operatorsListeners_;
};
