// The knowledge side of a view-name feature ("DrwViewName"): its parts by role, and its build, which writes the
// value of an active naming formula into the name's text.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIBuild.h"
#include "VekIViewName.h"

class VekViewNameExt : public VekImplements<VekExtension, VekIViewName, VekIBuild> {
    VEK_DECLARE_CLASS(VekViewNameExt)
public:
    VekBaseUnknown_var GetParameter(const char* role) override;
    // Without formula, or with an inactive one, the text stays as it is; a formula that cannot be evaluated fails.
    HRESULT Build() override;

    // The attribute that holds a role's part, null for an unknown role.
    static const char* AttributeOf(const char* role);

protected:
    VekViewNameExt() = default;
    ~VekViewNameExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
