// Interface of a container's drawing factory: makes the drafting objects of a view.
//   CreateDrwDressUp(iid, out)   a new dress-up feature ("DrwDressUp") in the container, answered for iid
//   CreateViewName(iid, out)     a new view-name feature ("DrwViewName") in the container, answered for iid
//   CreateSheet(iid, out)        sheets are made by their own toolboxes on this platform: E_NOTIMPL, logged
// A null out pointer answers E_INVALIDARG (logged); the out pointer carries a reference.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDrwFactory = VekIID::Parse("{9F5B7D20-4C6E-4A32-8B84-6E2F3A4B5C0E}");

class VekIDrwFactory : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDrwFactory)
public:
    virtual HRESULT CreateDrwDressUp(const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateSheet(const VekIID& iid, void** out) = 0;
    virtual HRESULT CreateViewName(const VekIID& iid, void** out) = 0;
};
VEK_DECLARE_HANDLE(VekIDrwFactory);
