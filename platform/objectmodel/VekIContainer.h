// Interface of a container of a document: its type, its document, and what it holds.
//   GetContainerType()              the late type of the container ("VekPrtCont", "VekMoxCont", ...)
//   GetDocument()                   the document, without a reference
//   ListMembers(interfaceName, out) members (features and sub-containers) that answer the interface named,
//                                   in the order they joined; an empty name lists every member
//   GetMemberCount()                how many members it holds
#pragma once
#include <string>

#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

class VekDocument;

inline constexpr VekIID IID_VekIContainer = VekIID::Parse("{5C1A0E21-7B3D-4A10-9E61-0B2F4C6D8A02}");

class VekIContainer : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIContainer)
public:
    virtual const std::string& GetContainerType() = 0;
    virtual VekDocument* GetDocument() = 0;
    virtual HRESULT ListMembers(const char* interfaceName, VekListValVekBaseUnknown_var& out) = 0;
    virtual int GetMemberCount() = 0;
};
VEK_DECLARE_HANDLE(VekIContainer);
