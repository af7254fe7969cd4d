#include "VekFactoryAdapterToolbox.h"

#include <string>
#include <vector>

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDrawingAdapter.h"
#include "VekFeature.h"
#include "VekIDftStandardManager.h"
#include "VekOsmSUHandler.h"
#include "VekSpecAttrByName.h"

namespace {

// UTF-8 of a zero-terminated wide-character text.
std::string Utf8(const wchar_t* text) {
    std::string out;
    for (; *text; ++text) {
        const auto c = static_cast<unsigned long>(*text);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

HRESULT VekFactoryAdapterToolbox::FinishDrawing(VekIContainer* container, VekBaseUnknown* drawing,
                                                const wchar_t* name) {
    VEK_ENSURE_POINTER(container && drawing, E_INVALIDARG);
    VekFeature* f = VekFeature::FromUnknown(drawing);
    VekIDrawing_var asDrawing(drawing);
    VEK_ENSURE(f != nullptr && asDrawing && f->GetContainer() != nullptr &&
                   f->GetContainer()->GetImpl() == container->GetImpl(),
               "Not a drawing feature of this container", E_INVALIDARG);
    // Formats first: a drawing without a standard is not finished, and keeps its name.
    VekIDftStandardManager_var manager(container);
    VekIDftStandard* rawStandard = nullptr;
    VEK_ENSURE(manager && SUCCEEDED(manager->GetDefaultStandardPtr(&rawStandard)) && rawStandard != nullptr,
               "The container has no drafting standard", E_FAIL);
    VekIDftStandard_var standard = VekIDftStandard_var::Adopt(rawStandard);
    std::vector<std::string> names;
    if (FAILED(standard->GetFormatNames(names))) names.clear();
    VEK_ENSURE(VekSpecAttrByName::Has(drawing, "DrwFormats"), "The drawing cannot hold formats", E_INVALIDARG);
    // A drawing is finished once: its formats stay those of its first finishing.
    bool finished = false;
    (void)VekSpecAttrByName::GetBool(drawing, "DrwFinished", finished);
    if (!finished) {
        VekOsmSUHandler handler("DftFormat", "", "VekDrafting.feat");
        for (const auto& formatName : names) {
            VekISpecObject_var format;
            if (FAILED(handler.Instanciate(format, static_cast<VekBaseUnknown*>(container), "")) || !format)
                return E_FAIL;
            if (FAILED(VekSpecAttrByName::SetString(format.get(), "FormatName", formatName)) ||
                FAILED(VekSpecAttrByName::Append(drawing, "DrwFormats", format.get())))
                return E_FAIL;
        }
        (void)VekSpecAttrByName::SetBool(drawing, "DrwFinished", true);
    }
    if (name != nullptr && *name != L'\0') {
        const VekUnicodeString text(Utf8(name));
        if (VekDrawingAdapter* adapter = VekDrawingAdapter::FromUnknown(asDrawing.get()))
            adapter->SetDrawingName(text);
        else if (VekISpecObject_var spec(drawing); spec)
            (void)spec->SetName(text);
    }
    return S_OK;
}
