// Interface of the host's list of components, 0-based:
//   Count(out)              the number of items
//   Item(index, out)        the item at 0 to Count-1, with a reference; E_INVALIDARG (out null) outside that
//   Add(position, item)     inserts the item so that it ends at position (0 to Count); E_INVALIDARG outside that
//                           or for a null item
//   Remove(position)        takes out the item at 0 to Count-1; E_INVALIDARG outside that
// VekUnknownList::Create makes the platform's list.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIUnknownList = VekIID::Parse("{4B7C2E91-3D5A-4F60-8E17-A2C94B6D0E53}");

class VekIUnknownList : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIUnknownList)
public:
    virtual HRESULT Count(unsigned int* count) = 0;
    virtual HRESULT Item(unsigned int index, VekBaseUnknown** item) = 0;
    virtual HRESULT Add(unsigned int position, VekBaseUnknown* item) = 0;
    virtual HRESULT Remove(unsigned int position) = 0;
};
VEK_DECLARE_HANDLE(VekIUnknownList);
