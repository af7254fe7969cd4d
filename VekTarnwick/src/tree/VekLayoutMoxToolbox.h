// Creates the 2D layout of a part document (its container, its root "LayoutMox" with the data version, its first
// sheet) or finds the layout a part already has.
#pragma once
#include "VekExport.h"
#include "VekIContainer.h"
#include "VekIDrawing.h"
#include "VekString.h"

class VEK_EXPORT VekLayoutMoxToolbox {
public:
    // Data version written on a new layout root.
    static constexpr int LayoutVersion = 52100;

    // The layout of the part that the object belongs to, handed out queried for iid. A part that already has a
    // layout gets nothing new: E_FAIL, with its root in *out when found (the caller releases it). A creation that
    // fails after the container was made takes the container and root back, so the part can get a layout later.
    // A null or deleted part is refused with E_UNEXPECTED and a failed check.
    static HRESULT CreateLayoutMox(VekBaseUnknown* part, const VekUnicodeString& name, const VekIID& iid,
                                   VekBaseUnknown** out);
    // The layout root of the part, queried for iid: S_OK, S_FALSE when the part has no layout (out untouched).
    static HRESULT GetLayoutMox(VekBaseUnknown* part, const VekIID& iid, VekBaseUnknown** out);

    // The root feature of a new layout in a container, finished as its drawing.
    static HRESULT DoSimpleLayout(VekIContainer* container, const VekUnicodeString& name, VekIDrawing** out);
    // The first sheet of a drawing, on its first format, made current.
    static HRESULT DoPostProcess(VekIDrawing* drawing);

private:
    enum class Step { Done, NoFeature, NotFinished };
    static Step MakeRoot(VekIContainer* container, const VekUnicodeString& name, VekIDrawing_var& drawing);
    // False (logged) when the drawing offers no formats; the name stays empty when it has none.
    static bool FirstFormatName(VekIDrawing* drawing, VekUnicodeString& name);
    static HRESULT MakeFirstSheet(VekIDrawing* drawing, const VekUnicodeString& formatName);
    static void TakeBack(VekIContainer* container, VekBaseUnknown* root);
};
