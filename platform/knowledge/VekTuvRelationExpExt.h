// A knowledge formula ("TuvRelationExp"): expression "TuvExpression" over the inputs "TuvInputs" (input links, so
// the formula goes out of date with them), activity "TuvActivity".
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIJopActivable.h"
#include "VekITuvRelationExp.h"

class VekTuvRelationExpExt : public VekImplements<VekExtension, VekITuvRelationExp, VekIJopActivable> {
    VEK_DECLARE_CLASS(VekTuvRelationExpExt)
public:
    HRESULT Modify(const VekUnicodeString& expression, const VekListValVekBaseUnknown_var& inputs,
                   VekBaseUnknown* publisher, bool flag) override;
    VekUnicodeString GetExpression() override;
    VekListValVekBaseUnknown_var GetInputs() override;
    HRESULT Evaluate(VekUnicodeString& value) override;
    HRESULT SetActivity(int activity) override;
    HRESULT GetActivity(int& activity) override;

    // The input positions of "a1+a2+..." (1-based), empty when the expression is not of that form.
    static std::vector<int> Terms(const std::string& expression);

protected:
    VekTuvRelationExpExt() = default;
    ~VekTuvRelationExpExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
