/*
 * Wraps the base class's cut and paste steps so that a set and its members are treated as one
 * unit. Derived classes supply the members through ExtractSetMembers and finish a copy in
 * UpdatePastedSet; this code sets the order around them. Extraction gathers the members before
 * calling the base, removal calls the base first and goes on only if it agrees, and Update lets
 * the base do its work before the copy is joined to a sheet and handed to UpdatePastedSet.
 */
#include "VekSetMoxCutAndPastableAdapter.h"

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekISpecAttrAccess.h"
#include "VekISpecObject.h"
#include "VekKeySetPellwise.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"
#include "VekSpecIsClipSource.h"

VEK_DEFINE_LAYOUT_CLASS(VekSetMoxCutAndPastableAdapter, VekMetaClass::KindFreeStanding, ObjectCCP_SPEC::MetaObject(),
                        VekNullLateType)

VekSetMoxCutAndPastableAdapter::VekSetMoxCutAndPastableAdapter() = default;
VekSetMoxCutAndPastableAdapter::~VekSetMoxCutAndPastableAdapter() = default;

namespace {

// Fills spec even when the answer is false, so a caller must go by the answer and not by the
// handle.
bool InFeatureContainer(VekBaseUnknown* object, VekISpecObject_var& spec) {
    spec = VekISpecObject_var(object);
    return spec && spec->GetFeatContainer();
}

}  // namespace

bool VekSetMoxCutAndPastableAdapter::IsMoxContFormat(const VekFormat* format) {
    const VekFormat* mox = VekFormat::GetRegisteredFormat(VekTypeName::VekMoxCont);
    VEK_ENSURE_POINTER(format && mox, false);
    return format->IsEqual(mox);
}

int VekSetMoxCutAndPastableAdapter::BoundaryExtract(VekListValVekBaseUnknown_var& objects,
                                                    const VekListValVekBaseUnknown_var* already,
                                                    const VekFormat* format) {
    if (already != nullptr) VEK_ASSERT_BOOL("internal error");
    VekISpecObject_var spec;
    VEK_ENSURE_HANDLE(InFeatureContainer(GetOwner(), spec), 0);
    VekListValVekBaseUnknown_var members, further;
    VEK_ENSURE_TRUE(SUCCEEDED(ExtractSetMembers(members, further, format)), "", 0);
    // The members are listed before their boundaries are asked for; a member without cut and paste
    // support therefore still travels, it just adds nothing further.
    objects.Append(members);
    for (const VekBaseUnknown_var& member : members) {
        VekICutAndPastable_var ccp(member);
        if (!ccp) {
            VEK_ASSERT_NULL_HANDLER();
            continue;
        }
        (void)ccp->BoundaryExtract(objects, already, format);
    }
    objects.Append(further);
    return ObjectCCP_SPEC::BoundaryExtract(objects, already, format);
}

int VekSetMoxCutAndPastableAdapter::BoundaryRemove(VekListValVekBaseUnknown_var& objects,
                                                   const VekListValVekBaseUnknown_var* already,
                                                   const VekFormat* format) {
    const int answer = ObjectCCP_SPEC::BoundaryRemove(objects, already, format);
    if (answer == 0) return 0;
    // Members left behind would belong to no set.
    VekListValVekBaseUnknown_var members, further;
    if (FAILED(ExtractSetMembers(members, further, format))) return answer;
    for (const VekBaseUnknown_var& member : members) {
        VekICutAndPastable_var ccp(member);
        if (!ccp) {
            VEK_ASSERT_NULL_HANDLER();
            continue;
        }
        // A member that answers 0 must leave nothing behind: with 5 objects before and 2 added by
        // the refused call, positions 7 and 6 are taken off the end and 5 remain.
        const int before = objects.Size();
        if (ccp->BoundaryRemove(objects, already, format) == 0)
            while (objects.Size() > before) objects.RemovePosition(objects.Size());
    }
    return answer;
}

int VekSetMoxCutAndPastableAdapter::Update(VekBaseUnknown_Associations& associations, const VekFormat* format,
                                           VekListValVekBaseUnknown_var* targets) {
    VEK_ENSURE_POINTER(format, 0);
    VEK_ENSURE_TRUE(IsMoxContFormat(format), "", 0);
    VekISpecObject_var spec;
    VEK_ENSURE_HANDLE(InFeatureContainer(GetOwner(), spec), 0);
    const bool inClipboard = VekSpecIsClipSource(spec->GetFeatContainer().get());
    const bool withTargets = targets != nullptr && targets->Size() > 0;
    // Just one of the two is expected: a copy into the clipboard has no targets, a paste has some.
    // A mismatch is logged and the update goes on.
    if (inClipboard == withTargets) VEK_ASSERT_BOOL("Internal error");
    // Read before the base update, so that a father set by it cannot change the choice below: only
    // a pasted set that had none is joined to a sheet.
    const bool hasFather = static_cast<bool>(spec->GetFather());
    const int answer = ObjectCCP_SPEC::Update(associations, format, targets);
    if (!inClipboard && !hasFather && FAILED(AddPastedSetToSheet(format, targets))) {
        VEK_ASSERT_BOOL("");
        // A set no sheet lists would stay in the container for good.
        (void)VekDftModelToolbox::DeleteSpec(GetOwner());
        return 0;
    }
    VEK_ENSURE_TRUE(SUCCEEDED(UpdatePastedSet(format, associations, hasFather, inClipboard)), "", 0);
    return answer;
}

VekISheet_var VekSetMoxCutAndPastableAdapter::GetPasteTargetSheet(VekListValVekBaseUnknown_var* targets) {
    if (targets == nullptr || targets->Size() != 1) return nullptr;
    VEK_ENSURE_POINTER((*targets)[1], nullptr);
    return VekISheet_var((*targets)[1]);
}

HRESULT VekSetMoxCutAndPastableAdapter::AddPastedSetToSheet(const VekFormat*, VekListValVekBaseUnknown_var* targets) {
    VekISpecObject_var set(GetOwner());
    VEK_ENSURE_HANDLE(set, E_UNEXPECTED);
    VEK_ENSURE_POINTER(targets, E_UNEXPECTED);
    VEK_ENSURE_TRUE(targets->Size() == 1, "", E_UNEXPECTED);
    VekISpecAttrAccess_var sheet(GetPasteTargetSheet(targets));
    VEK_ENSURE_HANDLE(sheet, E_UNEXPECTED);
    // Position 0 appends; the entries themselves count from 1.
    VEK_ENSURE_TRUE(SUCCEEDED(sheet->SetSpecObject(VekKeySetPellwise::GetKeySheetMoxViewSetsList(), set.get(), 0)), "",
                    E_UNEXPECTED);
    return S_OK;
}
