/*
 * Creates the layout of a part and finds it again later. A layout is a container in the part's
 * document with a root feature and a first sheet that is made current. CreateLayoutMox makes these
 * in that order, by MakeRoot, FirstFormatName and MakeFirstSheet, and calls TakeBack when one of
 * them fails. DoSimpleLayout and DoPostProcess offer the same steps as two separate calls on a
 * container the caller supplies, and leave that container in place on failure. The container's
 * arrival and withdrawal are recorded for undo.
 */
#include "VekLayoutMoxToolbox.h"

#include <vector>

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDftModelToolbox.h"
#include "VekDocument.h"
#include "VekFactoryAdapterToolbox.h"
#include "VekIDftDrawingFormats.h"
#include "VekIDftFormat.h"
#include "VekISpecAttrAccess.h"
#include "VekLayoutContainerModification.h"
#include "VekMoxDataToolbox.h"
#include "VekOsmSUHandler.h"
#include "VekSharedNames.h"
#include "VekSheetMoxCreationToolbox.h"

namespace {

// The name as zero-terminated wide characters (UTF-8 decoded); empty for an empty name.
std::vector<wchar_t> WideName(const VekUnicodeString& name) {
    std::vector<wchar_t> wide;
    const std::string& text = name.str();
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        // The lead byte keeps its low 5, 4 or 3 bits for a sequence of 2, 3 or 4 bytes, and each
        // following byte adds 6 more. For the bytes C3 A9, extra is 1, the lead gives 3, and 3 *
        // 64 + 0x29 is 233, the letter é. A sequence cut off by the end of the text stops at the
        // bytes it has.
        unsigned long code = extra == 0 ? c : c & (0x3Fu >> extra);
        ++i;
        for (; extra > 0 && i < text.size(); --extra, ++i)
            code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
        wide.push_back(static_cast<wchar_t>(code));
    }
    // An empty name gets no terminator, so the vector stays empty and MakeRoot can pass a null
    // name instead of an empty string.
    if (!wide.empty()) wide.push_back(L'\0');
    return wide;
}

// Writes the output only when an interface was obtained; the reference it carries goes to the
// caller.
HRESULT QueryInto(VekBaseUnknown* object, const VekIID& iid, VekBaseUnknown** out) {
    void* raw = nullptr;
    const HRESULT rc = object->QueryInterface(iid, &raw);
    if (SUCCEEDED(rc) && raw != nullptr) *out = static_cast<VekBaseUnknown*>(raw);
    return rc;
}

}  // namespace

HRESULT VekLayoutMoxToolbox::CreateLayoutMox(VekBaseUnknown* part, const VekUnicodeString& name, const VekIID& iid,
                                             VekBaseUnknown** out) {
    // A deleted part is no part: a layout built on it would live on in the undo records only.
    VEK_ENSURE_POINTER(part != nullptr && !part->IsNull(), E_UNEXPECTED);
    // Tested before anything is created, so a call that could not hand out the root leaves the
    // part as it was.
    if (out == nullptr) return E_FAIL;

    VekIContainer* found = nullptr;
    const HRESULT lookup = VekMoxDataToolbox::GetContainer(part, &found);
    // Adopted before the result is examined, so the reference is released on every path out.
    VekIContainer_var existing = VekIContainer_var::Adopt(found);
    if (lookup == S_OK) {
        // The part has its layout already: hand its root out, create nothing.
        if (existing) {
            void* root = nullptr;
            if (SUCCEEDED(VekDftModelToolbox::FindDrawing(existing.get(), iid, &root)) && root != nullptr)
                *out = static_cast<VekBaseUnknown*>(root);
        }
        // E_FAIL is the answer even when the existing root was handed out. A caller should set its
        // pointer to null before the call, look at it afterwards, and release what it finds.
        return E_FAIL;
    }
    // S_FALSE alone means that the part has no layout yet. Going on after any other answer could
    // give the part a second layout container.
    if (lookup != S_FALSE) return E_FAIL;

    VekIContainer* created = nullptr;
    const HRESULT creation = VekMoxDataToolbox::CreateContainer(part, &created);
    if (FAILED(creation)) return creation;
    VekIContainer_var container = VekIContainer_var::Adopt(created);
    VEK_ENSURE_POINTER(container, E_FAIL);
    (void)VekLayoutContainerModification::Record(VekContainer::FromUnknown(container.get()),
                                                 VekLayoutContainerModification::Change::Created);

    VekIDrawing_var drawing;
    if (MakeRoot(container.get(), name, drawing) != Step::Done) {
        // No root is passed, because MakeRoot has already deleted one it could not finish.
        TakeBack(container.get(), nullptr);
        return E_FAIL;
    }
    VekUnicodeString formatName;
    if (!FirstFormatName(drawing.get(), formatName) || FAILED(MakeFirstSheet(drawing.get(), formatName))) {
        TakeBack(container.get(), drawing.get());
        return E_FAIL;
    }
    // If the root lacks the requested interface, that failure is returned but the finished layout
    // stays in the part, where GetLayoutMox can find it.
    return QueryInto(drawing.get(), iid, out);
}

HRESULT VekLayoutMoxToolbox::GetLayoutMox(VekBaseUnknown* part, const VekIID& iid, VekBaseUnknown** out) {
    VEK_ENSURE_POINTER(part, E_UNEXPECTED);
    if (out == nullptr) return E_UNEXPECTED;
    VekIContainer* found = nullptr;
    const HRESULT lookup = VekMoxDataToolbox::GetContainer(part, &found);
    VekIContainer_var container = VekIContainer_var::Adopt(found);
    // A part without a layout gives the lookup's S_FALSE, which passes a SUCCEEDED test although
    // the output was not written; callers should compare with S_OK.
    if (lookup != S_OK) return lookup;
    if (!container) return E_FAIL;
    void* root = nullptr;
    if (FAILED(VekDftModelToolbox::FindDrawing(container.get(), iid, &root)) || root == nullptr) return E_FAIL;
    *out = static_cast<VekBaseUnknown*>(root);
    return S_OK;
}

HRESULT VekLayoutMoxToolbox::DoSimpleLayout(VekIContainer* container, const VekUnicodeString& name, VekIDrawing** out) {
    VEK_ENSURE_POINTER(container, E_UNEXPECTED);
    VEK_ENSURE_POINTER(out, E_UNEXPECTED);
    VekIDrawing_var drawing;
    // E_UNEXPECTED says that no root feature came into being, E_FAIL that one was made but could
    // not be finished and was deleted again. The output is written only for Done, and Detach gives
    // its reference to the caller.
    switch (MakeRoot(container, name, drawing)) {
        case Step::NoFeature: return E_UNEXPECTED;
        case Step::NotFinished: return E_FAIL;
        case Step::Done: break;
    }
    *out = drawing.Detach();
    return S_OK;
}

// Second half of a creation begun with DoSimpleLayout. A failure leaves the drawing in its
// container, so cleaning up is the caller's task.
HRESULT VekLayoutMoxToolbox::DoPostProcess(VekIDrawing* drawing) {
    VEK_ENSURE_POINTER(drawing, E_UNEXPECTED);
    VekUnicodeString formatName;
    if (!FirstFormatName(drawing, formatName)) return E_UNEXPECTED;
    return SUCCEEDED(MakeFirstSheet(drawing, formatName)) ? S_OK : E_FAIL;
}

VekLayoutMoxToolbox::Step VekLayoutMoxToolbox::MakeRoot(VekIContainer* container, const VekUnicodeString& name,
                                                        VekIDrawing_var& drawing) {
    VekOsmSUHandler handler(VekTypeName::LayoutMox, "", VekCatalogName::Pellwise);
    VekISpecObject_var root;
    VEK_ENSURE_HANDLE(SUCCEEDED(handler.Instanciate(root, container, "")) && root, Step::NoFeature);
    // The data version; a layout without it is still a layout, so creation goes on.
    VekISpecAttrAccess_var access(root);
    VekISpecAttrKey_var key = access ? VekISpecAttrKey_var::Adopt(access->GetAttrKey(VekAttrName::Version)) : nullptr;
    if (!key) {
        VEK_ASSERT_NULL_HANDLER();
    } else if (FAILED(access->SetInteger(key.get(), LayoutVersion))) {
        VEK_ASSERT_BOOL("");
    }
    const std::vector<wchar_t> wide = WideName(name);
    HRESULT rc = VekFactoryAdapterToolbox::FinishDrawing(container, root.get(), wide.empty() ? nullptr : wide.data());
    if (SUCCEEDED(rc)) {
        // The assignment asks the root for its drawing interface; a root without one counts as
        // unfinished and is deleted below like any other failure.
        drawing = root;
        if (!drawing) rc = E_FAIL;
    }
    if (FAILED(rc)) {
        (void)VekDftModelToolbox::DeleteSpec(root.get());
        return Step::NotFinished;
    }
    return Step::Done;
}

bool VekLayoutMoxToolbox::FirstFormatName(VekIDrawing* drawing, VekUnicodeString& name) {
    VekIDftDrawingFormats_var formats(drawing);
    VEK_ENSURE_HANDLE(formats, false);
    VekListValVekBaseUnknown_var list;
    // Having no formats is no failure: the name stays as the caller passed it, empty for both
    // callers here, and the answer is still true. Only a drawing without the formats interface
    // gives false.
    if (SUCCEEDED(formats->GetFormats(list)) && !list.IsEmpty()) {
        VekIDftFormat_var first(list[1]);
        if (first) (void)first->GetName(name);
    }
    return true;
}

HRESULT VekLayoutMoxToolbox::MakeFirstSheet(VekIDrawing* drawing, const VekUnicodeString& formatName) {
    VekISheet_var sheet;
    (void)VekSheetMoxCreationToolbox::CreateSheetMox(drawing, formatName, IID_VekISheet, VekOut<VekBaseUnknown>(sheet));
    // The handle decides, not the creation's result code: without a sheet there is nothing to make
    // current.
    if (!sheet) return E_FAIL;
    return drawing->SetCurrentSheet(sheet.get());
}

// The root goes before the container that holds it, and a root that cannot be deleted does not
// keep the container from being withdrawn.
void VekLayoutMoxToolbox::TakeBack(VekIContainer* container, VekBaseUnknown* root) {
    if (root != nullptr && FAILED(VekDftModelToolbox::DeleteSpec(root))) VEK_ASSERT_MSG("Layout root not deleted");
    VekContainer* impl = VekContainer::FromUnknown(container);
    VekDocument* doc = impl ? impl->GetDocument() : nullptr;
    // The withdrawal is recorded only once it has happened. Within one transaction the records are
    // then Created and Withdrawn; undone in reverse, the first step restores the container and the
    // second takes it out again, so the part ends without it.
    VEK_ENSURE(doc != nullptr && SUCCEEDED(doc->WithdrawContainer(impl)), "Layout container not withdrawn", );
    (void)VekLayoutContainerModification::Record(impl, VekLayoutContainerModification::Change::Withdrawn);
}
