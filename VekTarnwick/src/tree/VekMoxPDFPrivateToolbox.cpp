/*
 * Walks a feature's attributes, picks by type code those that can hold objects, and has a visitor
 * built on the caller's list judge the values; the visitor, not the walk, does the appending. The
 * two comparisons answer in three ways: same, different or failed. S_FALSE, for different, is a
 * success code, so a caller must compare with S_OK instead of using SUCCEEDED.
 */
#include "VekMoxPDFPrivateToolbox.h"

#include "VekAssert.h"
#include "VekDbiDocumentServices.h"
#include "VekILinkableObject.h"
#include "VekISpecAttrAccess.h"
#include "VekISpecObject.h"
#include "VekMoxPDFIgnoredObjectVisitor.h"
#include "VekSpecAttrTypeCode.h"

namespace {

bool IsObjectCode(int code) {
    return code == VekSpecAttrTypeCode::BRepLink || code == VekSpecAttrTypeCode::Feature ||
           code == VekSpecAttrTypeCode::ExternalLink;
}

}  // namespace

HRESULT VekMoxPDFPrivateToolbox::CollectIgnoredObjects(VekBaseUnknown* feature, VekListValVekBaseUnknown_var& list) {
    VEK_ENSURE_POINTER(feature, E_UNEXPECTED);
    VekISpecAttrAccess_var access(feature);
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    VekListValVekISpecAttrKey_var keys;
    VekListOfInt codes;
    (void)access->ListAttrKeys(keys, codes);
    VEK_ENSURE_TRUE(keys.Size() > 0, "", E_UNEXPECTED);
    VekMoxPDFIgnoredObjectVisitor visitor(&list);
    HRESULT result = S_OK;
    auto visit = [&](VekISpecAttrKey* key, int code, int position) {
        // The result only ever goes from S_OK to E_FAIL, so a later good visit cannot hide an
        // earlier failure.
        if (FAILED(visitor.Visit(feature, access.get(), key, code, position))) result = E_FAIL;
    };
    for (int i = 1; i <= keys.Size(); ++i) {
        VekISpecAttrKey* key = keys[i].get();
        VEK_ENSURE_HANDLE(key, E_UNEXPECTED);
        if (!access->HasAttribute(key)) continue;
        int code = 0;
        int elementCode = 0;
        // An attribute whose type cannot be read is skipped and leaves the result as it is.
        if (FAILED(VekSpecAttrTypeCode::Of(access.get(), key, code, elementCode))) continue;
        if (IsObjectCode(code)) {
            visit(key, code, 0);
        } else if (code == VekSpecAttrTypeCode::List && IsObjectCode(elementCode)) {
            int size = 0;
            (void)access->GetListSize(key, size);
            // Positions count from 1, which keeps 0 free for single values: a list of three
            // features is visited at 1, 2 and 3, an empty one not at all.
            for (int position = 1; position <= size; ++position) visit(key, elementCode, position);
        }
    }
    return result;
}

HRESULT VekMoxPDFPrivateToolbox::IsSameLogicalLocation(VekBaseUnknown* a, VekBaseUnknown* b) {
    VEK_ENSURE_POINTER(a && b, E_UNEXPECTED);
    if (VekIsEqual(a, b)) {
        VEK_ASSERT_BOOL("same object");
        return S_OK;
    }
    VekISpecObject_var first(a);
    if (!first) return E_INVALIDARG;
    VekISpecObject_var second(b);
    if (!second) return S_FALSE;
    return VekDbiDocumentServices::IsSameDrwLogicalLocation(a, b);
}

HRESULT VekMoxPDFPrivateToolbox::IsSameDocument(VekBaseUnknown* a, VekBaseUnknown* b) {
    VEK_ENSURE_POINTER(a && b, E_UNEXPECTED);
    VekILinkableObject_var first(a);
    VekILinkableObject_var second(b);
    VEK_ENSURE_HANDLE(first, E_UNEXPECTED);
    VEK_ENSURE_HANDLE(second, E_UNEXPECTED);
    VekDocument* firstDoc = first->GetDocument();
    VekDocument* secondDoc = second->GetDocument();
    VEK_ENSURE_POINTER(firstDoc && secondDoc, E_UNEXPECTED);
    return firstDoc == secondDoc ? S_OK : S_FALSE;
}
