// Host interface of a view-box parameter object: a view box that a creation command fills before it is taken over
// by a view set (VekDbiViewBoxToolbox makes one and extracts its value).
//   InitFromSheet(sheet)   the default box, positioned as the sheet projects (its projection method becomes the
//                          box's positioning mode); E_INVALIDARG (logged) for an object that is no sheet, the box
//                          untouched
//   GetViewBox(out) / SetViewBox(box)   the value held
#pragma once
#include "VekBaseUnknown.h"
#include "VekDbiViewBox.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDbiViewBox = VekIID::Parse("{EA510015-9301-4EEB-A30D-5BCEB4346FD8}");

class VekIDbiViewBox : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDbiViewBox)
public:
    virtual HRESULT InitFromSheet(VekBaseUnknown* sheet) = 0;
    virtual HRESULT GetViewBox(VekDbiViewBox& box) = 0;
    virtual HRESULT SetViewBox(const VekDbiViewBox& box) = 0;
};
VEK_DECLARE_HANDLE(VekIDbiViewBox);
