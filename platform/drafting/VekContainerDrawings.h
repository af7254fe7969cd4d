// The drawings of a container, noted by the drafting layer when a drawing feature's drawing behaviour is bound, so
// that the drawing of a container is found without going through the container's members.
//   Remember(drawing)    notes the drawing feature in its own container (nothing for another object)
//   Find(container)      of the noted drawings still alive in the container, not deleted and aggregated by no other
//                        feature, the first created; null when there is none
#pragma once
#include <vector>

#include "VekClass.h"
#include "VekExtension.h"
#include "VekWeakRef.h"

class VekContainer;

class VekContainerDrawings : public VekExtension {
    VEK_DECLARE_CLASS(VekContainerDrawings)
public:
    static void Remember(VekBaseUnknown* drawing);
    static VekBaseUnknown_var Find(VekContainer* container);

protected:
    ~VekContainerDrawings() override = default;

private:
    VekContainerDrawings() = default;
    std::vector<VekBaseUnknown_WR> drawings_;
};
