// Interface of a knowledge formula: an expression over a list of input parameters, named a1, a2, ... by position.
//   Modify(expression, inputs, publisher, flag)   keeps the expression and its inputs (each must answer VekITuvParm,
//                                                 else E_INVALIDARG); an expression this platform cannot read is
//                                                 kept too and reported to the error manager ("VekLifError", 2)
//   GetExpression(), GetInputs()                  what Modify kept
//   Evaluate(out)                                 the expression's value: "a1+a2+..." concatenates the values of
//                                                 the inputs it names; E_FAIL for any other expression or a
//                                                 position without input
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekString.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekITuvRelationExp = VekIID::Parse("{0832DD7D-9F91-449F-94AE-3FE188789B62}");

class VekITuvRelationExp : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekITuvRelationExp)
public:
    virtual HRESULT Modify(const VekUnicodeString& expression, const VekListValVekBaseUnknown_var& inputs,
                           VekBaseUnknown* publisher, bool flag) = 0;
    virtual VekUnicodeString GetExpression() = 0;
    virtual VekListValVekBaseUnknown_var GetInputs() = 0;
    virtual HRESULT Evaluate(VekUnicodeString& value) = 0;
};
VEK_DECLARE_HANDLE(VekITuvRelationExp);
