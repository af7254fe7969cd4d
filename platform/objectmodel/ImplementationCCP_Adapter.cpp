#include "ImplementationCCP_Adapter.h"

#include <unordered_set>

#include "LifeCycleObject.h"
#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDocument.h"
#include "VekIContainer.h"
#include "VekILinkableObject.h"
#include "VekIMmiCCPPostProcess.h"
#include "VekMsgCatalog.h"
#include "VekSpecIsClipSource.h"

VEK_DEFINE_CLASS(ImplementationCCP_Adapter, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "VekContainer",
                 "VekObjectModel")
VEK_DEFINE_FROM_UNKNOWN(ImplementationCCP_Adapter, VekImplements, VekICutAndPastable)

namespace {

ImplementationCCP_Adapter::Relocator relocator = nullptr;

// Keeps the first place of each object, by implementation; nulls go.
void KeepFirst(VekListValVekBaseUnknown_var& list) {
    std::unordered_set<VekBaseUnknown*> seen;
    VekListValVekBaseUnknown_var kept;
    for (const VekBaseUnknown_var& o : list)
        if (o && seen.insert(o->GetImpl()).second) kept.Append(o);
    list = kept;
}

void Truncate(VekListValVekBaseUnknown_var& list, int size) {
    while (list.Size() > size) list.RemovePosition(list.Size());
}

void AppendFormat(const VekFormat* format, VekListOfFormat& formats) {
    if (format == nullptr) return;
    for (const VekFormat* f : formats)
        if (f == format) return;
    formats.push_back(format);
}

}  // namespace

void ImplementationCCP_Adapter::SetRelocator(Relocator r) { relocator = r; }

std::vector<std::string>& ImplementationCCP_Adapter::PasteErrors() {
    static std::vector<std::string> errors;
    return errors;
}

VekContainer* ImplementationCCP_Adapter::GetContainer() const { return VekContainer::FromUnknown(GetOwner()); }

const VekFormat* ImplementationCCP_Adapter::GetNativeFormat() {
    VekContainer* c = GetContainer();
    const VekFormat* own = c ? VekFormat::GetRegisteredFormat(c->GetContainerType().c_str()) : nullptr;
    return own ? own : VekFormat::GetRegisteredFormat(VekFormat::FeatureFormatName);
}

void ImplementationCCP_Adapter::OwnFormats(VekListOfFormat& formats) {
    formats.clear();
    AppendFormat(GetNativeFormat(), formats);
    AppendFormat(VekFormat::GetRegisteredFormat(VekFormat::FeatureFormatName), formats);
}

HRESULT ImplementationCCP_Adapter::ListExtractFormats(VekListOfFormat& formats) {
    OwnFormats(formats);
    return S_OK;
}

HRESULT ImplementationCCP_Adapter::ListPasteFormats(VekListOfFormat& formats) {
    OwnFormats(formats);
    return S_OK;
}

HRESULT ImplementationCCP_Adapter::ListRemoveFormats(VekListOfFormat& formats) {
    OwnFormats(formats);
    return S_OK;
}

HRESULT ImplementationCCP_Adapter::ListLinkFormats(VekListOfFormat& formats) {
    formats.clear();
    return S_OK;
}

int ImplementationCCP_Adapter::Link(VekListValVekBaseUnknown_var&, VekListValVekBaseUnknown_var*, const VekFormat*) {
    (void)VekNotImplemented();
    return 0;
}

HRESULT ImplementationCCP_Adapter::PushFormatOnTop(const char* name, VekListOfFormat& formats) {
    const VekFormat* format = VekFormat::GetRegisteredFormat(name);
    if (format == nullptr) return S_FALSE;
    std::erase(formats, format);
    formats.insert(formats.begin(), format);
    return S_OK;
}

HRESULT ImplementationCCP_Adapter::FilterBoundary(VekListValVekBaseUnknown_var& boundary,
                                                  const VekMetaClass* lateType) {
    VEK_ENSURE_POINTER(lateType, E_INVALIDARG);
    for (const VekBaseUnknown_var& o : boundary) VEK_ENSURE_POINTER(o && !o->IsNull(), E_INVALIDARG);
    VekListValVekBaseUnknown_var kept;
    for (const VekBaseUnknown_var& o : boundary) {
        VekBaseObject* impl = VekBaseObject::FromUnknown(o.get());
        const VekMetaClass* type = impl ? impl->GetLookupType() : nullptr;
        if (type == nullptr || !type->IsAKindOf(lateType)) kept.Append(o);
    }
    boundary = kept;
    return S_OK;
}

VekBaseUnknown_var ImplementationCCP_Adapter::ExtractInitialPasteTarget(const VekListValVekBaseUnknown_var* targets) {
    if (targets == nullptr || targets->Size() == 0) return nullptr;
    return (*targets)[1];
}

void ImplementationCCP_Adapter::TriggerPasteError(const char* catalog, const char* key) {
    const VekUnicodeString text = VekMsgCatalog::BuildMessage(catalog ? catalog : "", key ? key : "", {}, "");
    PasteErrors().push_back(std::string(catalog ? catalog : "") + "/" + (key ? key : "") + ": " + text.ConvertToChar());
}

HRESULT ImplementationCCP_Adapter::FilterBoundaryForFormat(VekListValVekBaseUnknown_var&, const VekFormat*) {
    return S_OK;
}

HRESULT ImplementationCCP_Adapter::FilterObjectsForFormat(VekListValVekBaseUnknown_var&, const VekFormat*) {
    return S_OK;
}

HRESULT ImplementationCCP_Adapter::PasteInTarget(VekListValVekBaseUnknown_var&, VekListValVekBaseUnknown_var*,
                                                 const VekFormat*, VekListValVekBaseUnknown_var&, int& flag) {
    flag = 0;
    return S_FALSE;
}

int ImplementationCCP_Adapter::BoundaryExtract(VekListValVekBaseUnknown_var& objects,
                                               const VekListValVekBaseUnknown_var*, const VekFormat* format) {
    VekListValVekBaseUnknown_var selected = objects;
    if (FAILED(FilterObjectsForFormat(selected, format))) {
        VEK_ASSERT_BOOL("");
        objects.RemoveAll();
        return 0;
    }
    VekListValVekBaseUnknown_var boundary;
    for (const VekBaseUnknown_var& o : selected) {
        VekICutAndPastable_var ccp(o);
        if (!ccp) {
            VEK_ASSERT_NULL_HANDLER();
            continue;
        }
        // Asked only of what the caller selected: what an object appends travels without being asked.
        (void)ccp->BoundaryExtract(boundary, nullptr, format);
    }
    KeepFirst(boundary);
    if (FAILED(FilterBoundaryForFormat(boundary, format))) boundary.RemoveAll();
    objects = boundary;
    return boundary.Size() > 0 ? 1 : 0;
}

HRESULT ImplementationCCP_Adapter::CopyHere(const VekListValVekBaseUnknown_var& objects, const VekFormat* format,
                                            const VekCCPClipboardRecord* from, VekBaseUnknown_Associations& pairs) {
    VEK_ENSURE(relocator != nullptr, "No relocator for the copy", E_NOTIMPL);
    std::unordered_set<VekBaseUnknown*> seen;
    for (const VekBaseUnknown_var& o : objects) {
        if (!o || o->IsNull() || !seen.insert(o->GetImpl()).second) continue;
        VekICutAndPastable_var ccp(o);
        if (!ccp) {
            VEK_ASSERT_NULL_HANDLER();
            continue;
        }
        VekBaseUnknown_var copy;
        if (ccp->Create(GetOwner(), format, copy) == 1 && copy) (void)pairs.Append(o.get(), copy.get());
    }
    const bool clipboard = VekSpecIsClipSource(GetOwner());
    return relocator(pairs, GetOwner(), from, clipboard ? &record_ : nullptr);
}

VekBaseUnknown_var ImplementationCCP_Adapter::Extract(VekListValVekBaseUnknown_var& objects, const VekFormat* format) {
    VekContainer* here = GetContainer();
    VEK_ENSURE_POINTER(here && format, nullptr);
    VekVar<VekDocument> clipboard = VekDocument::CreateClipboard();
    VekContainer* raw = nullptr;
    VEK_ENSURE_TRUE(SUCCEEDED(clipboard->CreateContainer(here->GetContainerType(), here->GetName(), &raw)), "",
                    nullptr);
    VekVar<VekContainer> target = VekVar<VekContainer>::Adopt(raw);
    ImplementationCCP_Adapter* into = ImplementationCCP_Adapter::FromUnknown(static_cast<VekIContainer*>(raw));
    VEK_ENSURE_HANDLE(into, nullptr);
    // A clipboard extracted from a clipboard keeps relocating towards the first sources.
    const VekCCPClipboardRecord* from = VekSpecIsClipSource(GetOwner()) ? &record_ : nullptr;
    VekBaseUnknown_Associations pairs;
    if (FAILED(into->CopyHere(objects, format, from, pairs))) return nullptr;
    for (int i = 1; i <= pairs.Size(); ++i) {
        VekBaseUnknown_var source, copy;
        (void)pairs.GetPair(i, source, copy);
        VekBaseUnknown* origin = from ? from->OriginOf(source.get()) : nullptr;
        into->record_.NoteOrigin(origin ? origin : source.get(), copy.get());
    }
    for (int i = 1; i <= pairs.Size(); ++i) {
        VekBaseUnknown_var source, copy;
        (void)pairs.GetPair(i, source, copy);
        VekICutAndPastable_var ccp(copy);
        if (ccp) (void)ccp->Update(pairs, format, nullptr);
    }
    return VekBaseUnknown_var(static_cast<VekBaseObject*>(clipboard.get()));
}

VekListValVekBaseUnknown_var ImplementationCCP_Adapter::Paste(VekListValVekBaseUnknown_var& objects,
                                                              VekListValVekBaseUnknown_var* targets,
                                                              const VekFormat* format) {
    VekListValVekBaseUnknown_var pasted;
    int flag = 0;
    const HRESULT handled = PasteInTarget(objects, targets, format, pasted, flag);
    if (handled == S_OK) return pasted;
    if (FAILED(handled)) return {};
    return DefaultPaste(objects, targets, format);
}

VekListValVekBaseUnknown_var ImplementationCCP_Adapter::PasteInView(VekListValVekBaseUnknown_var& objects,
                                                                    VekBaseUnknown* view, const VekFormat* format,
                                                                    int& flag) {
    flag = 0;
    VekListValVekBaseUnknown_var targets;
    targets.Append(VekBaseUnknown_var(view));
    return DefaultPaste(objects, &targets, format);
}

VekListValVekBaseUnknown_var ImplementationCCP_Adapter::DefaultPaste(VekListValVekBaseUnknown_var& objects,
                                                                     VekListValVekBaseUnknown_var* targets,
                                                                     const VekFormat* format) {
    VEK_ENSURE_POINTER(format, {});
    // The sources lie in a clipboard container whose record relocates what waits outside the copy.
    const VekCCPClipboardRecord* from = nullptr;
    if (objects.Size() > 0) {
        VekILinkableObject_var linkable(objects[1]);
        VekContainer* c = linkable ? linkable->GetContainer() : nullptr;
        ImplementationCCP_Adapter* source =
            c ? ImplementationCCP_Adapter::FromUnknown(static_cast<VekIContainer*>(c)) : nullptr;
        if (source != nullptr && VekSpecIsClipSource(static_cast<VekIContainer*>(c))) from = &source->record_;
    }
    VekBaseUnknown_Associations pairs;
    if (FAILED(CopyHere(objects, format, from, pairs))) return {};
    // Each copy is told what it was made from: the first source, past the clipboard, while it lives.
    VekBaseUnknown_Associations told;
    for (int i = 1; i <= pairs.Size(); ++i) {
        VekBaseUnknown_var source, copy;
        (void)pairs.GetPair(i, source, copy);
        VekBaseUnknown* origin = from ? from->OriginOf(source.get()) : nullptr;
        (void)told.Append(origin ? origin : source.get(), copy.get());
    }
    VekListValVekBaseUnknown_var copies;
    told.GetPastedObjects(copies);
    for (const VekBaseUnknown_var& copy : copies) {
        VekICutAndPastable_var ccp(copy);
        if (ccp && !copy->IsNull()) (void)ccp->Update(told, format, targets);
    }
    VekListValVekBaseUnknown_var pasted;
    for (const VekBaseUnknown_var& copy : copies)
        if (!copy->IsNull()) pasted.Append(copy);
    if (!VekSpecIsClipSource(GetOwner())) {
        for (const VekBaseUnknown_var& copy : pasted) {
            VekIMmiCCPPostProcess_var post(copy);
            if (post && !copy->IsNull()) (void)post->PostProcess(1);
        }
    }
    return pasted;
}

int ImplementationCCP_Adapter::Create(VekBaseUnknown*, const VekFormat*, VekBaseUnknown_var& copy) {
    copy = nullptr;
    return 0;
}

int ImplementationCCP_Adapter::Update(VekBaseUnknown_Associations&, const VekFormat*, VekListValVekBaseUnknown_var*) {
    return 0;
}

int ImplementationCCP_Adapter::BoundaryRemove(VekListValVekBaseUnknown_var& objects,
                                              const VekListValVekBaseUnknown_var*, const VekFormat* format) {
    VekListValVekBaseUnknown_var boundary;
    for (const VekBaseUnknown_var& o : objects) {
        VekICutAndPastable_var ccp(o);
        if (!ccp) {
            VEK_ASSERT_NULL_HANDLER();
            continue;
        }
        const int before = boundary.Size();
        // An object that answers 0 refused: whatever it appended does not go.
        if (ccp->BoundaryRemove(boundary, nullptr, format) == 0) Truncate(boundary, before);
    }
    KeepFirst(boundary);
    objects = boundary;
    return boundary.Size() > 0 ? 1 : 0;
}

int ImplementationCCP_Adapter::Remove(VekListValVekBaseUnknown_var& objects, const VekFormat*) {
    int removed = 0;
    std::unordered_set<VekBaseUnknown*> seen;
    for (const VekBaseUnknown_var& o : objects) {
        if (!o || !seen.insert(o->GetImpl()).second) continue;
        // Aggregated children went with their father.
        if (o->IsNull()) continue;
        LifeCycleObject_var life(o);
        if (!life) {
            VEK_ASSERT_NULL_HANDLER();
            continue;
        }
        life->remove(0);
        ++removed;
    }
    return removed > 0 ? 1 : 0;
}
