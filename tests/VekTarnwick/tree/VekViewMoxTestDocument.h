// The test part with a layout container and a sheet, for the tests of layout views and their creation.
#pragma once
#include "VekISheet.h"
#include "VekIView.h"
#include "VekTestPart.h"

namespace view_test {

// A drafting sheet without the layout's sheet behaviour, so that these tests see only the view side.
inline constexpr const char* SheetType = "ViewTstSheet";

class Document : public VekTestPart {
public:
    Document();
    ~Document() override;

    // The layout container and the sheet in it.
    VekIContainer* Container() const { return container_.get(); }
    VekISpecObject* Sheet() const { return sheet_.get(); }
    VekISheet_var SheetItf() const { return VekISheet_var(sheet_); }

    // A view made by the creation toolbox, in no sheet; null on failure.
    VekIView_var MakeView();
    // A view of the type placed on the sheet by the creation toolbox; null on failure.
    VekIView_var PlaceView(int viewType, double x = 0.0, double y = 0.0);

private:
    VekIContainer_var container_;
    VekISpecObject_var sheet_;
};

}  // namespace view_test
