// Host interface through which a container provides objects to the parameter machinery of the object asking.
//   AppendProvidedObjects(interfaceName, list, object)   appends the provided objects answering the interface
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekMetaClass.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIParmProvider = VekIID::Parse("{4B7E21C0-6A3D-4F18-9C25-7D0E1A2B3C03}");

class VekIParmProvider : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIParmProvider)
public:
    virtual HRESULT AppendProvidedObjects(const char* interfaceName, VekListValVekBaseUnknown_var* list,
                                          VekBaseUnknown* object) = 0;
};
VEK_DECLARE_HANDLE(VekIParmProvider);
