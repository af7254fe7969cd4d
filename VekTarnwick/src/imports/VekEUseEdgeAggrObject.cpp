/*
 * Registers the joining side of the use-edge types and names the owner interface they look for,
 * the same ID that the use-edge owners of views, sub-views and sections return.
 */
#include "VekEUseEdgeAggrObject.h"

#include "VekIUseEdgeOwner.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEUseEdgeAggrObject, VekMetaClass::KindDataExtension, VekBaseUnknown::MetaObject(),
                        VekTypeName::IntersectedGeometryMox, VekTypeName::ProjectedGeometryMox,
                        VekTypeName::SilhouetteGeometryMox, VekTypeName::OffsetGeometryMox,
                        VekTypeName::R21SilhouetteGeometryMox, VekTypeName::R21ProjectedGeometryMox,
                        VekTypeName::R21IntersectedGeometryMox)

const VekIID& VekEUseEdgeAggrObject::GetOwnerIID() { return IID_VekIUseEdgeOwner; }
