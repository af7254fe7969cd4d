#include "VekTreeDump.h"

#include <cstdio>

#include "VekDftModelToolbox.h"
#include "VekIDftSheetFormat.h"
#include "VekIDftViewMakeUp.h"
#include "VekIDrawing.h"
#include "VekISheet.h"
#include "VekISpecAttrAccess.h"
#include "VekISpecObject.h"
#include "VekIView.h"
#include "VekSharedNames.h"

namespace {

std::string Number(double value) {
    char text[32];
    // Three decimals hide tiny differences in computed values: 12.34567 prints as 12.346. A small
    // negative such as -0.0001 prints as -0.000, which differs from 0.000 in a text comparison.
    // Very large values are cut to the 31 characters that fit.
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

std::string Quoted(const VekUnicodeString& text) { return "\"" + std::string(text.str()) + "\""; }

std::string NameOf(VekBaseUnknown* object) {
    VekISpecObject_var spec(object);
    return spec ? Quoted(spec->GetName()) : std::string("<not a feature>");
}

std::string IntAttr(VekBaseUnknown* object, const char* name) {
    VekISpecAttrAccess_var attrs(object);
    // The key comes with a reference.
    VekVar<VekISpecAttrKey> key = VekVar<VekISpecAttrKey>::Adopt(attrs ? attrs->GetAttrKey(name) : nullptr);
    int value = 0;
    if (!key) return "<none>";
    if (attrs->GetInteger(key.get(), value) != S_OK) return "<unset>";
    return std::to_string(value);
}

std::string MakeUpOf(VekBaseUnknown* view) {
    VekIDftViewMakeUp_var makeUp;
    const HRESULT rc = VekDftModelToolbox::FindMakeup(view, IID_VekIDftViewMakeUp, VekOut(makeUp));
    if (FAILED(rc) || !makeUp) return "makeup=<none>";
    // The return codes below are dropped, so these zeros are what is printed for a getter that
    // writes nothing.
    double x = 0.0, y = 0.0, scale = 0.0, angle = 0.0;
    (void)makeUp->GetPosition(x, y);
    (void)makeUp->GetScale(scale);
    (void)makeUp->GetAngle(angle);
    return "makeup " + NameOf(makeUp.get()) + " at (" + Number(x) + ", " + Number(y) + ") scale " + Number(scale) +
           " angle " + Number(angle);
}

}  // namespace

std::string VekDumpLayoutTree(VekBaseUnknown* object) {
    VekIDrawing_var drawing(object);
    if (!drawing) return "<no drawing>\n";
    std::string out =
        "layout " + NameOf(drawing.get()) + " Version " + IntAttr(drawing.get(), VekAttrName::Version) + "\n";
    VekISheet_var currentSheet = drawing->GetCurrentSheet();
    const VekListValVekBaseUnknown_var sheets = drawing->GetSheetList();
    // Lists count from 1 and the last index is Size() itself; the same number is printed as the
    // sheet's place.
    for (int s = 1; s <= sheets.Size(); ++s) {
        VekISheet_var sheet(sheets[s]);
        out += "  sheet " + std::to_string(s) + " " + NameOf(sheets[s].get());
        if (!sheet) {
            out += " <not a sheet>\n";
            // An entry that is no sheet still uses up its number, so the sheets after it keep
            // their true places; it has no views or sets to print.
            continue;
        }
        VekIDftSheetFormat_var format(sheet);
        // Stays empty when the sheet answers no format, and is then printed as an empty pair of
        // quotes.
        VekUnicodeString formatName;
        if (format) (void)format->GetFormat(formatName);
        out += " format " + Quoted(formatName) + (sheet->IsDetail() ? " detail" : "") +
               (currentSheet && VekIsEqual(currentSheet.get(), sheet.get()) ? " current" : "") + "\n";
        VekBaseUnknown_var currentView = sheet->GetCurrentView();
        const VekListValVekBaseUnknown_var views = sheet->GetViewList();
        for (int v = 1; v <= views.Size(); ++v) {
            VekIView_var view(views[v]);
            out += "    view " + std::to_string(v) + " " + NameOf(views[v].get());
            // An entry that is no view is marked but still gets its name and make-up, so the view
            // numbers used by the set lines below stay right.
            out += view ? " type " + std::to_string(view->GetViewType()) : std::string(" <not a view>");
            out += (currentView && VekIsEqual(currentView.get(), views[v].get()) ? " current" : "");
            out += " " + MakeUpOf(views[v].get()) + "\n";
        }
        // The sheet's view sets (and sections), each with its naming strategy, its box's primary type and its views
        // by their place in the sheet's view list ("-" for a view the sheet does not list).
        VekISpecAttrAccess_var sheetAttrs(sheet);
        VekVar<VekISpecAttrKey> setsKey =
            VekVar<VekISpecAttrKey>::Adopt(sheetAttrs ? sheetAttrs->GetAttrKey(VekAttrName::ViewSetsList) : nullptr);
        VekListValVekISpecObject_var sets;
        if (setsKey) (void)sheetAttrs->GetListOfSpecObjects(setsKey.get(), sets);
        // Unlike IntAttr above, this gives one word, "unset", for both a missing attribute and one
        // without a value.
        const auto setValue = [](VekISpecAttrAccess* attrs, const char* name) -> std::string {
            VekVar<VekISpecAttrKey> key = VekVar<VekISpecAttrKey>::Adopt(attrs ? attrs->GetAttrKey(name) : nullptr);
            int value = 0;
            if (!key || attrs->GetInteger(key.get(), value) != S_OK) return "unset";
            return std::to_string(value);
        };
        for (int i = 1; i <= sets.Size(); ++i) {
            VekISpecObject_var set = sets[i];
            VekISpecAttrAccess_var attrs(set);
            out += "    set " + std::to_string(i) + " " + NameOf(set.get());
            // The type is printed only when it is not the ordinary one, which is how a section
            // stands out from a plain set.
            if (set && set->GetType() != VekTypeName::ViewSetMox) out += " " + std::string(set->GetType().str());
            out += " naming " + setValue(attrs.get(), VekAttrName::NamingStrategy) + " primary " +
                   setValue(attrs.get(), VekAttrName::ViewBoxPrimaryView) + " views";
            VekVar<VekISpecAttrKey> inSetKey =
                VekVar<VekISpecAttrKey>::Adopt(attrs ? attrs->GetAttrKey(VekAttrName::ViewsInSet) : nullptr);
            VekListValVekISpecObject_var inSet;
            if (inSetKey) (void)attrs->GetListOfSpecObjects(inSetKey.get(), inSet);
            // Also printed when the list cannot be read, since inSet is then left empty.
            if (inSet.IsEmpty()) out += " none";
            for (const VekISpecObject_var& listed : inSet) {
                // Locate gives a place counted from 1, and 0 stands for a view not found. If the
                // sheet lists A, B, C and the set holds C, A and an unlisted view, the line ends
                // in "views 3 1 -".
                const int place = listed ? views.Locate(VekBaseUnknown_var(listed->GetImpl())) : 0;
                out += place > 0 ? " " + std::to_string(place) : std::string(" -");
            }
            out += "\n";
        }
    }
    return out;
}
