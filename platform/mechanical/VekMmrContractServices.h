// The factories of featurization contracts.
//   VekMmrContractFactoryServices::CreateDynamicContract(level, out)          a new dynamic contract at a resolution
//                                                                             level (1 or more); E_INVALIDARG else
//   VekMmrBrepFtrContractFactoryServices::CreateBrepFtrContractClassic(out)   a new classic B-rep feature contract
#pragma once
#include "VekIMmiContracts.h"

class VekMmrContractFactoryServices {
public:
    static HRESULT CreateDynamicContract(int level, VekIMmiContractDynamic_var& contract);
};

class VekMmrBrepFtrContractFactoryServices {
public:
    static HRESULT CreateBrepFtrContractClassic(VekIMmiBRepFtrContract_var& contract);
};
