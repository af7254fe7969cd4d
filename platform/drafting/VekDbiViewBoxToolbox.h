// The host's view-box toolbox.
//   CreateDbiViewBoxParam(out)   a new view-box parameter object holding the default box, with a reference for the
//                                caller; E_INVALIDARG (logged) for a null out pointer
//   ExtractViewBox(param, out)   the value the parameter object holds; E_INVALIDARG (logged) for a null object,
//                                the box untouched
#pragma once
#include "VekDbiViewBox.h"
#include "VekIDbiViewBox.h"

class VekDbiViewBoxToolbox {
public:
    static HRESULT CreateDbiViewBoxParam(VekIDbiViewBox** param);
    static HRESULT ExtractViewBox(VekIDbiViewBox* param, VekDbiViewBox& box);
};
