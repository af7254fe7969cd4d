// The relation that positions a view's make-up on another view ("DrwPositionRelation"): aggregated by the make-up
// ("MakeUpPositionRelation") while the make-up is linked with a view, it ties the positioned view ("RelationView")
// and the reference view ("RelationReference") and is driven by a knowledge relation ("ControlRelation"). Its
// two view links are external, so that a pasted copy goes on naming the views of its source until it is restored.
//   GetViews(out, out)   the two views as bound now
//   Detach()             the make-up loses its view link, alignment and link modes; the two views are unbound
//   Restore()            binds the two views again from the make-up (its view, the view it is linked with);
//                        E_FAIL (logged) when the relation has no make-up or the make-up is linked with no view
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIDrwRelation.h"
#include "VekIParmRestore.h"

class VekDrwPositionRelationExt : public VekImplements<VekExtension, VekIDrwRelation, VekIParmRestore> {
    VEK_DECLARE_CLASS(VekDrwPositionRelationExt)
public:
    static constexpr const char* TypeName = "DrwPositionRelation";
    static constexpr const char* ControlAttr = "ControlRelation";

    HRESULT GetViews(VekBaseUnknown_var& positioned, VekBaseUnknown_var& reference) override;
    HRESULT Detach() override;
    HRESULT Restore() override;

protected:
    ~VekDrwPositionRelationExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
