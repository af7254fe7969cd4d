// The host's knowledge adapter of a feature: what names it, as the knowledge libraries see it.
//   TypeOfFeature()     the feature's late type
//   GetVariableName()   the feature's name
//   GetPathName()       the names of its fathers and its own, from the top down, each after a "/"
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekString.h"

class VekTuvFeature : public VekExtension {
    VEK_DECLARE_CLASS(VekTuvFeature)
public:
    virtual VekUnicodeString TypeOfFeature();
    virtual VekUnicodeString GetVariableName();
    virtual VekUnicodeString GetPathName();

protected:
    VekTuvFeature() = default;
    ~VekTuvFeature() override = default;
};
