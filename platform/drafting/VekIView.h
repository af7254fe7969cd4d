// Interface of a drafting view: a sketch feature placed on a sheet by a make-up. Its sheet is its father (the
// sheet's "ViewList" aggregates it); its type is "ViewType"; its dress-up and view name are aggregated children.
//   GetViewType()            "ViewType", 0 when not valuated
//   GetViewName()            the view-name feature; GetViewNameAsLiteral() its text
//   AddViewName(flag)        names the view from its naming type (the adapter's GetViewTypeForNaming) and its
//                            rank among the views of that naming type on its sheet
//   Update()                 the view's update (the adapter's, with the locked-view error)
//   GetSketch()              the view itself as a sketch
// Dimensions, texts, callouts and OLE sites are not modelled on this platform: E_NOTIMPL (or an empty answer),
// logged "Not Implemented".
#pragma once
#include "VekBaseUnknown.h"
#include "VekIContainer.h"
#include "VekIDrwDressUp.h"
#include "VekIGenerSpec.h"
#include "VekILinkableObject.h"
#include "VekISheet.h"
#include "VekISketch.h"
#include "VekISpecObject.h"
#include "VekList.h"
#include "VekString.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIView = VekIID::Parse("{9F5B7D20-4C6E-4A32-8B84-6E2F3A4B5C0F}");

class VekIView : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIView)
public:
    virtual VekUnicodeString GetComment() = 0;
    virtual VekISheet_var GetSheet() = 0;
    virtual VekIGenerSpec_var GetGenerSpec() = 0;
    virtual VekIDrwDressUp_var GetDressUp() = 0;
    virtual VekIContainer_var GetPart() = 0;
    virtual VekILinkableObject_var GetDoc() = 0;
    virtual HRESULT SetComment(const VekUnicodeString& comment) = 0;
    virtual HRESULT SetDressUp(VekIDrwDressUp_var dressUp) = 0;
    virtual void SetPart(VekIContainer_var part) = 0;
    virtual void SetDoc(VekILinkableObject_var doc) = 0;
    virtual int GetViewType() = 0;
    virtual void SetViewType(int viewType) = 0;
    virtual VekBaseUnknown_var GetViewName() = 0;
    virtual HRESULT AddViewName(int flag) = 0;
    virtual VekUnicodeString GetViewNameAsLiteral() = 0;
    virtual VekListValVekISpecObject_var GetSpecList() = 0;
    virtual void AddDrwCallout(VekBaseUnknown_var callout) = 0;
    virtual void RemoveDrwCallout(VekBaseUnknown_var callout) = 0;
    virtual HRESULT Update() = 0;
    virtual HRESULT AddDimension(VekBaseUnknown* dimension) = 0;
    virtual HRESULT RemoveDimension(VekBaseUnknown* dimension) = 0;
    virtual HRESULT ListDimensions(VekListValVekBaseUnknown_var& dimensions) = 0;
    virtual HRESULT ListDimensions(VekListValVekBaseUnknown_var& first, VekListValVekBaseUnknown_var& second,
                                   VekListValVekBaseUnknown_var& third, VekListValVekBaseUnknown_var& fourth) = 0;
    virtual HRESULT AddText(VekBaseUnknown* text) = 0;
    virtual HRESULT RemoveText(VekBaseUnknown* text) = 0;
    virtual VekListValVekBaseUnknown_var GetTextList() = 0;
    virtual bool IsCurrent() = 0;
    virtual int IsSketchView() = 0;
    virtual VekISketch_var GetSketch() = 0;
    virtual VekListValVekBaseUnknown_var GetOleSiteList() = 0;
};
VEK_DECLARE_HANDLE(VekIView);
