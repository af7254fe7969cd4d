#include "VekEViewMoxDrwUpdateFixture.h"

#include "VekDictionary.h"
#include "VekI2DElementFactory.h"
#include "VekIMfPlane.h"
#include "VekISketch.h"
#include "VekIView.h"
#include "VekLayoutMoxToolbox.h"
#include "VekMathPlane.h"
#include "VekPartStandIn.h"
#include "VekViewMoxBasicCreationToolbox.h"

namespace nodes_test {

VEK_DEFINE_CLASS(TstUseEdgeOwner, 2, VekExtension::MetaObject(), "ViewMox", "VekTest")

HRESULT TstUseEdgeOwner::AppendAggregated(VekBaseUnknown* object) {
    if (object == nullptr) return E_INVALIDARG;
    aggregated_.Append(VekBaseUnknown_var(object->GetImpl()));
    return S_OK;
}

HRESULT TstUseEdgeOwner::RemoveAggregated(VekBaseUnknown* object) {
    if (object == nullptr) return E_INVALIDARG;
    return aggregated_.RemoveValue(VekBaseUnknown_var(object->GetImpl())) ? S_OK : S_FALSE;
}

HRESULT TstUseEdgeOwner::ListAggregated(VekListValVekBaseUnknown_var& objects) {
    objects.Append(aggregated_);
    return S_OK;
}

void NodesFixture::SetUpTestSuite() {
    static const VekFillDictionary row(TstUseEdgeOwner::MetaObject(), VekIUseEdgeOwner::MetaObject(),
                                       &VekCreateExtension<TstUseEdgeOwner>, nullptr, 1, VekBinding::Direct,
                                       [](VekBaseUnknown*) { return true; });
    ASSERT_EQ(row.Result(), S_OK);
}

void NodesFixture::SetUp() {
    ASSERT_EQ(VekPartStandIn::CreatePart("Part1", doc_, part_), S_OK);
    ASSERT_EQ(VekPartStandIn::AddPlane(part_.get(), VekMathPlane(), "Datum", plane_), S_OK);
    ASSERT_EQ(VekPartStandIn::AddPlane(part_.get(), VekMathPlane(), "Edges", edgePlane_), S_OK);
    VekBaseUnknown* layout = nullptr;
    ASSERT_EQ(VekLayoutMoxToolbox::CreateLayoutMox(part_.get(), "Layout", IID_VekIDrawing, &layout), S_OK);
    layout_ = VekIDrawing_var::Adopt(static_cast<VekIDrawing*>(layout));
    const VekListValVekBaseUnknown_var sheets = layout_->GetSheetList();
    ASSERT_EQ(sheets.Size(), 1);
    sheet_ = sheets[1];
    ASSERT_TRUE(sheet_);
    ClearRecords();
}

void NodesFixture::TearDown() {
    sheet_ = nullptr;
    layout_ = nullptr;
    plane_ = nullptr;
    edgePlane_ = nullptr;
    part_ = nullptr;
    if (doc_) doc_->Close();
    doc_ = nullptr;
    VekRedrawRecorder::Instance().Clear();
}

VekISpecObject_var NodesFixture::AddView(int viewType) {
    void* out = nullptr;
    VekISpecObject_var sheet(sheet_);
    EXPECT_EQ(VekViewMoxBasicCreationToolbox::CreateViewInSheet(sheet.get(), viewType, 0.0, 0.0, IID_VekISpecObject,
                                                                &out),
              S_OK);
    VekISpecObject_var view = VekISpecObject_var::Adopt(static_cast<VekISpecObject*>(out));
    VekISketch_var sketch(view);
    if (!sketch) {
        ADD_FAILURE() << "no view of type " << viewType;
        return view;
    }
    EXPECT_EQ(sketch->AttachToPlane(plane_.get()), S_OK);
    EXPECT_EQ(view->Update(), S_OK);
    ClearRecords();
    return view;
}

VekISpecObject_var NodesFixture::AddUseEdge(const VekISpecObject_var& view, const char* lateType) {
    VekI2DElementFactory_var factory(view);
    VekISpecObject* set = nullptr;
    EXPECT_EQ(factory->CreateImportSet(lateType, edgePlane_.get(), &set), S_OK);
    VekISpecObject_var held = VekISpecObject_var::Adopt(set);
    EXPECT_EQ(VekIUseEdgeOwner_var(view)->AppendAggregated(held.get()), S_OK);
    return held;
}

VekISpecObject_var NodesFixture::ImportArc(const VekISpecObject_var& view, const VekISpecObject_var& set) {
    VekI2DElementFactory_var factory(view);
    VekISpecObject* arc = nullptr;
    EXPECT_EQ(factory->CreateImportedArc(set.get(), edgePlane_.get(), 0.0, 0.0, 10.0, 0.0, 1.0, &arc), S_OK);
    return VekISpecObject_var::Adopt(arc);
}

void NodesFixture::MovePlane(const VekISpecObject_var& plane, double z) {
    VekMathPlane moved;
    const double origin[3] = {0.0, 0.0, z};
    const double first[3] = {1.0, 0.0, 0.0};
    const double second[3] = {0.0, 1.0, 0.0};
    ASSERT_EQ(moved.Set(origin, first, second), S_OK);
    ASSERT_EQ(VekIMfPlane_var(plane)->SetPlane(moved), S_OK);
}

VekDrwUpdateObservableComp* NodesFixture::Comp(const VekBaseUnknown_var& object) {
    auto* node = dynamic_cast<VekECompDrwUpdateAdapter*>(Node(object).get());
    return node ? &node->GetComponent() : nullptr;
}

int NodesFixture::Cache(const VekBaseUnknown_var& object) {
    VekDrwUpdateObservableComp* comp = Comp(object);
    return comp ? comp->GetStatusCache() : -2;
}

std::vector<VekBaseUnknown*> NodesFixture::Redraws() {
    std::vector<VekBaseUnknown*> objects;
    for (const VekRedrawRecorder::Request& r : VekRedrawRecorder::Instance().Requests())
        objects.push_back(r.object.Peek() ? r.object.Peek()->GetImpl() : nullptr);
    return objects;
}

std::vector<VekBaseUnknown*> NodesFixture::RedrawChain(const VekBaseUnknown_var& view) const {
    return {layout_->GetImpl(), sheet_->GetImpl(), view->GetImpl()};
}

void NodesFixture::ClearRecords() {
    VekRedrawRecorder::Instance().Clear();
    VekAssertionLog::Instance().Clear();
}

std::string NodesFixture::Name(const VekBaseUnknown_var& object) {
    VekISpecObject_var feature(object);
    return feature ? feature->GetName().str() : std::string("?");
}

}  // namespace nodes_test
