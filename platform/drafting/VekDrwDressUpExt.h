// The host's dress-up feature ("DrwDressUp"): answers VekIDrwDressUp; its lock and comment are its attributes.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIDrwDressUp.h"

class VekDrwDressUpExt : public VekImplements<VekExtension, VekIDrwDressUp> {
    VEK_DECLARE_CLASS(VekDrwDressUpExt)
protected:
    VekDrwDressUpExt() = default;
    ~VekDrwDressUpExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
