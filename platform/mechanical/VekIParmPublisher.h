// Interface of a knowledge parameter publisher: the objects (parameters, relations, ...) published under an owner.
//   Append(child)                       publishes a child: S_OK; S_FALSE when already published; a null child
//                                       answers E_INVALIDARG and logs, and so does the publisher itself or a
//                                       publisher that already reaches it (publishers never hold each other)
//   RemoveChild(child)                  S_OK; S_FALSE when it was not published; E_INVALIDARG (logged) for null
//   GetDirectChildren(itf, out)         appends the live children answering the interface named (null or "" = all)
//   GetAllChildren(itf, out)            the same over the children and, depth first, the children of children that
//                                       are publishers themselves; each object once
//   AllowUserAppend()                   whether a user may publish under this owner
//   GetContainer()                      the owner of the published objects
//   VisitChildren(visitor, recursive)   visits the live children (recursive: as GetAllChildren); goes on after a
//                                       failing visit and answers the first failure; E_INVALIDARG (logged) for null
// An interface name the session does not know answers E_INVALIDARG and logs, appending nothing.
#pragma once
#include "VekBaseUnknown.h"
#include "VekIParmVisitor.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIParmPublisher = VekIID::Parse("{4B7E21C0-6A3D-4F18-9C25-7D0E1A2B3C01}");

class VekIParmPublisher : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIParmPublisher)
public:
    virtual HRESULT Append(VekBaseUnknown* child) = 0;
    virtual HRESULT RemoveChild(VekBaseUnknown* child) = 0;
    virtual HRESULT GetDirectChildren(const char* interfaceName, VekListValVekBaseUnknown_var& out) = 0;
    virtual HRESULT GetAllChildren(const char* interfaceName, VekListValVekBaseUnknown_var& out) = 0;
    virtual bool AllowUserAppend() = 0;
    virtual VekBaseUnknown_var GetContainer() = 0;
    virtual HRESULT VisitChildren(VekIParmVisitor* visitor, int recursive) = 0;
};
VEK_DECLARE_HANDLE(VekIParmPublisher);
