// What the copy-of-properties tests read and write on a view, a section or a sub-view, through the interfaces of
// the properties' owners: each Show gives one text per property family, so that two objects compare by it.
#pragma once
#include <string>

#include "VekBaseUnknown.h"

namespace copy_support {

std::string ShowHideIn3D(VekBaseUnknown* object);
std::string ShowBackground(VekBaseUnknown* object);
std::string ShowFilter(VekBaseUnknown* object);
std::string ShowGrid(VekBaseUnknown* object);
std::string ShowClipDepths(VekBaseUnknown* object);
std::string ShowClipping2D(VekBaseUnknown* object);
std::string ShowRendering(VekBaseUnknown* object);
std::string ShowSubViewDisplay(VekBaseUnknown* object);
std::string ShowBoundaries(VekBaseUnknown* object);
std::string ShowMakeUp(VekBaseUnknown* object);
std::string ShowLock(VekBaseUnknown* object);
std::string ShowGraphic(VekBaseUnknown* object);
// Every family above; for a section, followed by those of its sub-views that live on sub-views.
std::string ShowAll(VekBaseUnknown* object);
// The same for the sub-views of a section, in order.
std::string ShowSubViews(VekBaseUnknown* section, std::string (*show)(VekBaseUnknown*));

// Values apart from every default and from each other (seed picks one of several sets).
void SeedHideIn3D(VekBaseUnknown* object, int seed);
void SeedBackground(VekBaseUnknown* object, int seed);
void SeedFilter(VekBaseUnknown* object, VekBaseUnknown* filter);
void SeedGrid(VekBaseUnknown* object, VekBaseUnknown* support, int seed);
void SeedClipDepths(VekBaseUnknown* object, int seed);
void SeedClipping2D(VekBaseUnknown* object, int seed);
void SeedRendering(VekBaseUnknown* object, int seed);
void SeedMakeUp(VekBaseUnknown* object, int seed);
void SeedLock(VekBaseUnknown* object, bool locked);
void SeedGraphic(VekBaseUnknown* object, int seed);

}  // namespace copy_support
