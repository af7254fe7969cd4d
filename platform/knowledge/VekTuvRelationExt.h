// The knowledge relation of the stand-in ("TuvRelation"): its input ("TuvInput") and output ("TuvOutput") are
// external links, so that a pasted copy names its source's objects until it is restored, and it is active
// ("TuvActivity") from creation on. A relation that controls a drafting relation (its father answers
// VekIDrwRelation) reads that relation's reference view and drives its positioned view.
//   Restore()   binds input and output again from the controlled relation's views and makes the relation active;
//               E_FAIL (logged) when it controls no relation or that relation ties no views
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIParmRestore.h"
#include "VekITuvRelation.h"

class VekTuvRelationExt : public VekImplements<VekExtension, VekITuvRelation, VekIParmRestore> {
    VEK_DECLARE_CLASS(VekTuvRelationExt)
public:
    static constexpr const char* TypeName = "TuvRelation";

    HRESULT GetInput(VekBaseUnknown_var& input) override;
    HRESULT GetOutput(VekBaseUnknown_var& output) override;
    bool IsActive() override;
    HRESULT SetActive(bool active) override;
    HRESULT Restore() override;

protected:
    ~VekTuvRelationExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
