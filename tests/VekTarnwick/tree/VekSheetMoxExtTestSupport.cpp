#include "VekSheetMoxExtTestSupport.h"

#include "VekDftModelToolbox.h"
#include "VekDictionary.h"
#include "VekFactoryAdapterToolbox.h"
#include "VekIDftStandard.h"
#include "VekIDrwUpdateListener.h"
#include "VekIDrwUpdateObservable.h"
#include "VekSheetMoxCreationToolbox.h"

namespace sheet_test {

// Declared here for the layout type alone; SetUpTestSuite adds the sheet and view types before it
// makes the dictionary rows.
VEK_DEFINE_CLASS(StandInNode, VekMetaClass::KindDataExtension, VekECompDrwUpdateAdapter::MetaObject(), "LayoutMox",
                 "VekTests")

namespace {

// Entries with a precondition come after any the library makes on these types, so they only answer where the
// library has no node.
bool Always(VekBaseUnknown*) { return true; }

}  // namespace

VekECompDrwUpdateAdapter* NodeOf(VekBaseUnknown* object) { return VekECompDrwUpdateAdapter::FromUnknown(object); }

void LayoutFixture::SetUpTestSuite() {
    static bool registered = false;
    // googletest calls this for each suite built on the fixture, but the types and rows must be
    // registered just once.
    if (registered) return;
    registered = true;
    const VekMetaClass* node = StandInNode::MetaObject();
    for (const char* type : {"SheetMox", "ViewMox"})
        const_cast<VekMetaClass*>(node)->SetExtensionOf(VekDeclareLateType(type));
    static const VekFillDictionary rows[] = {
        {node, VekIDrwUpdateObservable::MetaObject(), &VekCreateExtension<StandInNode>, nullptr, 1, VekBinding::Direct,
         &Always},
        {node, VekIDrwUpdateListener::MetaObject(), &VekCreateExtension<StandInNode>, nullptr, 1, VekBinding::TieLinked,
         &Always},
    };
    for (const VekFillDictionary& row : rows) ASSERT_EQ(row.Result(), S_OK);
}

void LayoutFixture::SetUp() { ASSERT_NE(PartContainer(), nullptr); }

void LayoutFixture::TearDown() { layoutContainer_ = nullptr; }

VekIDrawing_var LayoutFixture::MakeDrawing(const std::vector<std::string>* formats) {
    layoutContainer_ = MakeLayoutContainer();
    EXPECT_TRUE(layoutContainer_);
    // EXPECT does not stop the function, so it leaves here rather than build a root in a null
    // container.
    if (!layoutContainer_) return nullptr;
    if (formats != nullptr) {
        VekListValVekBaseUnknown_var standards;
        (void)VekDftModelToolbox::ListContent(layoutContainer_.get(), "VekIDftStandard", standards);
        EXPECT_EQ(standards.Size(), 1);
        // Lists count from 1, so [1] is the first standard. With an empty list the handle stays
        // null and the formats are skipped, the failure being already recorded above.
        VekIDftStandard_var standard(standards.IsEmpty() ? nullptr : standards[1]);
        if (standard) {
            EXPECT_EQ(standard->SetFormatNames(*formats), S_OK);
        }
    }
    VekISpecObject_var root = Make("LayoutMox", "Pellwise.feat", layoutContainer_.get());
    EXPECT_TRUE(root);
    EXPECT_EQ(VekFactoryAdapterToolbox::FinishDrawing(layoutContainer_.get(), root.get(), nullptr), S_OK);
    return VekIDrawing_var(root);
}

VekISheet_var LayoutFixture::MakeSheet(VekIDrawing* drawing, const char* format) {
    VekISheet_var sheet;
    EXPECT_EQ(VekSheetMoxCreationToolbox::CreateSheetMox(drawing, format, IID_VekISheet, VekOut<VekBaseUnknown>(sheet)),
              S_OK);
    return sheet;
}

}  // namespace sheet_test
