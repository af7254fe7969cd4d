/*
 * Extends the adapter's clipboard handling for the format lists, the filtering of objects and the
 * paste. Both lists start from the adapter's entries, gain registered formats not yet listed, and
 * end with the layout's own format pushed on top. Paste and object filtering share ResolveTarget,
 * so a display path is judged by its last element. The filtering then asks KeepSubView about
 * sub-views, which looks for their section in the same list.
 */
#include "ImplementationCCP_Mox.h"

#include "VekAssert.h"
#include "VekDbiProtectedServices.h"
#include "VekIContainer.h"
#include "VekIMoxSection.h"
#include "VekIMoxViewInSection.h"
#include "VekLayoutClass.h"
#include "VekPathElement.h"
#include "VekSharedNames.h"
#include "VekSpecIsClipSource.h"

VEK_DEFINE_LAYOUT_CLASS(ImplementationCCP_Mox, VekMetaClass::KindDataExtension, VekBaseUnknown::MetaObject(),
                        VekTypeName::VekMoxCont)

namespace {

constexpr const char* MoxFormat = "VekMoxCont";

// The layout container's own format joins the host's registered ones when the library is loaded.
const bool registered = VekFormat::RegisterFormat(MoxFormat) != nullptr;

// A format matches by the name itself or by equality with the format registered under it. A null
// format matches nothing, and an unregistered name leaves only the first test.
bool Matches(const VekFormat* format, const char* name) {
    if (format == nullptr) return false;
    const VekFormat* registeredFormat = VekFormat::GetRegisteredFormat(name);
    return format->IsEqual(name) || (registeredFormat != nullptr && format->IsEqual(registeredFormat));
}

// Formats are compared by pointer, so one already listed is not added twice. A name that is not
// registered arrives here as null and is skipped.
void AppendRegistered(const VekFormat* format, VekListOfFormat& formats) {
    if (format == nullptr) return;
    for (const VekFormat* f : formats)
        if (f == format) return;
    formats.push_back(format);
}

}  // namespace

HRESULT ImplementationCCP_Mox::ListExtractFormats(VekListOfFormat& formats) {
    (void)registered;
    (void)ImplementationCCP_Adapter::ListExtractFormats(formats);
    for (const char* name : {"VekPrtCont", "VekMoxDrwCont"})
        AppendRegistered(VekFormat::GetRegisteredFormat(name), formats);
    (void)PushFormatOnTop(MoxFormat, formats);
    return S_OK;
}

HRESULT ImplementationCCP_Mox::ListPasteFormats(VekListOfFormat& formats) {
    (void)ImplementationCCP_Adapter::ListPasteFormats(formats);
    AppendRegistered(VekFormat::GetRegisteredFormat("VekDrwMoxCont"), formats);
    AppendRegistered(SpecBindOleInsertionFormat("Embed Source"), formats);
    AppendRegistered(SpecBindOleInsertionFormat("Link Source"), formats);
    for (const char* name : {"MORVA_RESULT", "MORVA_SPEC", "VekPrtCont"})
        AppendRegistered(VekFormat::GetRegisteredFormat(name), formats);
    (void)PushFormatOnTop(MoxFormat, formats);
    return S_OK;
}

const VekFormat* ImplementationCCP_Mox::GetNativeFormat() {
    const VekFormat* format = VekFormat::GetRegisteredFormat(MoxFormat);
    VEK_ENSURE_POINTER(format, nullptr);
    return format;
}

HRESULT ImplementationCCP_Mox::FilterBoundaryForFormat(VekListValVekBaseUnknown_var& boundary,
                                                       const VekFormat* format) {
    VEK_ENSURE_POINTER(format, E_UNEXPECTED);
    // Only the part container's format needs filtering; with another format the boundary stays as
    // it came and the call succeeds.
    if (!Matches(format, "VekPrtCont")) return S_OK;
    static const VekMetaClass* const layoutTypes[] = {fct_FindMetaObject(VekTypeName::LayoutMox),
                                                      fct_FindMetaObject(VekTypeName::SheetMox),
                                                      fct_FindMetaObject(VekTypeName::ViewMox)};
    bool filtered = true;
    // FilterBoundary stands left of the &&, so it runs for all three types even after a failure.
    // If the second type fails, the third is still filtered, and the flag stays false for the
    // check below.
    for (const VekMetaClass* type : layoutTypes) filtered = SUCCEEDED(FilterBoundary(boundary, type)) && filtered;
    VEK_ENSURE(filtered, "Unable to filter the boundary for PART CCP", E_FAIL);
    return S_OK;
}

HRESULT ImplementationCCP_Mox::ResolveTarget(const VekBaseUnknown_var& object, VekBaseUnknown_var& resolved) {
    // Set first, so an object that is no path resolves to itself. An empty path fails with this
    // value still in place, so callers must test the result.
    resolved = object;
    VekPathElement* path = VekPathElement::FromUnknown(object.get());
    if (path == nullptr) return S_OK;
    VEK_ENSURE_TRUE(path->GetSize() > 0, "", E_UNEXPECTED);
    resolved = path->GetLast();
    VEK_ENSURE_POINTER(resolved, E_UNEXPECTED);
    return S_OK;
}

HRESULT ImplementationCCP_Mox::PasteInTarget(VekListValVekBaseUnknown_var& objects,
                                             VekListValVekBaseUnknown_var* targets, const VekFormat* format,
                                             VekListValVekBaseUnknown_var& pasted, int& flag) {
    flag = 0;
    VekIContainer_var container(GetOwner());
    VEK_ENSURE_HANDLE(container, E_UNEXPECTED);
    VEK_ENSURE_TRUE(!VekSpecIsClipSource(container.get()), "", E_UNEXPECTED);
    VEK_ENSURE_POINTER(targets, E_UNEXPECTED);
    VekBaseUnknown_var initial = ExtractInitialPasteTarget(targets);
    VEK_ENSURE_HANDLE(initial, E_UNEXPECTED);
    VekBaseUnknown_var target;
    if (FAILED(ResolveTarget(initial, target))) return E_UNEXPECTED;
    VekIMoxSection_var section(target);
    // S_FALSE tells the caller that the target is no section and that nothing was pasted here.
    if (!section) return S_FALSE;
    VekListValVekBaseUnknown_var subViews;
    VEK_ENSURE_TRUE(SUCCEEDED(section->GetSubViews(subViews)), "", E_UNEXPECTED);
    // These lists count from 1, so with one or more sub-views index 1 is the first.
    if (subViews.Size() > 0) {
        pasted = PasteInView(objects, subViews[1].get(), format, flag);
        return S_OK;
    }
    // A section without sub-views has nowhere to paste: the result is emptied and the user error
    // raised. The call still answers S_OK, so this case shows only in the flag, which is 1.
    pasted.RemoveAll();
    TriggerPasteError("DraftingFeatureErrorCatalog", "NothingPaste");
    flag = 1;
    return S_OK;
}

bool ImplementationCCP_Mox::KeepSubView(VekBaseUnknown* subView, const VekListValVekBaseUnknown_var& objects,
                                        const VekFormat* format) {
    const VekFormat* mox = VekFormat::GetRegisteredFormat(MoxFormat);
    VEK_ENSURE_POINTER(format && mox, false);
    if (!format->IsEqual(mox)) return false;
    VekIMoxViewInSection_var inSection(subView);
    VEK_ENSURE_HANDLE(inSection, false);
    VekISpecObject_var section;
    VEK_ENSURE_TRUE(SUCCEEDED(inSection->GetSection(VekOut<VekISpecObject>(section))), "", false);
    VEK_ENSURE_HANDLE(section, false);
    for (const VekBaseUnknown_var& o : objects)
        if (o && VekIsEqual(o.get(), section.get())) return true;
    return false;
}

HRESULT ImplementationCCP_Mox::FilterObjectsForFormat(VekListValVekBaseUnknown_var& objects, const VekFormat* format) {
    // Survivors go to a second list because KeepSubView searches the original for the section
    // while the loop runs. In the layout's format, a section listed with its sub-view keeps both,
    // while the sub-view listed alone is dropped.
    VekListValVekBaseUnknown_var kept;
    for (const VekBaseUnknown_var& entry : objects) {
        if (!entry) {
            VEK_ASSERT_NULL_HANDLER();
            continue;
        }
        // Tests run on the resolved object, but the entry itself is kept, so a path stays a path
        // in the result.
        VekBaseUnknown_var object;
        if (FAILED(ResolveTarget(entry, object))) {
            VEK_ASSERT_MSG("Internal error");
            continue;
        }
        if (VekIMoxViewInSection_var(object)) {
            if (KeepSubView(object.get(), objects, format)) kept.Append(entry);
            continue;
        }
        VekBaseUnknown_var section;
        const HRESULT searched =
            VekDbiProtectedServices::SearchInterface(object.get(), IID_VekIMoxSection, VekOut(section));
        if (SUCCEEDED(searched) && section) {
            const VekFormat* mox = VekFormat::GetRegisteredFormat(MoxFormat);
            // Without a format to compare, a section is dropped and the failed check logged.
            if (format == nullptr || mox == nullptr) {
                VEK_ASSERT_POINTER("");
                continue;
            }
            if (format->IsEqual(mox)) kept.Append(entry);
            continue;
        }
        kept.Append(entry);
    }
    objects = kept;
    return S_OK;
}
