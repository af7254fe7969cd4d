// Interface of a visitor of a parameter publisher's children (VekIParmPublisher::VisitChildren).
//   Visit(child)   called once per child, in publishing order; a failure is passed back by the visit
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIParmVisitor = VekIID::Parse("{9F3C5A20-4E6B-4D17-8B29-6E1F0A2C3D01}");

class VekIParmVisitor : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIParmVisitor)
public:
    virtual HRESULT Visit(VekBaseUnknown* child) = 0;
};
VEK_DECLARE_HANDLE(VekIParmVisitor);
