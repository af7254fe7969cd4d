// A part document with a layout container and a sheet, for the tests of layout views and their creation.
#pragma once
#include <string>
#include <vector>

#include "VekContainer.h"
#include "VekDocument.h"
#include "VekIDftViewMakeUp.h"
#include "VekISheet.h"
#include "VekISpecObject.h"
#include "VekIView.h"
#include "VekVar.h"

namespace view_test {

// A drafting sheet without the layout's sheet behaviour, so that these tests see only the view side.
inline constexpr const char* SheetType = "ViewTstSheet";

class Document {
public:
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    VekDocument* Doc() const { return doc_.get(); }
    VekIContainer* Container() const { return container_.get(); }
    VekISpecObject* Sheet() const { return sheet_.get(); }
    VekISheet_var SheetItf() const { return VekISheet_var(sheet_); }

    // A view made by the creation toolbox, in no sheet; null on failure.
    VekIView_var MakeView();
    // A view of the type placed on the sheet by the creation toolbox; null on failure.
    VekIView_var PlaceView(int viewType, double x = 0.0, double y = 0.0);

    // Late types of the layout container's members, in order ("ViewMox", "SketchSupport", ...).
    std::vector<std::string> MemberTypes() const;
    int CountOfType(const char* lateType) const;

private:
    VekVar<VekDocument> doc_;
    VekISpecObject_var part_;
    VekIContainer_var container_;
    VekISpecObject_var sheet_;
};

// The make-up on the view's sheet (or in its container) whose "ViewMakeUpView" names the view; null when none.
VekIDftViewMakeUp_var MakeUpOf(VekIView* view);
int IntAttr(VekBaseUnknown* feature, const char* name, int fallback = -1);
int LogCount(const std::string& check, const std::string& message);
// The log keeps the first 40 characters of a message.
std::string Shown(const std::string& message);

}  // namespace view_test
