#include "VekMsgCatalogTexts.h"

#include "VekAssert.h"
#include "VekMsgCatalog.h"
#include "VekSharedNames.h"

VekMsgCatalogTexts::VekMsgCatalogTexts(std::string_view catalog, std::initializer_list<Text> texts) {
    for (const auto& [key, text] : texts) {
        const HRESULT r = VekMsgCatalog::SetText(catalog, key, text);
        if (FAILED(r)) {
            VEK_ASSERT_MSG("message catalog text refused");
            if (SUCCEEDED(result_)) result_ = r;
        }
    }
}

namespace {

// The host's own texts of the catalogs the library reads.
const VekMsgCatalogTexts viewMoxErrorUpdate(VekMessageName::VekViewMoxErrorUpdate,
                                            {{VekMessageName::LockedView,
                                              "The view is locked and cannot be updated."}});
const VekMsgCatalogTexts draftingFeatureError("DraftingFeatureErrorCatalog", {{"NothingPaste", "Nothing to paste."}});

}  // namespace
