/*
 * Sets up a layout container and a sheet of a type declared in its own small catalog, clears the
 * log so that tests start counting from nothing, and makes views for them, loose or placed.
 */
#include "VekViewMoxTestDocument.h"

#include "VekTestLayout.h"
#include "VekViewMoxBasicCreationToolbox.h"

namespace view_test {

namespace {

const char* const Catalog = R"(type ViewTstSheet : DrwSheet
startup ViewTstSheet ViewTstSheet
)";

}  // namespace

Document::Document() {
    (void)LoadCatalog("ViewTest.feat", Catalog);
    container_ = MakeLayoutContainer();
    sheet_ = Make(SheetType, "ViewTest.feat", container_.get(), "Sheet1");
    ClearLog();
}

Document::~Document() {
    // Lets go of the sheet before the container it was made in.
    sheet_ = nullptr;
    container_ = nullptr;
}

VekIView_var Document::MakeView() {
    VekIView_var view;
    const HRESULT rc = VekViewMoxBasicCreationToolbox::CreateView(container_.get(), IID_VekIView, VekOut(view));
    return SUCCEEDED(rc) ? view : nullptr;
}

VekIView_var Document::PlaceView(int viewType, double x, double y) {
    return VekIView_var(VekTestLayout::PlaceViewOn(sheet_.get(), viewType, x, y));
}

}  // namespace view_test
