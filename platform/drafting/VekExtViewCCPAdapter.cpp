#include "VekExtViewCCPAdapter.h"

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekFeature.h"
#include "VekI2DImportedGeometrySet.h"
#include "VekI2DWFGeometry.h"
#include "VekISheet.h"
#include "VekISketch.h"
#include "VekISketchApplPlug.h"
#include "VekIView.h"
#include "VekPathElement.h"
#include "VekSpecIsClipSource.h"

VEK_DEFINE_CLASS(VekExtViewCCPAdapter, VekMetaClass::KindStatelessExtension, ObjectCCP_SPEC::MetaObject(), "View",
                 "VekDrafting")

namespace {

VekBaseUnknown_var Resolve(const VekBaseUnknown_var& target) {
    if (VekPathElement* path = VekPathElement::FromUnknown(target.get())) return path->GetLast();
    return target;
}

// The sheet a pasted view lands on: a single target that is a sheet, or the sheet of a single target view.
VekISheet_var LandingSheet(VekListValVekBaseUnknown_var* targets) {
    if (targets == nullptr || targets->Size() != 1) return nullptr;
    VekBaseUnknown_var target = Resolve((*targets)[1]);
    if (VekISheet_var sheet(target); sheet) return sheet;
    VekIView_var view(target);
    return view ? view->GetSheet() : nullptr;
}

}  // namespace

int VekExtViewCCPAdapter::BoundaryExtract(VekListValVekBaseUnknown_var& objects,
                                          const VekListValVekBaseUnknown_var* already, const VekFormat* format) {
    if (ObjectCCP_SPEC::BoundaryExtract(objects, already, format) == 0) return 0;
    VekBaseUnknown_var makeUp;
    const HRESULT found = VekDftModelToolbox::FindMakeup(GetOwner(), IID_VekBaseUnknown, VekOut(makeUp));
    if (SUCCEEDED(found) && makeUp) objects.Append(makeUp);
    return ExtractViewBoundary(objects, already, format);
}

int VekExtViewCCPAdapter::BoundaryRemove(VekListValVekBaseUnknown_var& objects,
                                         const VekListValVekBaseUnknown_var* already, const VekFormat* format) {
    if (ObjectCCP_SPEC::BoundaryRemove(objects, already, format) == 0) return 0;
    VekBaseUnknown_var makeUp;
    const HRESULT found = VekDftModelToolbox::FindMakeup(GetOwner(), IID_VekBaseUnknown, VekOut(makeUp));
    if (SUCCEEDED(found) && makeUp) objects.Append(makeUp);
    return 1;
}

int VekExtViewCCPAdapter::Create(VekBaseUnknown* container, const VekFormat* format, VekBaseUnknown_var& copy) {
    copy = nullptr;
    if (AcceptsFormat(GetOwner(), format) != 1) return 0;
    return ObjectCCP_SPEC::Create(container, format, copy);
}

int VekExtViewCCPAdapter::Update(VekBaseUnknown_Associations& associations, const VekFormat* format,
                                 VekListValVekBaseUnknown_var* targets) {
    if (ObjectCCP_SPEC::Update(associations, format, targets) == 0) return 0;
    VekBaseUnknown* self = GetOwner();
    if (VekSpecIsClipSource(self)) return 1;
    VekFeature* view = VekFeature::FromUnknown(self);
    VEK_ENSURE_HANDLE(view, 0);
    // Pasted with its sheet: it is in place already.
    if (view->GetFather() != nullptr) return 1;
    VekBaseUnknown_var makeUp;
    (void)VekDftModelToolbox::FindMakeup(self, IID_VekBaseUnknown, VekOut(makeUp));
    VekISheet_var sheet = LandingSheet(targets);
    if (!sheet || !makeUp || FAILED(sheet->AddView(makeUp.get(), 1))) {
        // Nothing may stay half pasted.
        if (makeUp) (void)VekDftModelToolbox::DeleteSpec(makeUp.get());
        (void)VekDftModelToolbox::DeleteSpec(self);
        VEK_ASSERT_MSG("A pasted view lands on no sheet");
        return 0;
    }
    // The view's application learns its elements as if they were just made in it.
    VekListValVekBaseUnknown_var elements;
    std::vector<VekFeature*> walk{view};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        VekFeature* f = walk[i];
        const VekSpecTypeSchema* schema = f->GetSchema();
        for (int s = 0; s < schema->SlotCount(); ++s) {
            const VekSpecAttrDef& def = schema->Attr(s);
            if (def.type != VekSpecAttrType::Feature || def.link != VekSpecAttrLink::Aggregating) continue;
            const VekSpecValue& value = f->Value(s);
            std::vector<VekBaseUnknown_var> children;
            if (const auto* one = std::get_if<VekBaseUnknown_var>(&value)) children.push_back(*one);
            if (const auto* many = std::get_if<std::vector<VekBaseUnknown_var>>(&value)) children = *many;
            for (const VekBaseUnknown_var& c : children) {
                VekFeature* child = VekFeature::FromUnknown(c.get());
                if (child == nullptr || child->IsDeleted()) continue;
                if (VekI2DWFGeometry_var(c) || VekI2DImportedGeometrySet_var(c)) elements.Append(c);
                walk.push_back(child);
            }
        }
    }
    VekISketchApplPlug_var plug(self);
    VekISketch_var sketch(self);
    if (plug && elements.Size() > 0) (void)plug->AfterCreation(sketch.get(), elements);
    return 1;
}

int VekExtViewCCPAdapter::ExtractViewBoundary(VekListValVekBaseUnknown_var&, const VekListValVekBaseUnknown_var*,
                                              const VekFormat*) {
    return 1;
}

int VekExtViewCCPAdapter::AcceptsFormat(VekBaseUnknown*, const VekFormat*) { return 1; }
