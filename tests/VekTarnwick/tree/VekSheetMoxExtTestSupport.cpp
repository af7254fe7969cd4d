#include "VekSheetMoxExtTestSupport.h"

#include "VekDftModelToolbox.h"
#include "VekDictionary.h"
#include "VekDraftingRecorder.h"
#include "VekFactoryAdapterToolbox.h"
#include "VekFeature.h"
#include "VekIDftStandard.h"
#include "VekIDrwUpdateListener.h"
#include "VekIDrwUpdateObservable.h"
#include "VekMoxDataToolbox.h"
#include "VekOsmSUHandler.h"
#include "VekRedrawRecorder.h"
#include "VekSheetMoxCreationToolbox.h"

namespace sheet_test {

VEK_DEFINE_CLASS(StandInNode, 2, VekECompDrwUpdateAdapter::MetaObject(), "LayoutMox", "VekTests")

namespace {

// Entries with a precondition come after any the library makes on these types, so they only answer where the
// library has no node.
bool Always(VekBaseUnknown*) { return true; }

}  // namespace

VekECompDrwUpdateAdapter* NodeOf(VekBaseUnknown* object) {
    VekIDrwUpdateObservable_var observable(object);
    return dynamic_cast<VekECompDrwUpdateAdapter*>(observable.get());
}

void LayoutFixture::SetUpTestSuite() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    const VekMetaClass* node = StandInNode::MetaObject();
    for (const char* type : {"SheetMox", "ViewMox"}) const_cast<VekMetaClass*>(node)->SetExtensionOf(VekDeclareLateType(type));
    static const VekFillDictionary rows[] = {
        {node, VekIDrwUpdateObservable::MetaObject(), &VekCreateExtension<StandInNode>, nullptr, 1,
         VekBinding::Direct, &Always},
        {node, VekIDrwUpdateListener::MetaObject(), &VekCreateExtension<StandInNode>, nullptr, 1,
         VekBinding::TieLinked, &Always},
    };
    for (const VekFillDictionary& row : rows) ASSERT_EQ(row.Result(), S_OK);
}

void LayoutFixture::SetUp() {
    doc_ = VekDocument::Create("Part");
    part_ = doc_->FindContainer(VekDocument::PartContainerType);
    ASSERT_NE(part_, nullptr);
    VekAssertionLog::Instance().Clear();
    VekDraftingRecorder::Instance().Clear();
    VekRedrawRecorder::Instance().Clear();
}

void LayoutFixture::TearDown() {
    layoutContainer_ = nullptr;
    doc_ = nullptr;
    VekDraftingRecorder::Instance().Clear();
    VekRedrawRecorder::Instance().Clear();
}

VekIDrawing_var LayoutFixture::MakeDrawing(const std::vector<std::string>* formats) {
    VekIContainer* raw = nullptr;
    EXPECT_EQ(VekMoxDataToolbox::CreateContainer(static_cast<VekIContainer*>(part_), &raw), S_OK);
    layoutContainer_ = VekIContainer_var::Adopt(raw);
    if (!layoutContainer_) return nullptr;
    if (formats != nullptr) {
        VekListValVekBaseUnknown_var standards;
        (void)VekDftModelToolbox::ListContent(layoutContainer_.get(), "VekIDftStandard", standards);
        EXPECT_EQ(standards.Size(), 1);
        VekIDftStandard_var standard(standards.IsEmpty() ? nullptr : standards[1]);
        if (standard) {
            EXPECT_EQ(standard->SetFormatNames(*formats), S_OK);
        }
    }
    VekOsmSUHandler handler("LayoutMox", "", "Pellwise.feat");
    VekISpecObject_var root;
    EXPECT_EQ(handler.Instanciate(root, layoutContainer_.get(), ""), S_OK);
    EXPECT_EQ(VekFactoryAdapterToolbox::FinishDrawing(layoutContainer_.get(), root.get(), nullptr), S_OK);
    return VekIDrawing_var(root);
}

VekISheet_var LayoutFixture::MakeSheet(VekIDrawing* drawing, const char* format) {
    VekBaseUnknown* raw = nullptr;
    const HRESULT rc = VekSheetMoxCreationToolbox::CreateSheetMox(drawing, format, IID_VekISheet, &raw);
    VekISheet_var sheet = VekISheet_var::Adopt(static_cast<VekISheet*>(raw));
    EXPECT_EQ(rc, S_OK);
    return sheet;
}

int LayoutFixture::CountMessage(const char* message) {
    int n = 0;
    for (const VekLogRecord& r : VekAssertionLog::Instance().Records()) n += r.message == message;
    return n;
}

int LayoutFixture::CountOfType(const char* lateType) {
    if (!layoutContainer_) return 0;
    VekListValVekBaseUnknown_var members;
    (void)layoutContainer_->ListMembers("VekISpecObject", members);
    int n = 0;
    for (const VekBaseUnknown_var& m : members) {
        VekISpecObject_var spec(m);
        if (spec && spec->GetType() == lateType) ++n;
    }
    return n;
}

}  // namespace sheet_test
