// Knowledge parameters and formulas as features of the host ("TuvParm", "TuvRelationExp" of "VekKnowledge.feat"),
// and the view names made of them.
//   CreateParameter(where, name, value, out)   a new text parameter in the container of where (a container or a
//                                              feature), not yet aggregated by anything
//   CreateFormula(where, name, out)            a new formula without expression, active
//   GiveViewNameParts(viewName, prefix, ident, suffix)
//       gives a view-name feature ("DrwViewName") its three parameters and the formula "a1+a2+a3" over them,
//       active; E_INVALIDARG when it is no view name, E_FAIL when it has parts already
#pragma once
#include "VekISpecObject.h"
#include "VekString.h"

class VekKnowledgeParts {
public:
    static constexpr const char* Catalog = "VekKnowledge.feat";
    static HRESULT CreateParameter(VekBaseUnknown* where, const VekUnicodeString& name, const VekUnicodeString& value,
                                   VekISpecObject_var& parameter);
    static HRESULT CreateFormula(VekBaseUnknown* where, const VekUnicodeString& name, VekISpecObject_var& formula);
    static HRESULT GiveViewNameParts(VekBaseUnknown* viewName, const VekUnicodeString& prefix,
                                     const VekUnicodeString& ident, const VekUnicodeString& suffix);
};
