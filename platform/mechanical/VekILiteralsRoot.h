// Interface of the root of a container's knowledge literals (the part's parameters).
//   GetLiteralsPublisher()   the publisher of the parameters; never null on the part container
//   GetRootIdentifier()      the name of the 3D reference the parameters belong to (the part feature, or the root
//                            product of a product document); empty when the container holds neither
#pragma once
#include "VekBaseUnknown.h"
#include "VekIParmPublisher.h"
#include "VekString.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekILiteralsRoot = VekIID::Parse("{4B7E21C0-6A3D-4F18-9C25-7D0E1A2B3C02}");

class VekILiteralsRoot : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekILiteralsRoot)
public:
    virtual VekIParmPublisher_var GetLiteralsPublisher() = 0;
    virtual VekString GetRootIdentifier() = 0;
};
VEK_DECLARE_HANDLE(VekILiteralsRoot);
