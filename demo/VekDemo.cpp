// The demo driver: plays the layout's main road on the stand-in host and prints the result in a stable text form.
// The host loads the layout library, a part gets its layout through the toolbox object created by name, a second
// sheet is added and taken back by undo, a view on a plane follows the plane, the first sheet gets view sets and
// views that are then deleted, the section view gives its callout, the primary view's properties are copied onto its
// duplicate, 2D geometry of a view is tested for a profile and gathered into a subset that its manager evaluates,
// the views creation toolbox makes, places, links and isolates views on two new sheets, the clipboard copies, pastes
// and cuts them, and last the whole layout is taken out of the part; the tree is printed after each step with the
// failed checks logged.
// It reaches the library as the host does: objects created by name, the exported toolboxes, interfaces only.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "VekAssert.h"
#include "VekCCPEngine.h"
#include "VekClass.h"
#include "VekContainer.h"
#include "VekDftModelToolbox.h"
#include "VekDictionary.h"
#include "VekDocument.h"
#include "VekDraftingRecorder.h"
#include "VekDrwTolerance.h"
#include "VekExtILinkPositionAdapter.h"
#include "VekExtension.h"
#include "VekGormMoxProfileToolbox.h"
#include "VekI2DElementFactory.h"
#include "VekIADrawingView.h"
#include "VekIBasicTool.h"
#include "VekIBuild.h"
#include "VekIDbiViewPositioningLink.h"
#include "VekIDescendants.h"
#include "VekIDftStandardManager.h"
#include "VekIDftVersion.h"
#include "VekIDftViewMakeUp.h"
#include "VekIDibUpgrade.h"
#include "VekIDibViewMakeUp.h"
#include "VekIDrawing.h"
#include "VekIDrwCalloutSpec.h"
#include "VekIDrwLock.h"
#include "VekIDrwSubscriber.h"
#include "VekIDrwUpdateObservable.h"
#include "VekIInstance.h"
#include "VekIIsolate.h"
#include "VekILayoutComponentsToolbox.h"
#include "VekIMfPlane.h"
#include "VekIMoxProfileGeoms.h"
#include "VekIMoxProfileSetProperties.h"
#include "VekIMoxSectionAssocParameter.h"
#include "VekIMoxSheet.h"
#include "VekIMoxSubsetManagerAccess.h"
#include "VekIMoxSyncProfileView.h"
#include "VekIMoxView.h"
#include "VekIMoxVisuFilterAccess.h"
#include "VekIMoxVisuFilterAccessListener.h"
#include "VekIMoxVisuFilterable.h"
#include "VekIMoxViewInSet.h"
#include "VekIPrtPart.h"
#include "VekISheet.h"
#include "VekISketch.h"
#include "VekISketchFactory.h"
#include "VekISketchObjectStartUps.h"
#include "VekISpecObject.h"
#include "VekITuvParm.h"
#include "VekIUpgrade.h"
#include "VekIUseEdgeOwner.h"
#include "VekIView.h"
#include "VekIViewSet.h"
#include "VekIViewSetManager.h"
#include "VekIViewSetMox.h"
#include "VekIVisProperties.h"
#include "VekIZandorObjectFactory.h"
#include "VekIZandorRemove.h"
#include "VekKnowledgeParts.h"
#include "VekLibraryLoader.h"
#include "VekMoxBasicCallout.h"
#include "VekMoxDataPrivateToolbox.h"
#include "VekMoxDataToolbox.h"
#include "VekMoxViewPlaneToolbox.h"
#include "VekMoxViewPropertiesCopyToolbox.h"
#include "VekMoxViewsAssociationToolbox.h"
#include "VekMoxViewsCreationToolbox.h"
#include "VekNuxViewStandIn.h"
#include "VekOsmSUHandler.h"
#include "VekPartStandIn.h"
#include "VekProfileOwnerStandIn.h"
#include "VekRedrawRecorder.h"
#include "VekRegistrationRow.h"
#include "VekSharedNames.h"
#include "VekSheetMoxCreationToolbox.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"
#include "VekTreeDump.h"
#include "VekViewStandIns.h"
#include "VekWeakRef.h"

// The host's witness of a sheet leaving the document: it tells which sheet went and whether its layout said it was
// being removed at that moment.
inline constexpr VekIID IID_DemoISheetWitness = VekIID::Parse("{8E5D2C14-6B3A-4F71-9C02-3D4E5F6A7B81}");
class DemoISheetWitness : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(DemoISheetWitness)
};
VEK_DECLARE_HANDLE(DemoISheetWitness);
VEK_DEFINE_INTERFACE(DemoISheetWitness, "VekDemo")

namespace {

class DemoSheetWitness : public VekImplements<VekExtension, DemoISheetWitness> {
    VEK_DECLARE_CLASS(DemoSheetWitness)
public:
    void OnBound() override {
        VekISpecObject_var sheet(GetOwner());
        if (!sheet) return;
        name_ = sheet->GetDisplayName().ConvertToChar();
        layout_ = VekBaseUnknown_WR(sheet->GetFather().get());
    }
    HRESULT ChangeComponentState(int from, int to, VekBaseUnknown*) override {
        if (from != 0 || to != 1) return S_OK;
        VekIZandorRemove_var layout(layout_.Get());
        std::printf("  sheet %s goes, its layout being removed: %d\n", name_.c_str(),
                    layout ? layout->IsBeingRemoved() : -1);
        return S_OK;
    }

private:
    std::string name_;
    VekBaseUnknown_WR layout_;
};
VEK_DEFINE_CLASS(DemoSheetWitness, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), VekTypeName::SheetMox,
                 "VekDemo")

const char* Status(HRESULT rc) {
    switch (rc) {
        case S_OK: return "S_OK";
        case S_FALSE: return "S_FALSE";
        case E_FAIL: return "E_FAIL";
        case E_NOTIMPL: return "E_NOTIMPL";
        case E_UNEXPECTED: return "E_UNEXPECTED";
        case E_ACCESSDENIED: return "E_ACCESSDENIED";
        case E_INVALIDARG: return "E_INVALIDARG";
        default: return "other failure";
    }
}

void Step(const char* what, HRESULT rc) { std::printf("%s: %s\n", what, Status(rc)); }

// Check kind and message only: file and line would make the text depend on the build.
void PrintChecksSinceLast() {
    // Counted over every record logged: the log keeps only the newest ones.
    static std::size_t printed = 0;
    const VekAssertionLog& log = VekAssertionLog::Instance();
    const auto& records = log.Records();
    const std::size_t first = log.TotalCount() - records.size();
    for (printed = std::max(printed, first); printed < log.TotalCount(); ++printed) {
        const VekLogRecord& r = records[printed - first];
        std::printf("  check logged: [%s] %s\n", r.check.c_str(), r.message.c_str());
    }
}

void PrintTree(const char* title, VekBaseUnknown* drawing) {
    std::printf("-- %s\n%s", title, VekDumpLayoutTree(drawing).c_str());
    PrintChecksSinceLast();
}

const char* UpToDate(VekBaseUnknown* node) {
    VekIDrwUpdateObservable_var observable(node);
    if (!observable) return "not a node";
    return observable->IsUpToDate() ? "up to date" : "out of date";
}

// The drawing-update status of every node of the tree: the layout, each sheet, each view of each sheet.
void PrintStatuses(VekIDrawing* drawing) {
    std::printf("statuses: layout %s", UpToDate(drawing));
    const VekListValVekBaseUnknown_var sheets = drawing->GetSheetList();
    for (int s = 1; s <= sheets.Size(); ++s) {
        std::printf("; sheet %d %s", s, UpToDate(sheets[s].get()));
        VekISheet_var sheet(sheets[s]);
        if (!sheet) continue;
        const VekListValVekBaseUnknown_var views = sheet->GetViewList();
        for (int v = 1; v <= views.Size(); ++v) std::printf(", view %d %s", v, UpToDate(views[v].get()));
    }
    std::printf("\n");
}

// Who asked the host to redraw since the last call, by type: layouts, sheets and views have no names here.
void PrintRedraws() {
    auto& recorder = VekRedrawRecorder::Instance();
    std::printf("redraw requests:");
    if (recorder.Requests().empty()) std::printf(" none");
    for (const auto& request : recorder.Requests()) {
        VekISpecObject_var feature(request.object.Get());
        std::printf(" %s", feature ? feature->GetType().ConvertToChar() : "<gone>");
    }
    std::printf("\n");
    recorder.Clear();
}

// Moves the plane to height z; what follows it goes out of date.
HRESULT MovePlane(VekISpecObject* plane, double z) {
    VekMathPlane moved;
    const double origin[3] = {0.0, 0.0, z}, first[3] = {1.0, 0.0, 0.0}, second[3] = {0.0, 1.0, 0.0};
    (void)moved.Set(origin, first, second);
    return VekIMfPlane_var(plane)->SetPlane(moved);
}

// No toolbox operation makes a view of a given type on a given plane feature, so the host places one with its own
// services: the layout container's sketch factory makes the view on the plane, the make-up start-up of the layout's
// catalog places it at (x, y), and the sheet takes it.
HRESULT PlaceViewOnPlane(VekISheet* sheet, int viewType, VekBaseUnknown* plane, double x, double y,
                         VekISpecObject_var& view) {
    VekIContainer_var container = VekISpecObject_var(sheet)->GetFeatContainer();
    VekISketchFactory_var sketches(container);
    if (!sketches) return E_FAIL;
    VekBaseUnknown_var support;
    HRESULT rc =
        sketches->CreateSketch(SketchTypeView, plane, VekOut<VekISpecObject>(view), VekOut<VekBaseUnknown>(support));
    if (FAILED(rc)) return rc;
    rc = VekSpecAttrByName::SetInt(view.get(), VekAttrName::ViewType, viewType);
    if (FAILED(rc)) return rc;
    VekISpecObject_var makeUp;
    rc = VekOsmSUHandler(VekTypeName::ViewMakeUpMox, "", VekCatalogName::Pellwise)
             .Instanciate(makeUp, container.get(), "");
    if (FAILED(rc)) return rc;
    rc = VekSpecAttrByName::SetFeature(makeUp.get(), "ViewMakeUpView", view.get());
    if (SUCCEEDED(rc)) rc = VekIDftViewMakeUp_var(makeUp)->SetAxisData(x, y);
    if (FAILED(rc)) return rc;
    return sheet->AddView(makeUp.get(), 1);
}

// The view's sketch asked for projected geometry of another plane: the view names the layout's use-edge type, the
// sketch makes one of it, which joins the view's use-edge owner and is a knowledge instance of its kind. New, and
// again when its plane moves, it takes the view, the sheet and the layout out of date; the update brings them back.
void PlayUseEdge(VekBaseUnknown* part, VekIDrawing* drawing, VekISpecObject* view) {
    VekUnicodeString startUp, catalog;
    const HRESULT asked = VekISketchObjectStartUps_var(view)->GetProjectedGeometryStartUpInfo(startUp, catalog);
    std::printf("projected geometry start-up of the view: \"%s\" of \"%s\": %s\n", startUp.ConvertToChar(),
                catalog.ConvertToChar(), Status(asked));
    VekISpecObject_var edges;
    Step("add a plane for the use-edge", VekPartStandIn::AddPlane(part, VekMathPlane(), "Edge plane", edges));
    VekISpecObject_var useEdge;
    Step("make a projected use-edge of it in the view's sketch",
         VekI2DElementFactory_var(view)->CreateImportSet(VekUseEdgeKind::Projected, edges.get(),
                                                         VekOut<VekISpecObject>(useEdge)));
    if (!useEdge) return;
    std::printf("use-edge type: %s\n", useEdge->GetType().ConvertToChar());
    VekListValVekBaseUnknown_var owned;
    const HRESULT listed = VekIUseEdgeOwner_var(view)->ListAggregated(owned);
    std::printf("use-edges of the view (%s):", Status(listed));
    for (const VekBaseUnknown_var& edge : owned)
        std::printf(" %s", VekISpecObject_var(edge)->GetType().ConvertToChar());
    std::printf("\n");
    VekUnicodeString type, package;
    const HRESULT typed = VekIInstance_var(useEdge)->Type(type, package);
    std::printf("knowledge type of the use-edge: %s in %s: %s\n", type.ConvertToChar(), package.ConvertToChar(),
                Status(typed));
    PrintStatuses(drawing);
    PrintRedraws();
    Step("update the layout", VekISpecObject_var(drawing)->Update());
    PrintStatuses(drawing);
    PrintRedraws();
    Step("move the use-edge's plane to z = 3", MovePlane(edges.get(), 3.0));
    PrintStatuses(drawing);
    PrintRedraws();
    Step("update the layout", VekISpecObject_var(drawing)->Update());
    PrintStatuses(drawing);
    PrintRedraws();
}

// A view of type 2 on a plane of the part: moving the plane takes the view's sketch support, the view, its sheet and
// the layout out of date, and the layout's update brings them back. An arc of the plane imported into the view's
// sketch then holds the view back until the layout is updated again.
void PlayDrawingUpdate(VekBaseUnknown* part, VekIDrawing* drawing) {
    std::printf("-- drawing update\n");
    VekISpecObject_var plane;
    Step("add a plane to the part", VekPartStandIn::AddPlane(part, VekMathPlane(), "Demo plane", plane));
    VekISheet_var sheet(drawing->GetSheetList()[1]);
    if (!plane || !sheet) return;
    VekISpecObject_var view;
    Step("place a view of type 2 on the plane at (120, 80)",
         PlaceViewOnPlane(sheet.get(), 2, plane.get(), 120.0, 80.0, view));
    if (!view) return;
    PrintStatuses(drawing);
    PrintRedraws();
    Step("update the view", view->Update());
    PrintStatuses(drawing);
    PrintRedraws();

    Step("move the plane to z = 5", MovePlane(plane.get(), 5.0));
    PrintStatuses(drawing);
    PrintRedraws();
    Step("update the layout", VekISpecObject_var(drawing)->Update());
    PrintStatuses(drawing);
    PrintRedraws();

    VekISpecObject_var arc;
    Step("import an arc of the plane into the view's sketch",
         VekI2DElementFactory_var(view)->CreateImportedArc(nullptr, plane.get(), 10.0, 10.0, 5.0, 0.0, 90.0,
                                                           VekOut<VekISpecObject>(arc)));
    PrintStatuses(drawing);
    PrintRedraws();
    Step("update the layout", VekISpecObject_var(drawing)->Update());
    PrintStatuses(drawing);
    PrintRedraws();
    PlayUseEdge(part, drawing, view.get());
    PrintTree("after the drawing update", drawing);
}

void PrintPlane(const VekMathPlane& plane) {
    VekMathVector first, second;
    plane.GetDirections(first, second);
    const VekMathPoint& o = plane.GetOrigin();
    // + 0.0: a negative zero prints as zero.
    std::printf("origin (%.3f, %.3f, %.3f), directions (%.3f, %.3f, %.3f) (%.3f, %.3f, %.3f)", o.GetX() + 0.0,
                o.GetY() + 0.0, o.GetZ() + 0.0, first.GetX() + 0.0, first.GetY() + 0.0, first.GetZ() + 0.0,
                second.GetX() + 0.0, second.GetY() + 0.0, second.GetZ() + 0.0);
}

// What the host draws for a section view's callout, and its text once the view's name is made of knowledge parts.
void PlayCallout(VekIView* section) {
    VekIDrwCalloutSpec_var spec(section);
    std::printf("-- callout of the section view (type %d): %s\n", section->GetViewType(),
                spec ? "it tells how its callout is drawn" : "it does not tell how its callout is drawn");
    if (!spec) return;
    std::printf("callout authorized for edition: %s\n", spec->IsCalloutAuthorized() ? "yes" : "no");
    CalloutDefinition* definition = nullptr;
    Step("get the callout definition", spec->GetCalloutDefinition(&definition));
    if (definition != nullptr) {
        std::printf("  %s plane: ",
                    definition->GetKind() == CalloutDefinition::Kind::InfinitePlane ? "infinite" : "multi-plane");
        PrintPlane(definition->GetPlane());
        std::printf("\n");
        delete definition;
    }
    VekBaseUnknown_var text;
    Step("get the callout text of a name without parts", spec->GetCalloutText(text));
    PrintChecksSinceLast();
    Step("give the view name its parts \"Section \", \"A\", \"\"",
         VekKnowledgeParts::GiveViewNameParts(section->GetViewName().get(), "Section ", "A", ""));
    Step("get the callout text", spec->GetCalloutText(text));
    VekUnicodeString value;
    if (VekITuvParm_var parameter(text); parameter) (void)parameter->GetValue(value);
    std::printf("  callout text: \"%s\"\n", value.ConvertToChar());
    PrintChecksSinceLast();
}

// The make-up, lock and colour of a view, as the copy of properties reaches them.
void PrintCopied(const char* name, VekIView* view) {
    VekIDibViewMakeUp_var makeUp(view);
    double angle = 0.0, scale = 0.0;
    bool frame = false, locked = false;
    if (makeUp) (void)(makeUp->GetAngle(angle), makeUp->GetScale(scale), makeUp->GetFrameVisibility(frame));
    if (VekIDrwLock_var lock(view); lock) (void)lock->GetLock(locked, VekUnicodeString());
    VekVisPropertiesValues colour, line, show;
    if (VekIVisProperties_var properties(view); properties) {
        (void)properties->GetProperties(colour, VekVisPropertiesValues::TypeColor, 0, 0, 0);
        (void)properties->GetProperties(line, VekVisPropertiesValues::TypeLine, 0, 0, 0);
        (void)properties->GetProperties(show, VekVisPropertiesValues::TypeShow, 0, 0, 0);
    }
    std::printf(
        "  %s: angle %.3f scale %.3f frame %s, %s, colour (%d, %d, %d) opacity %d, line type %d thickness %d, "
        "%s\n",
        name, angle, scale, frame ? "shown" : "hidden", locked ? "locked" : "unlocked", colour.red, colour.green,
        colour.blue, colour.opacity, line.lineType, line.thickness, show.pickable ? "pickable" : "not pickable");
}

// The primary view P gets a make-up, a lock and graphic properties of its own; its duplicate in a set of its own
// takes them through the exported copy of properties. This host has none of the subsystems that keep the other
// display properties, so those steps fail, logged, and the copy answers the first failure.
void PlayPropertiesCopy(VekIViewSetManager* manager, VekIView* primary, VekIDrawing* drawing) {
    std::printf("-- copy of properties from the primary view P to its duplicate\n");
    VekIViewSet_var set;
    Step("create a view set for P", manager->CreateViewSetForView(primary, VekIViewSet::ClassId(), VekOut(set)));
    if (!set) return;
    VekIView_var duplicate;
    Step("duplicate P into it", set->AddViewFromReference(primary, IID_VekIView, VekOut(duplicate)));
    if (!duplicate) return;
    VekIDibViewMakeUp_var makeUp(primary);
    HRESULT rc = makeUp ? makeUp->SetAngle(0.5) : E_FAIL;
    if (SUCCEEDED(rc)) rc = makeUp->SetScale(2.0);
    if (SUCCEEDED(rc)) rc = makeUp->SetFrameVisibility(false);
    Step("P: make-up angle 0.5, scale 2, frame hidden", rc);
    Step("P: locked", VekIDrwLock_var(primary)->SetLock(true, VekUnicodeString()));
    VekVisPropertiesValues values;
    values.red = 200;
    values.green = 40;
    values.blue = 10;
    values.opacity = 128;
    values.lineType = 3;
    values.thickness = 2;
    values.pickable = false;
    VekIVisProperties_var properties(primary);
    rc = properties ? S_OK : E_FAIL;
    for (const int type :
         {VekVisPropertiesValues::TypeColor, VekVisPropertiesValues::TypeLine, VekVisPropertiesValues::TypeShow})
        if (SUCCEEDED(rc)) rc = properties->SetProperties(values, type, 0, 0, 0);
    Step("P: colour (200, 40, 10) opacity 128, line type 3 thickness 2, not pickable", rc);
    std::printf("before the copy:\n");
    PrintCopied("P", primary);
    PrintCopied("duplicate", duplicate.get());
    PrintChecksSinceLast();
    Step("copy the properties of P onto its duplicate",
         VekMoxViewPropertiesCopyToolbox::CopyViewProperties(VekBaseUnknown_var(primary),
                                                             VekBaseUnknown_var(duplicate.get())));
    PrintChecksSinceLast();
    std::printf("after the copy:\n");
    PrintCopied("P", primary);
    PrintCopied("duplicate", duplicate.get());
    PrintTree("after the copy of properties", drawing);
}

// The first sheet's view sets, reached as a host reaches them: the sheet's view-set manager, the sets it makes and
// the views they make. The standard names new sets' views with strategy 1; the tree is printed after each step.
void PlayViewSets(VekBaseUnknown* part, VekIDrawing* drawing) {
    std::printf("-- view sets\n");
    VekIContainer_var container;
    (void)VekMoxDataToolbox::GetContainer(part, VekOut<VekIContainer>(container));
    VekIDftStandardManager_var standards(container);
    VekIDftStandard_var standard;
    if (standards) (void)standards->GetDefaultStandardPtr(VekOut<VekIDftStandard>(standard));
    if (!standard) return;
    Step("standard \"ViewsSet.NamingStrategy\" = 1", standard->SetIntegerParameter("ViewsSet.NamingStrategy", 1));
    VekISheet_var sheet(drawing->GetSheetList()[1]);
    VekIViewSetManager_var manager(sheet);
    if (!manager) return;

    VekIViewSet_var set;
    Step("sheet 1: create a view set", manager->CreateViewSet(VekIViewSet::ClassId(), VekOut(set)));
    if (!set) return;
    PrintTree("a new set", drawing);
    VekIView_var primary;
    Step("add its primary view", set->AddPrimaryView(IID_VekIView, VekOut(primary)));
    if (!primary) return;
    PrintTree("primary view added", drawing);
    for (int side : {0, 2, 0}) {
        VekIView_var related;
        const HRESULT rc = set->AddRelatedView(primary.get(), side, IID_VekIView, VekOut(related));
        std::printf("add the related view on side %d of the primary: %s\n", side, Status(rc));
        PrintTree("after the related view", drawing);
    }
    const VekMoxBasicCallout callout(-20.0, 10.0, 20.0, 10.0,
                                     static_cast<VekMoxBasicCallout::VekMoxBasicCalloutOrient>(1),
                                     VekMoxBasicCallout::CalloutTypeSection);
    VekIView_var section;
    Step("add a callout view of callout type 1 across the primary",
         set->AddCalloutView(primary.get(), callout, IID_VekIView, VekOut(section)));
    PrintTree("callout view added", drawing);
    VekIView_var onPlane;
    Step("create a view of type 8 from a plane",
         VekIViewSetMox_var(set)->CreateViewFromPlane(VekMathPlane(), 8, IID_VekIView, VekOut(onPlane)));
    PrintTree("after the refused view", drawing);

    // A second set with the box of the first, two views, then deleted view by view.
    VekIViewSet_var pair;
    Step("create a view set for the primary view",
         manager->CreateViewSetForView(primary.get(), VekIViewSet::ClassId(), VekOut(pair)));
    if (!pair) return;
    VekIView_var first, second;
    Step("add its primary view", pair->AddPrimaryView(IID_VekIView, VekOut(first)));
    if (!first) return;
    Step("add the related view on side 1 of it", pair->AddRelatedView(first.get(), 1, IID_VekIView, VekOut(second)));
    PrintTree("a set of two views", drawing);
    Step("delete one view of the two", VekSpecObjServices::Delete(second.get()));
    PrintTree("the set keeps its other view", drawing);
    Step("delete its last view", VekSpecObjServices::Delete(first.get()));
    PrintTree("the set went with its last view", drawing);

    if (section) PlayCallout(section.get());
    PlayPropertiesCopy(manager.get(), primary.get(), drawing);
}

// What a clipboard holds, by late type, in order.
void PrintClipboard(VekDocument* clipboard) {
    std::printf("clipboard:");
    VekContainer* container = VekCCPEngine::ClipboardContainer(clipboard);
    VekListValVekBaseUnknown_var content;
    if (container) (void)container->ListMembers("", content);
    for (const VekBaseUnknown_var& o : content) {
        VekISpecObject_var spec(o);
        std::printf(" %s", spec ? spec->GetType().ConvertToChar() : "?");
    }
    std::printf("\n");
}

// One edit command of the host in a transaction of its own, then the tree.
void Command(VekDocument* doc, const char* what, const std::function<HRESULT()>& command, const char* title,
             VekIDrawing* drawing) {
    (void)VekSpecObjServices::OpenTransaction(doc, what);
    Step(what, command());
    (void)VekSpecObjServices::CommitTransaction(doc);
    PrintTree(title, drawing);
}

// The host's copy, cut, paste and delete on P's set A of sheet S: P is copied onto S2, then the whole set; the
// type-13 view of S refuses to go; a related view of P is cut, and the cut undone.
void PlayClipboard(VekDocument* doc, VekIDrawing* drawing, const VekIView_var& primary, const VekISheet_var& sheet,
                   const VekISheet_var& sheet2) {
    std::printf("-- cut, copy and paste\n");
    VekIMoxViewInSet_var inSet(primary);
    VekISpecObject_var set;
    if (inSet) (void)inSet->GetViewSet(VekOut<VekISpecObject>(set));
    if (!set || !sheet || !sheet2) return;
    VekListValVekBaseUnknown_var onS2;
    onS2.Append(VekBaseUnknown_var(sheet2.get()));
    VekVar<VekDocument> clipboard;
    VekListValVekBaseUnknown_var selection, pasted;
    selection.Append(VekBaseUnknown_var(primary.get()));
    Step("copy P", VekCCPEngine::Copy(selection, clipboard));
    PrintClipboard(clipboard.get());
    Command(
        doc, "paste it onto S2", [&] { return VekCCPEngine::Paste(clipboard.get(), onS2, pasted); },
        "P pasted onto S2 in a copy of its set", drawing);

    selection.RemoveAll();
    selection.Append(VekBaseUnknown_var(set.get()));
    Step("copy P's whole set A", VekCCPEngine::Copy(selection, clipboard));
    PrintClipboard(clipboard.get());
    Command(
        doc, "paste it onto S2", [&] { return VekCCPEngine::Paste(clipboard.get(), onS2, pasted); },
        "A pasted onto S2 with its views", drawing);

    selection.RemoveAll();
    for (const VekBaseUnknown_var& v : sheet->GetViewList())
        if (VekIView_var(v)->GetViewType() == 13) selection.Append(v);
    Command(
        doc, "delete the type-13 view of S", [&] { return VekCCPEngine::Delete(selection); }, "the fixed view stays",
        drawing);

    VekListValVekISpecObject_var views;
    (void)VekIViewSet_var(set)->GetViewsInSet(views);
    if (views.Size() < 2) return;
    selection.RemoveAll();
    selection.Append(VekBaseUnknown_var(views[2].get()));
    Command(
        doc, "cut the related view on top of P", [&] { return VekCCPEngine::Cut(selection, clipboard); },
        "the related view cut", drawing);
    PrintClipboard(clipboard.get());
    Step("undo", VekSpecObjServices::Undo(doc));
    PrintTree("the cut undone", drawing);
}

// The names a demo step gives its 2D elements, to print lists of them.
struct Named {
    VekISpecObject_var element;
    const char* name;
};

std::string NamesOf(const VekListValVekBaseUnknown_var& items, const std::vector<Named>& known) {
    std::string out;
    for (const VekBaseUnknown_var& item : items) {
        const char* name = "?";
        for (const Named& k : known)
            if (VekIsEqual(item.get(), k.element.get())) name = k.name;
        out += std::string(out.empty() ? "" : ", ") + name;
    }
    return out.empty() ? "none" : out;
}

VekISpecObject_var Line(const VekISpecObject_var& view, double x1, double y1, double x2, double y2) {
    VekISpecObject_var line;
    (void)VekI2DElementFactory_var(view)->CreateLine(x1, y1, x2, y2, VekOut<VekISpecObject>(line));
    return line;
}

// A feature of a start-up of the layout's catalog, a child of the view: how the host makes a subset or its manager
// while no exported entry point makes them.
HRESULT MakeUnderView(const char* startUp, const VekISpecObject_var& view, VekISpecObject_var& made) {
    HRESULT rc = VekOsmSUHandler(startUp, "", VekCatalogName::Pellwise).Instanciate(made, view.get(), "");
    if (SUCCEEDED(rc)) rc = VekIDescendants_var(view)->Append(made.get());
    return rc;
}

// A subset on the lines of a view with the view's subset manager, made as the view's profile factory will make
// them: the subset's inputs, its seven check flags written false, its evaluation mode 1 (curves); the manager as the
// sketch's output manager, with the view's solve manager, listing the subset and subscribed to the sheet.
HRESULT MakeSubsetAndManager(const VekISpecObject_var& view, const std::vector<VekISpecObject_var>& inputs,
                             VekISpecObject_var& subset, VekISpecObject_var& manager) {
    HRESULT rc = MakeUnderView(DfSubsetMox, view, subset);
    if (FAILED(rc)) return rc;
    VekListValVekBaseUnknown_var items;
    for (const auto& input : inputs) items.Append(VekBaseUnknown_var(input.get()));
    VekIMoxProfileGeoms_var geoms(subset);
    rc = geoms->SetInputGeoms(items, 1);
    VekIMoxProfileSetProperties_var flags(subset);
    for (auto set : {&VekIMoxProfileSetProperties::SetCheckG2, &VekIMoxProfileSetProperties::SetCheckConnexity,
                     &VekIMoxProfileSetProperties::SetInverted, &VekIMoxProfileSetProperties::SetCheckManifold,
                     &VekIMoxProfileSetProperties::SetCheckNoIntersection, &VekIMoxProfileSetProperties::SetCheckG0,
                     &VekIMoxProfileSetProperties::SetCheckG1})
        if (SUCCEEDED(rc)) rc = ((*flags).*set)(false);
    if (SUCCEEDED(rc)) rc = geoms->SetEvaluationMode(1);
    if (SUCCEEDED(rc)) rc = MakeUnderView(DfSubsetManagerMox, view, manager);
    if (FAILED(rc)) return rc;
    rc = VekSpecAttrByName::SetLink(view.get(), "SketchOutputManager", manager.get());
    if (SUCCEEDED(rc))
        rc = VekSpecAttrByName::SetLink(manager.get(), "SolveManager",
                                        VekSpecAttrByName::GetLink(view.get(), "SolveManager").get());
    VekListValVekBaseUnknown_var subsets;
    subsets.Append(VekBaseUnknown_var(subset.get()));
    if (SUCCEEDED(rc)) rc = VekIMoxSubsetManagerAccess_var(manager)->SetSubsetList(subsets, 1);
    if (SUCCEEDED(rc)) rc = VekIDrwSubscriber_var(manager)->Subscribe();
    return rc;
}

// Two lines and a point in a view of type 1 are tested as a profile's candidates, alone and with a line of another
// view; a subset on the two lines with its manager is made, the manager's build evaluates it, and the subset's
// result is printed.
void PlayProfiles(VekDocument* doc, VekBaseUnknown* part, VekIDrawing* drawing, VekISpecObject_var& profiled,
                  VekISpecObject_var& profiledSubset) {
    std::printf("-- profiles\n");
    VekISheet_var sheet(drawing->GetSheetList()[1]);
    VekListValVekISpecObject_var planes;
    if (!sheet || FAILED(VekIPrtPart_var(part)->ListPlanes(planes)) || planes.IsEmpty()) return;
    const VekISpecObject_var plane = planes[1];  // the xy plane
    VekISpecObject_var view, other;
    Step("place a view of type 1 on the xy plane at (60, 150)",
         PlaceViewOnPlane(sheet.get(), 1, plane.get(), 60.0, 150.0, view));
    Step("place another view of type 1 on the xy plane at (200, 150)",
         PlaceViewOnPlane(sheet.get(), 1, plane.get(), 200.0, 150.0, other));
    if (!view || !other) return;
    const VekISpecObject_var first = Line(view, 0.0, 0.0, 40.0, 0.0);
    const VekISpecObject_var second = Line(view, 40.0, 0.0, 40.0, 30.0);
    VekISpecObject_var point;
    (void)VekI2DElementFactory_var(view)->CreatePoint(10.0, 10.0, VekOut<VekISpecObject>(point));
    const VekISpecObject_var elsewhere = Line(other, 0.0, 0.0, 20.0, 0.0);
    const std::vector<Named> known = {{first, "first line"},    {second, "second line"},
                                      {point, "point"},         {elsewhere, "line of the other view"},
                                      {view, "the first view"}, {other, "the other view"}};
    std::printf("drawn: two lines and a point in the first view, a line in the other: %s\n",
                first && second && point && elsewhere ? "yes" : "no");

    VekListValVekBaseUnknown_var candidates;
    for (const auto& c : {first, second, point}) candidates.Append(VekBaseUnknown_var(c.get()));
    for (int round = 0; round < 2; ++round) {
        if (round == 1) candidates.Append(VekBaseUnknown_var(elsewhere.get()));
        VekListValVekBaseUnknown_var curves, points, origin;
        VekBaseUnknown_var originView;
        Step(round == 0 ? "test the two lines and the point" : "test them with the line of the other view",
             VekGormMoxProfileToolbox::TestGeometriesInput(candidates, curves, points, originView, nullptr));
        if (originView) origin.Append(originView);
        std::printf("  curves: %s; points: %s; origin view: %s\n", NamesOf(curves, known).c_str(),
                    NamesOf(points, known).c_str(), NamesOf(origin, known).c_str());
    }

    Step("open transaction", VekSpecObjServices::OpenTransaction(doc, "Subset"));
    VekISpecObject_var subset, manager;
    Step("make a subset on the two lines with its manager",
         MakeSubsetAndManager(view, {first, second}, subset, manager));
    Step("commit", VekSpecObjServices::CommitTransaction(doc));
    if (!subset || !manager) return;
    // Nothing evaluated it yet: its result cannot be read.
    VekListValVekBaseUnknown_var outputs;
    Step("read OutputGeoms before the build", VekIMoxProfileGeoms_var(subset)->GetOutputGeoms(outputs));
    Step("build the subset manager", VekIBuild_var(manager)->Build());
    outputs.RemoveAll();
    Step("read OutputGeoms", VekIMoxProfileGeoms_var(subset)->GetOutputGeoms(outputs));
    std::printf("OutputGeoms: %s\n", NamesOf(outputs, known).c_str());
    PrintTree("after the profiles", drawing);
    profiled = view;
    profiledSubset = subset;
}

// --- data versions and upgrades

std::string VersionOf(VekBaseUnknown* feature) {
    int version = -1;
    VekIDftVersion_var reader(feature);
    const HRESULT rc = reader ? reader->GetVersion(version) : E_NOINTERFACE;
    return std::to_string(version) + " (" + Status(rc) + ")";
}

// The upgrades the host recorded since the last clear: "<kind> <object> <level>".
void PrintUpgrades() {
    std::string text;
    for (const VekDraftingRecord& r : VekDraftingRecorder::Instance().Records())
        if (r.source == "Upgrade")
            text += "  host upgrade: " + r.event + " " + r.objectName + " level " + std::to_string(r.value) + "\n";
    std::printf("%s", text.empty() ? "  host upgrade: none\n" : text.c_str());
    VekDraftingRecorder::Instance().Clear();
}

// A subset of the view on one element, made as the view's profile factory will make it (the view's manager is not
// told: the upgrade reads what the view owns, not what its manager lists).
VekISpecObject_var SubsetOn(const VekISpecObject_var& view, const VekISpecObject_var& element, int mode) {
    VekISpecObject_var subset;
    if (FAILED(MakeUnderView(DfSubsetMox, view, subset))) return {};
    VekListValVekBaseUnknown_var items;
    items.Append(VekBaseUnknown_var(element.get()));
    VekIMoxProfileGeoms_var geoms(subset);
    if (FAILED(geoms->SetInputGeoms(items, 1)) || FAILED(geoms->SetEvaluationMode(mode))) return {};
    return subset;
}

std::string Statuses(const std::vector<std::pair<const char*, VekISpecObject_var>>& owned) {
    std::string text;
    for (const auto& [name, feature] : owned)
        text += std::string(text.empty() ? "" : ", ") + name + " " +
                (feature && feature->IsUpToDate() ? "up to date" : "out of date");
    return text;
}

// The layout's data upgrade stamps its version; a view's data upgrade, and its sketch upgrade, mark everything the
// view owns out of date, so that its next update rebuilds it.
void PlayUpgrades(VekDocument* doc, VekBaseUnknown* part, VekIDrawing* drawing, const VekISpecObject_var& view,
                  const VekISpecObject_var& subset) {
    std::printf("-- data versions and upgrades\n");
    profile_owner_standin::Register();
    VekDraftingRecorder::Instance().Clear();
    std::printf("layout Version: %s\n", VersionOf(drawing).c_str());
    VekIDibUpgrade_var layoutUpgrade(drawing);
    if (!layoutUpgrade || !view || !subset) return;
    Step("open transaction", VekSpecObjServices::OpenTransaction(doc, "Upgrade"));
    for (int round = 1; round <= 2; ++round) {
        Step(round == 1 ? "upgrade the layout's data at level 62" : "upgrade it again", layoutUpgrade->Upgrade(62));
        std::printf("layout Version: %s\n", VersionOf(drawing).c_str());
    }
    PrintUpgrades();

    // What the view owns: a profile on its subset of two lines, a plane on its first line, an axis on its point,
    // a use-edge projected from the zx plane.
    VekListValVekISpecObject_var planes, lines, points;
    VekIPrtPart_var(part)->ListPlanes(planes);
    VekIDescendants_var(view)->GetDirectChildren("VekI2DLine", lines);
    VekIDescendants_var(view)->GetDirectChildren("VekI2DPoint", points);
    VekIZandorObjectFactory_var factory(VekISpecObject_var(part)->GetFeatContainer());
    if (planes.Size() < 3 || lines.IsEmpty() || points.IsEmpty() || !factory) return;
    VekBaseUnknown_var profile, plane, axis;
    VekISpecObject_var useEdge;
    Step("make a profile on the view's subset",
         factory->CreateProfile(subset.get(), nullptr, VekOut<VekBaseUnknown>(profile)));
    Step("make a plane on its first line",
         factory->CreatePlane(SubsetOn(view, lines[1], 2).get(), VekOut<VekBaseUnknown>(plane)));
    Step("make an axis on its point",
         factory->CreateAxis(SubsetOn(view, points[1], 0).get(), VekOut<VekBaseUnknown>(axis)));
    // Made in the view, the use-edge joins the view's use-edge owner.
    Step("give it a use-edge projected from the zx plane",
         VekI2DElementFactory_var(view)->CreateImportSet(VekUseEdgeKind::Projected, planes[3].get(),
                                                         VekOut<VekISpecObject>(useEdge)));
    const std::vector<std::pair<const char*, VekISpecObject_var>> owned = {{"profile", VekISpecObject_var(profile)},
                                                                           {"plane", VekISpecObject_var(plane)},
                                                                           {"axis", VekISpecObject_var(axis)},
                                                                           {"use-edge", useEdge}};
    for (const auto& [name, feature] : owned)
        if (feature) (void)feature->Update();
    std::printf("  after their update: %s\n", Statuses(owned).c_str());
    Step("upgrade the view's data at level 62", VekIDibUpgrade_var(view)->Upgrade(62));
    std::printf("  %s\n", Statuses(owned).c_str());
    PrintUpgrades();
    for (const auto& [name, feature] : owned)
        if (feature) (void)feature->Update();
    std::printf("  after their update: %s\n", Statuses(owned).c_str());
    VekIUpgrade_var sketchUpgrade(view);
    if (!sketchUpgrade) return;
    VekUpgradeContext context(62);
    Step("configure the view's sketch upgrade", sketchUpgrade->UpgradeAlgorithmConfiguration(context));
    std::printf("  algorithm: %s\n", context.Algorithm().c_str());
    sketchUpgrade->Upgrade(context);
    std::printf("upgrade the view's sketch at level 62: %s\n", Statuses(owned).c_str());
    PrintUpgrades();
    Step("commit", VekSpecObjServices::CommitTransaction(doc));
    PrintChecksSinceLast();
}

// --- views creation

using Toolbox = VekMoxViewsCreationToolbox;

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value == 0.0 ? 0.0 : value);
    return text;
}

std::string PlaceOf(VekBaseUnknown* view) {
    VekIDftViewMakeUp_var makeUp;
    (void)VekDftModelToolbox::FindMakeup(view, IID_VekIDftViewMakeUp, VekOut(makeUp));
    if (!makeUp) return "no make-up";
    double x = 0.0, y = 0.0, scale = 0.0, angle = 0.0;
    (void)makeUp->GetAxisData(x, y);
    (void)makeUp->GetScale(scale);
    (void)makeUp->GetAngle(angle);
    return "(" + Number(x) + ", " + Number(y) + ") scale " + Number(scale) + " angle " + Number(angle);
}

std::string AxisOf(VekBaseUnknown* sketch) {
    double o[3] = {}, d1[3] = {}, d2[3] = {};
    VekISketch_var s(sketch);
    if (!s || FAILED(s->GetAxisData(o, d1, d2))) return "no axis";
    const auto triple = [](const double* v) {
        return "(" + Number(v[0]) + ", " + Number(v[1]) + ", " + Number(v[2]) + ")";
    };
    return "origin " + triple(o) + " first " + triple(d1) + " second " + triple(d2);
}

// The views and profile views of this part of the demo by the names it gives them: their features are unnamed.
std::vector<std::pair<VekBaseUnknown_var, std::string>>& Roles() {
    static std::vector<std::pair<VekBaseUnknown_var, std::string>> roles;
    return roles;
}

std::string RoleOf(VekBaseUnknown* object) {
    if (object == nullptr) return "nothing";
    for (const auto& [known, role] : Roles())
        if (VekIsEqual(known.get(), object)) return role;
    return "another object";
}

// A stand-in's record with the display names it holds replaced by roles.
std::string WithRoles(std::string text) {
    for (const auto& [known, role] : Roles()) {
        const std::string name = VekISpecObject_var(known)->GetDisplayName().ConvertToChar();
        // A whole name only: "ViewMox.23" is no part of "ViewMox.234".
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
            const std::size_t end = at + name.size();
            if (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) continue;
            text.replace(at, name.size(), role);
        }
    }
    return text;
}

std::string ReferenceOf(VekBaseUnknown* view) {
    VekIDbiViewPositioningLink_var link(view);
    VekBaseUnknown_var reference;
    if (link) (void)link->GetReferenceView(reference);
    return RoleOf(reference.get());
}

std::string Listed(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : "; ") + WithRoles(item);
    return out.empty() ? "none" : out;
}

// The sheet's view sets, views and the layout container's features, counted: what a failed creation leaves as it
// found.
std::string Counts(VekISheet* sheet, VekBaseUnknown* part) {
    VekIContainer_var container;
    (void)VekMoxDataToolbox::GetContainer(part, VekOut<VekIContainer>(container));
    VekListValVekBaseUnknown_var members;
    if (container) (void)container->ListMembers("", members);
    return std::to_string(VekSpecAttrByName::GetList(sheet, VekAttrName::ViewSetsList).Size()) + " sets, " +
           std::to_string(sheet->GetViewList().Size()) + " views, " + std::to_string(members.Size()) + " features";
}

VekMoxBasicCallout Callout(double x1, double y1, double x2, double y2, int orientation) {
    return VekMoxBasicCallout(x1, y1, x2, y2, static_cast<VekMoxBasicCallout::VekMoxBasicCalloutOrient>(orientation),
                              VekMoxBasicCallout::CalloutTypeAuxiliary);
}

// Two new sheets, S at scale 0.5 and S2 at scale 2.0, get their views from the exported views creation toolbox:
// a primary view P in a new set A, related views on each side of P, views on a 3D plane, section views from a
// callout across P, a duplicate of P on S2, an auxiliary view made with an association parameter; then the link
// modes by view type, the isolation of a view, a moved reference and its re-applied link, the refusals and undo.
void PlayViewsCreation(VekDocument* doc, VekBaseUnknown* part, VekIDrawing* drawing, VekIView_var& primary,
                       VekISheet_var& sheet, VekISheet_var& sheet2) {
    std::printf("-- views creation\n");
    // The section subsystem subscribes views and gives auxiliary views their profile views; until it exists its
    // stand-ins do, recording what they are asked.
    view_standin::Register();
    std::printf(
        "stand-ins of the section subsystem: view and profile-view subscribers, plane definition, profile "
        "view link and manager, auxiliary update, association parameter\n");
    Step("open transaction", VekSpecObjServices::OpenTransaction(doc, "Views creation"));
    Step("create sheet S on \"A2\"",
         VekSheetMoxCreationToolbox::CreateSheetMox(drawing, "A2", IID_VekISheet, VekOut<VekBaseUnknown>(sheet)));
    Step("create sheet S2 on \"A1\"",
         VekSheetMoxCreationToolbox::CreateSheetMox(drawing, "A1", IID_VekISheet, VekOut<VekBaseUnknown>(sheet2)));
    if (!sheet || !sheet2) return;
    Step("S: scale 0.5", sheet->SetScale(0.5));
    Step("S2: scale 2.0", sheet2->SetScale(2.0));
    Step("commit", VekSpecObjServices::CommitTransaction(doc));
    const VekIMoxSheet_var s(sheet), s2(sheet2);
    view_standin::Journal().clear();
    PrintChecksSinceLast();

    const double at[2] = {100.0, 50.0};
    Step("open transaction", VekSpecObjServices::OpenTransaction(doc, "Primary view"));
    Step("S: primary view P at (100, 50)",
         Toolbox::CreatePrimaryViewMox(s.get(), at, IID_VekIView, VekOut<VekBaseUnknown>(primary)));
    Step("commit", VekSpecObjServices::CommitTransaction(doc));
    if (!primary) return;
    Roles().emplace_back(VekBaseUnknown_var(primary.get()), "P");
    std::printf("P: type %d at %s; subscribed: %s\n", primary->GetViewType(), PlaceOf(primary.get()).c_str(),
                Listed(view_standin::Journal()).c_str());
    PrintTree("S has its set A with P", drawing);
    const VekIMoxView_var p(primary);

    // Related views on each side of P, asked at (130, 200): each lands on the line of its side through P's origin.
    for (int side = 0; side < 8; ++side) {
        const double wanted[2] = {130.0, 200.0};
        VekIView_var related;
        const HRESULT rc =
            Toolbox::CreateRelatedViewMox(p.get(), wanted, side, IID_VekIView, VekOut<VekBaseUnknown>(related));
        std::printf("related view on side %d, asked at (130, 200): %s", side, Status(rc));
        if (related)
            std::printf(", type %d at %s, linked to %s", related->GetViewType(), PlaceOf(related.get()).c_str(),
                        ReferenceOf(related.get()).c_str());
        std::printf("\n");
    }
    PrintTree("the related views of P", drawing);

    const double origin[3] = {0, 0, 0}, first[3] = {1, 0, 0}, second[3] = {0, 1, 0}, far[2] = {300, 300};
    for (int type : {9, 0, 8, 11, 17}) {
        VekIView_var view;
        const HRESULT rc = Toolbox::CreateViewFrom3DPlane(s.get(), origin, first, second, type, far, IID_VekIView,
                                                          VekOut<VekBaseUnknown>(view));
        std::printf("view of type %d on the plane (0,0,0) (1,0,0) (0,1,0) at (300, 300): %s\n", type, Status(rc));
        PrintChecksSinceLast();
    }

    const VekMoxBasicCallout across = Callout(90, 55, 110, 55, 1);
    const double below[2] = {100, -100};
    for (int type : {0, 1, 2}) {
        VekIView_var view;
        const HRESULT rc = Toolbox::CreateSectionViewMox(p.get(), across, static_cast<Toolbox::VekMoxSectionType>(type),
                                                         below, IID_VekIView, VekOut<VekBaseUnknown>(view));
        std::printf("section view of section type %d from (90, 55) to (110, 55), orientation 1: %s\n", type,
                    Status(rc));
        if (view)
            std::printf("  type %d at %s, sketch %s\n", view->GetViewType(), PlaceOf(view.get()).c_str(),
                        AxisOf(view.get()).c_str());
        PrintChecksSinceLast();
    }

    const double corner[2] = {10, 10};
    VekIView_var copy;
    Step("duplicate P on S2 at (10, 10)",
         Toolbox::CreateViewMoxFromViewMox(p.get(), s2.get(), corner, IID_VekIView, VekOut<VekBaseUnknown>(copy)));
    if (copy)
        std::printf("  copy: type %d at %s, same sketch as P: %s\n", copy->GetViewType(), PlaceOf(copy.get()).c_str(),
                    AxisOf(copy.get()) == AxisOf(primary.get()) ? "yes" : "no");
    PrintTree("S and S2 after the views", drawing);

    // The sheet's scale at the bounds of the drafting tolerances is taken; a document written elsewhere may hold a
    // scale just outside, which the new view does not take.
    double lower = 0.0, upper = 0.0;
    (void)GetDrwTolerance(6, lower);
    (void)GetDrwTolerance(7, upper);
    for (double scale : {lower, upper, std::nextafter(upper, 2.0 * upper)}) {
        (void)VekSpecAttrByName::SetDouble(sheet2.get(), "SheetScale", scale);
        VekIView_var view;
        const HRESULT rc = Toolbox::CreatePrimaryViewMox(s2.get(), corner, IID_VekIView, VekOut<VekBaseUnknown>(view));
        std::printf("S2 at scale %s: primary view %s, its make-up %s\n",
                    scale > upper    ? "just above tolerance 7"
                    : scale == upper ? "tolerance 7"
                                     : "tolerance 6",
                    Status(rc), view ? PlaceOf(view.get()).c_str() : "none");
        PrintChecksSinceLast();
    }
    (void)sheet2->SetScale(2.0);

    // An auxiliary view made with an association parameter: the section subsystem's way of rebuilding one.
    const VekBaseUnknown_var parameter = view_standin::MakeParameter(
        VekMoxSectionProfile(VekMathPlane(VekMathPoint(0, 0, 0), VekMathVector(1, 0, 0), VekMathVector(0, 1, 0)),
                             {VekMathPoint2D(-10, 5), VekMathPoint2D(10, 5)}, {1}));
    view_standin::Journal().clear();
    view_standin::Subscriptions().clear();
    VekDraftingRecorder::Instance().Clear();
    VekIView* raw = nullptr;
    Step("auxiliary view of P with a parameter",
         Toolbox::CreateAuxiliaryViewMox(p.get(), across, VekIMoxSectionAssocParameter_var(parameter).get(), &raw));
    const VekIView_var auxiliary = VekIView_var::Adopt(raw);
    if (!auxiliary) return;
    const VekISpecObject_var profileView(VekSpecAttrByName::GetFeature(auxiliary.get(), VekAttrName::AssocManager));
    Roles().emplace_back(VekBaseUnknown_var(auxiliary.get()), "the auxiliary view");
    if (profileView) Roles().emplace_back(VekBaseUnknown_var(profileView.get()), "its profile view");
    std::printf(
        "  type %d at %s; its AssocManager: %s, which follows %s, same axis as P: %s\n", auxiliary->GetViewType(),
        PlaceOf(auxiliary.get()).c_str(), profileView ? profileView->GetType().ConvertToChar() : "none",
        profileView ? RoleOf(VekSpecAttrByName::GetLink(profileView.get(), VekAttrName::AssocView).get()).c_str()
                    : "nothing",
        profileView && AxisOf(profileView.get()) == AxisOf(primary.get()) ? "yes" : "no");
    std::printf("  asked of the stand-ins: %s\n", Listed(view_standin::Journal()).c_str());
    std::vector<std::string> reconnected;
    for (const VekDraftingRecord& r : VekDraftingRecorder::Instance().Records())
        if (r.source == "Protected") reconnected.push_back(r.event + " " + r.objectName);
    std::printf("  display reconnected: %s\n", Listed(reconnected).c_str());
    PrintChecksSinceLast();

    // The positioning link's hooks, as the host's link adapter asks them.
    VekExtILinkPositionAdapter* link = VekExtILinkPositionAdapter::FromUnknown(primary.get());
    if (link == nullptr) return;
    std::printf("link modes allowed by view type (modes 0 1 2):");
    for (int type : {0, 1, 4, 6, 7, 8, 9, 10, 11, 16}) {
        (void)VekSpecAttrByName::SetInt(primary.get(), VekAttrName::ViewType, type);
        std::printf(" %d:%d%d%d", type, link->IsPositionLinkModeAllowed(0) ? 1 : 0,
                    link->IsPositionLinkModeAllowed(1) ? 1 : 0, link->IsPositionLinkModeAllowed(2) ? 1 : 0);
    }
    (void)VekSpecAttrByName::SetInt(primary.get(), VekAttrName::ViewType, 1);
    std::printf("\ndirection angle of (0, 1): %s; of (1, 0): %s\n", Number(link->GetDirectionAngle({0, 1})).c_str(),
                Number(link->GetDirectionAngle({1, 0})).c_str());
    VekExtILinkPositionAdapter* auxiliaryLink = VekExtILinkPositionAdapter::FromUnknown(auxiliary.get());
    VekMathPoint2D a, b;
    VekMathPlane plane;
    VekISpecObject_var point;
    (void)VekI2DElementFactory_var(profileView)->CreatePoint(-5.0, 2.0, VekOut<VekISpecObject>(point));
    std::printf("callout geometry of the auxiliary view whose profile view holds one point: %s\n",
                Status(auxiliaryLink->GetCalloutGeometry(a, b, plane)));
    std::printf("callout geometry of P, which no profile view defines: %s\n",
                Status(link->GetCalloutGeometry(a, b, plane)));

    view_standin::Journal().clear();
    Step("isolate the auxiliary view", VekIIsolate_var(auxiliary)->Isolate(VekListValVekBaseUnknown_var()));
    std::printf("  its profile view follows: %s; asked of the stand-ins: %s\n",
                RoleOf(VekIMoxSyncProfileView_var(profileView)->GetAssocView().get()).c_str(),
                Listed(view_standin::Journal()).c_str());
    view_standin::Journal().clear();
    Step("isolate it again", VekIIsolate_var(auxiliary)->Isolate(VekListValVekBaseUnknown_var()));
    Step("isolate P", VekIIsolate_var(primary)->Isolate(VekListValVekBaseUnknown_var()));
    std::printf("  asked of the stand-ins: %s\n", Listed(view_standin::Journal()).c_str());
    PrintChecksSinceLast();

    // P moves; updated, it takes the views positioned on it along (the view above it among them), and one undo
    // takes them all back.
    VekIView_var above;
    for (const VekBaseUnknown_var& view : sheet->GetViewList())
        if (ReferenceOf(view.get()) == "P" && PlaceOf(view.get()).rfind("(100.000, 200.000)", 0) == 0)
            above = VekIView_var(view);
    if (!above) return;
    VekIDftViewMakeUp_var makeUp;
    (void)VekDftModelToolbox::FindMakeup(primary.get(), IID_VekIDftViewMakeUp, VekOut(makeUp));
    Step("open transaction", VekSpecObjServices::OpenTransaction(doc, "Move P"));
    Step("move P to (150, 50)", makeUp->SetAxisData(150.0, 50.0));
    std::printf("  P at %s; the view above at %s\n", PlaceOf(primary.get()).c_str(), PlaceOf(above.get()).c_str());
    VekISpecObject_var primarySpec(primary);
    primarySpec->SetUpToDate(false);
    Step("update P", primarySpec->Update());
    Step("commit", VekSpecObjServices::CommitTransaction(doc));
    std::printf("  P at %s; the view above at %s\n", PlaceOf(primary.get()).c_str(), PlaceOf(above.get()).c_str());
    PrintTree("P moved and updated: the views positioned on it follow", drawing);
    Step("undo", VekSpecObjServices::Undo(doc));
    std::printf("  P at %s; the view above at %s\n", PlaceOf(primary.get()).c_str(), PlaceOf(above.get()).c_str());
    Step("redo", VekSpecObjServices::Redo(doc));
    std::printf("  P at %s; the view above at %s\n", PlaceOf(primary.get()).c_str(), PlaceOf(above.get()).c_str());
    Step("undo", VekSpecObjServices::Undo(doc));

    // Refusals leave the sheet, its sets and the container as they were; one undo takes a creation back.
    std::printf("S before the refusals: %s\n", Counts(sheet.get(), part).c_str());
    VekBaseUnknown_var none;
    Step("primary view at no position",
         Toolbox::CreatePrimaryViewMox(s.get(), nullptr, IID_VekIView, VekOut<VekBaseUnknown>(none)));
    Step("view on a plane given no origin", Toolbox::CreateViewFrom3DPlane(s.get(), nullptr, first, second, 9, far,
                                                                           IID_VekIView, VekOut<VekBaseUnknown>(none)));
    Step("primary view asked for an interface views do not answer",
         Toolbox::CreatePrimaryViewMox(s.get(), at, IID_VekIViewSetMox, VekOut<VekBaseUnknown>(none)));
    std::printf("S after the refusals: %s\n", Counts(sheet.get(), part).c_str());
    PrintChecksSinceLast();
    Step("open transaction", VekSpecObjServices::OpenTransaction(doc, "One more view"));
    Step("S: primary view at (300, 300)",
         Toolbox::CreatePrimaryViewMox(s.get(), far, IID_VekIView, VekOut<VekBaseUnknown>(none)));
    Step("commit", VekSpecObjServices::CommitTransaction(doc));
    std::printf("S: %s\n", Counts(sheet.get(), part).c_str());
    none = nullptr;
    Step("undo", VekSpecObjServices::Undo(doc));
    std::printf("S: %s\n", Counts(sheet.get(), part).c_str());
    PrintTree("after the views creation", drawing);
}

// The part's layout taken out of its document, its container too, as the export add-in cleans a part up.
void PlayRemoval(VekDocument* doc, VekBaseUnknown* part, VekIDrawing* drawing,
                 VekILayoutComponentsToolbox* components) {
    VekDictionary::Instance().AddRows({VEK_ROW_DIRECT(DemoSheetWitness, DemoISheetWitness)});
    for (const VekBaseUnknown_var& sheet : drawing->GetSheetList()) (void)DemoISheetWitness_var(sheet);
    doc->SetDirty(0);
    std::printf("-- remove the layout\n");
    Step("remove the layout with its container",
         VekMoxDataPrivateToolbox::RemoveZandor(VekBaseUnknown_var(drawing), 1));
    std::printf("document modified: %s\n", doc->IsDirty() ? "yes" : "no");
    std::printf("containers:");
    for (VekContainer* c : doc->ListContainers()) std::printf(" %s", c->GetName().c_str());
    std::printf("\n");
    VekBaseUnknown_var found;
    Step("ask the part for its layout", components->GetLayoutMox(part, IID_VekIDrawing, VekOut<VekBaseUnknown>(found)));
    PrintChecksSinceLast();
}

// A value listener of the demo's filter: prints each notice as it comes.
class FilterNotices : public VekImplements<VekBaseObject, VekIMoxVisuFilterAccessListener> {
public:
    static VekBaseUnknown_var Create() {
        return VekBaseUnknown_var::Adopt(static_cast<VekIMoxVisuFilterAccessListener*>(new FilterNotices()));
    }
    HRESULT OnValueChanged(VekIMoxVisuFilterAccess*, VekBaseUnknown* object, int valueType, bool value) override {
        std::printf("  notice: value %d of %s is now %s\n", valueType, NameOf(object).c_str(),
                    value ? "true" : "false");
        return S_OK;
    }
    HRESULT OnObjectAdded(VekIMoxVisuFilterAccess*, VekBaseUnknown* object) override {
        std::printf("  notice: %s added\n", NameOf(object).c_str());
        return S_OK;
    }
    HRESULT OnObjectRemoved(VekIMoxVisuFilterAccess*, VekBaseUnknown* object) override {
        std::printf("  notice: %s removed\n", NameOf(object).c_str());
        return S_OK;
    }

protected:
    ~FilterNotices() override = default;

private:
    static std::string NameOf(VekBaseUnknown* object) {
        VekISpecObject_var feature(object);
        return feature ? feature->GetDisplayName().str() : std::string("?");
    }
};

const char* FilterableAnswer(HRESULT rc) {
    switch (rc) {
        case S_OK: return "filterable";
        case S_FALSE: return "not filterable";
        case S_FILTERABLE_SUSPENDED: return "suspended";
        default: return Status(rc);
    }
}

// A visualization filter made from the catalog's start-up in the layout container and listed by the layout (the
// filter factory comes later), subscribed as the host subscribes drawing objects; the filterability of every view
// of the layout; a value written for the type-2 view of the first sheet, with its notices; that view deleted, and
// its entry with it.
void PlayFilters(VekDocument* doc, VekIDrawing* drawing) {
    std::printf("-- visualization filter\n");
    VekISpecObject_var layout(drawing);
    VekISpecObject_var filter;
    Step("open transaction", VekSpecObjServices::OpenTransaction(doc, "Filter"));
    Step("make a filter from the start-up \"FilterMox\"",
         VekOsmSUHandler("FilterMox", "", "Pellwise.feat").Instanciate(filter, layout->GetFeatContainer().get(), ""));
    if (!filter) return;
    Step("list it in the layout's \"FilterList\"", VekSpecAttrByName::Append(drawing, "FilterList", filter.get()));
    Step("commit", VekSpecObjServices::CommitTransaction(doc));
    VekIMoxVisuFilterAccess_var access(filter);
    VekIDrwSubscriber_var subscriber(filter);
    if (!access || !subscriber) return;
    const VekBaseUnknown_var notices = FilterNotices::Create();
    Step("add a value listener", access->AddListener(notices.get()));
    Step("subscribe the filter", subscriber->Subscribe());
    std::printf("subscribed: %s\n", subscriber->IsSubscribed() ? "yes" : "no");

    VekISpecObject_var reference;
    Step("the layout's 3D reference feature",
         VekMoxDataToolbox::Get3DReferenceFeature(drawing, VekOut<VekISpecObject>(reference), nullptr));
    VekISpecObject_var typeTwo;
    const VekListValVekBaseUnknown_var sheets = drawing->GetSheetList();
    for (const VekBaseUnknown_var& sheetObject : sheets) {
        VekISheet_var sheet(sheetObject);
        std::printf("sheet %s:\n", VekISpecObject_var(sheet)->GetDisplayName().str().c_str());
        for (const auto& viewObject : sheet->GetViewList()) {
            VekIView_var view(viewObject);
            VekIMoxVisuFilterable_var filterable(viewObject);
            const HRESULT rc = filterable ? filterable->IsFilterable(drawing, reference.get()) : E_NOINTERFACE;
            std::printf("  %s (type %d): %s\n", VekISpecObject_var(viewObject)->GetDisplayName().str().c_str(),
                        view ? view->GetViewType() : -1, FilterableAnswer(rc));
            if (!typeTwo && view && view->GetViewType() == 2 && sheetObject.get() == sheets[1].get())
                typeTwo = VekISpecObject_var(viewObject);
        }
    }
    PrintChecksSinceLast();
    if (!typeTwo) return;

    Step("open transaction", VekSpecObjServices::OpenTransaction(doc, "Filter value"));
    Step("write value 1 of the type-2 view as false", access->SetValue(typeTwo.get(), 1, false));
    Step("write value 2 of the type-2 view as false", access->SetValue(typeTwo.get(), 2, false));
    Step("commit", VekSpecObjServices::CommitTransaction(doc));
    int count = 0;
    Step("count the filter's entries", access->GetObjectCount(count));
    std::printf("entries: %d\n", count);
    for (int type = 0; type < 3; ++type) {
        bool value = false;
        const HRESULT rc = access->GetValue(typeTwo.get(), type, value);
        std::printf("  value %d of %s: %s (%s)\n", type, typeTwo->GetDisplayName().str().c_str(),
                    value ? "true" : "false", FilterableAnswer(rc));
    }

    Step("open transaction", VekSpecObjServices::OpenTransaction(doc, "Delete the view"));
    Step("delete the type-2 view", VekSpecObjServices::Delete(typeTwo.get()));
    // The view was placed on the sheet without a view set: the sheet's removal hook reports that it finds none.
    PrintChecksSinceLast();
    Step("commit", VekSpecObjServices::CommitTransaction(doc));
    Step("count the filter's entries", access->GetObjectCount(count));
    std::printf("entries: %d\n", count);
    Step("undo", VekSpecObjServices::Undo(doc));
    Step("count the filter's entries", access->GetObjectCount(count));
    bool value = true;
    const HRESULT read = access->GetValue(typeTwo.get(), 1, value);
    std::printf("entries: %d; value 1 of %s: %s (%s)\n", count, typeTwo->GetDisplayName().str().c_str(),
                value ? "true" : "false", FilterableAnswer(read));
    Step("redo", VekSpecObjServices::Redo(doc));
    Step("count the filter's entries", access->GetObjectCount(count));
    std::printf("entries: %d\n", count);
    PrintChecksSinceLast();
}

}  // namespace

// The view's sketch axis: origin, first and second direction.
void PrintAxis(const char* what, VekBaseUnknown* view) {
    double o[3] = {}, d1[3] = {}, d2[3] = {};
    VekISketch_var sketch(view);
    if (!sketch || FAILED(sketch->GetAxisData(o, d1, d2))) {
        std::printf("%s: no axis\n", what);
        return;
    }
    // Signs of zeros are the arithmetic's, not the plane's.
    auto c = [](double v) { return v == 0.0 ? 0.0 : v; };
    std::printf("%s: origin (%g, %g, %g), d1 (%g, %g, %g), d2 (%g, %g, %g)\n", what, c(o[0]), c(o[1]), c(o[2]),
                c(d1[0]), c(d1[1]), c(d1[2]), c(d2[0]), c(d2[1]), c(d2[2]));
}

// What the view's association holds: the axis manager's name, its father and its entity; the association state.
void PrintAssociation(VekIMoxView* view) {
    using Tb = VekMoxViewsAssociationToolbox;
    VekISpecObject_var axisManager(VekSpecAttrByName::GetFeature(view, "AxisManager"));
    if (axisManager) {
        VekISpecObject_var entity(VekSpecAttrByName::GetLink(axisManager.get(), "AssocEntity"));
        std::printf("axis manager \"%s\": father \"%s\", entity %s \"%s\"\n",
                    axisManager->GetDisplayName().ConvertToChar(),
                    axisManager->GetFather()->GetDisplayName().ConvertToChar(),
                    entity ? entity->GetType().ConvertToChar() : "none",
                    entity ? entity->GetDisplayName().ConvertToChar() : "");
    } else {
        std::printf("axis manager: none\n");
    }
    Tb::VekMoxAssocMode mode = Tb::AssocModeDirect;
    const HRESULT modeRc = axisManager ? Tb::GetViewAssocMode(view, mode) : E_UNEXPECTED;
    std::printf("IsAssociativeView %s, mode %s, IsViewMoxPlaneUpToDate %d\n", Status(Tb::IsAssociativeView(view)),
                SUCCEEDED(modeRc) ? (mode == Tb::AssocModeDirect ? "0" : "1") : "none",
                Tb::IsViewMoxPlaneUpToDate(view));
}

// A section view tied to a wireframe plane W: the association, the root update that writes the view's axis from W,
// a move of W followed and taken back by undo, the flip of the view's horizontal direction, the refusal of a new
// plane for an associative view, the end of the association when W goes, and a planar face of the box.
void PlayAssociation(VekBaseUnknown* part, VekDocument* doc, VekIDrawing* drawing) {
    using Tb = VekMoxViewsAssociationToolbox;
    std::printf("-- association\n");
    // A locked view refuses its update, and so the layout's: the views locked above are unlocked first.
    const VekListValVekBaseUnknown_var allSheets = drawing->GetSheetList();
    for (int s = 1; s <= allSheets.Size(); ++s) {
        const VekListValVekBaseUnknown_var views = VekISheet_var(allSheets[s])->GetViewList();
        for (int i = 1; i <= views.Size(); ++i) {
            VekIDrwLock_var lock(views[i]);
            bool locked = false;
            if (!lock || FAILED(lock->GetLock(locked, VekUnicodeString())) || !locked) continue;
            const std::string what = "unlock view " + std::to_string(i) + " of sheet " + std::to_string(s);
            Step(what.c_str(), lock->SetLock(false, VekUnicodeString()));
        }
    }
    VekRedrawRecorder::Instance().Clear();
    VekISpecObject_var w;
    Step("add plane W: origin (0, 0, 0), directions (1, 0, 0) and (0, 1, 0)",
         VekPartStandIn::AddPlane(part, VekMathPlane(VekMathPoint(), VekMathVector(1, 0, 0), VekMathVector(0, 1, 0)),
                                  "W", w));
    VekISheet_var sheet(drawing->GetSheetList()[1]);
    if (!w || !sheet) return;
    VekISpecObject_var v, projection;
    Step("place a view V of type 9 on W at (200, 80)", PlaceViewOnPlane(sheet.get(), 9, w.get(), 200.0, 80.0, v));
    Step("place a view of type 1 on W at (260, 80)",
         PlaceViewOnPlane(sheet.get(), 1, w.get(), 260.0, 80.0, projection));
    if (!v || !projection) return;
    Step("update the layout", VekISpecObject_var(drawing)->Update());
    PrintStatuses(drawing);
    PrintRedraws();
    PrintChecksSinceLast();

    VekIMoxView_var moxView(v);
    Step("AddViewMoxAssociation(V, W)", Tb::AddViewMoxAssociation(moxView.get(), w.get()));
    PrintAssociation(moxView.get());
    PrintStatuses(drawing);
    PrintRedraws();
    Step("AddViewMoxAssociation(V, W) again", Tb::AddViewMoxAssociation(moxView.get(), w.get()));
    Step("AddViewMoxAssociation(view of type 1, W)",
         Tb::AddViewMoxAssociation(VekIMoxView_var(projection).get(), w.get()));
    PrintRedraws();
    PrintChecksSinceLast();

    Step("update the layout", VekISpecObject_var(drawing)->Update());
    PrintAxis("V's axis", v.get());
    PrintAssociation(moxView.get());
    PrintStatuses(drawing);
    PrintRedraws();

    Step("open transaction", VekSpecObjServices::OpenTransaction(doc, "Move W"));
    Step("move W to z = 25", MovePlane(w.get(), 25.0));
    PrintStatuses(drawing);
    PrintRedraws();
    Step("update the layout", VekISpecObject_var(drawing)->Update());
    Step("commit", VekSpecObjServices::CommitTransaction(doc));
    PrintAxis("V's axis", v.get());
    PrintStatuses(drawing);
    PrintRedraws();
    Step("undo", VekSpecObjServices::Undo(doc));
    PrintAxis("V's axis", v.get());
    PrintStatuses(drawing);
    PrintRedraws();
    Step("redo", VekSpecObjServices::Redo(doc));
    PrintAxis("V's axis", v.get());
    PrintStatuses(drawing);
    PrintRedraws();
    PrintChecksSinceLast();

    Step("InverseViewPlaneX(V)", VekMoxViewPlaneToolbox::InverseViewPlaneX(v.get()));
    PrintAssociation(moxView.get());
    Step("update the layout", VekISpecObject_var(drawing)->Update());
    PrintAxis("V's axis", v.get());
    Step("InverseViewPlaneX(V) again", VekMoxViewPlaneToolbox::InverseViewPlaneX(v.get()));
    PrintAssociation(moxView.get());
    Step("update the layout", VekISpecObject_var(drawing)->Update());
    PrintAxis("V's axis", v.get());
    PrintRedraws();
    Step("SetAxisDataForIsolatedView(V, (1, 1, 1), (0, 1, 0), (0, 0, 1))",
         VekMoxViewPlaneToolbox::SetAxisDataForIsolatedView(v.get(), VekMathPoint(1, 1, 1), VekMathVector(0, 1, 0),
                                                            VekMathVector(0, 0, 1)));
    PrintAxis("V's axis", v.get());
    PrintChecksSinceLast();
    PrintAxis("the type-1 view's axis", projection.get());
    Step("InverseViewPlaneX(view of type 1)", VekMoxViewPlaneToolbox::InverseViewPlaneX(projection.get()));
    PrintAxis("the type-1 view's axis", projection.get());
    PrintRedraws();
    PrintChecksSinceLast();

    Step("delete W", VekDftModelToolbox::DeleteSpec(w.get()));
    PrintStatuses(drawing);
    PrintRedraws();
    Step("update the layout", VekISpecObject_var(drawing)->Update());
    PrintAssociation(moxView.get());
    PrintStatuses(drawing);
    PrintRedraws();
    PrintChecksSinceLast();

    // The top face of the box (z = 40): made a B-rep feature listed in the layout proxy, which is made for it.
    VekListValVekISpecObject_var bodies;
    (void)VekSpecAttrByName::GetFeatures(part, "Bodies", bodies);
    VekListValVekISpecObject_var faces;
    if (bodies.Size() > 0) (void)VekIBasicTool_var(bodies[1])->ListFaces(faces);
    if (faces.Size() < 2) return;
    VekISpecObject* found = nullptr;
    std::printf("layout proxy before: %s\n", VekMoxDataToolbox::GetLayoutProxy(part, &found) == S_OK ? "yes" : "none");
    VekISpecObject_var proxy = VekISpecObject_var::Adopt(found);
    Step("AddViewMoxAssociation(V, top face of the box)", Tb::AddViewMoxAssociation(moxView.get(), faces[2].get()));
    PrintAssociation(moxView.get());
    found = nullptr;
    (void)VekMoxDataToolbox::GetLayoutProxy(part, &found);
    proxy = VekISpecObject_var::Adopt(found);
    VekListValVekISpecObject_var listed;
    if (proxy) (void)VekSpecAttrByName::GetFeatures(proxy.get(), "FBRepList", listed);
    std::printf("layout proxy after: %s, \"FBRepList\" holds %d B-rep feature(s)\n", proxy ? "yes" : "none",
                listed.Size());
    Step("update the layout", VekISpecObject_var(drawing)->Update());
    PrintAxis("V's axis", v.get());
    PrintStatuses(drawing);
    PrintRedraws();
    PrintChecksSinceLast();

    // A 3D annotation view of the part: another section view follows its plane.
    const VekMathPlane nuxPlane(VekMathPoint(0, 0, 10), VekMathVector(0, 1, 0), VekMathVector(0, 0, 1));
    VekISpecObject_var nux, other;
    Step("add a 3D annotation view at (0, 0, 10), directions (0, 1, 0) and (0, 0, 1)",
         VekNuxViewStandIn::AddNuxView(part, &nuxPlane, nux));
    VekISpecObject_var plane;
    (void)VekPartStandIn::AddPlane(part, VekMathPlane(), "Support of the second view", plane);
    Step("place a view of type 9 at (320, 80)", PlaceViewOnPlane(sheet.get(), 9, plane.get(), 320.0, 80.0, other));
    if (!nux || !other) return;
    Step("AddViewMoxAssociation(view, 3D annotation view)",
         Tb::AddViewMoxAssociation(VekIMoxView_var(other).get(), nux.get()));
    PrintAssociation(VekIMoxView_var(other).get());
    Step("update the layout", VekISpecObject_var(drawing)->Update());
    PrintAxis("its axis", other.get());
    PrintStatuses(drawing);
    PrintRedraws();
    PrintChecksSinceLast();
    PrintTree("after the association", drawing);
}

int main() {
    auto& dictionary = VekDictionary::Instance();
    VekLibraryLoader loader;
    HRESULT rc = loader.Load(VEK_LAYOUT_LIBRARY_PATH);
    if (FAILED(rc)) {
        std::fprintf(stderr, "cannot load the layout library: %s\n", loader.LastError().c_str());
        return 1;
    }
    int libraryEntries = 0;
    for (const VekDictEntry* e : dictionary.Entries())
        if (e->classMeta->FWName() == "Tarnwick") ++libraryEntries;
    std::printf("layout library loaded: %d dictionary entries of its own\n", libraryEntries);

    VekVar<VekDocument> doc;
    VekISpecObject_var part;
    Step("create part \"Part1\"", VekPartStandIn::CreatePart("Part1", doc, part));
    if (!doc || !part) return 1;

    // The host creates the layout components toolbox object by name and asks it for the part's layout.
    VekBaseUnknown_var toolbox =
        VekBaseUnknown_var::Adopt(dictionary.CreateByName("VekGormLayoutComponentsToolboxObject"));
    if (!toolbox) {
        std::printf("no layout components toolbox object\n");
        return 1;
    }
    VekILayoutComponentsToolbox_var components(toolbox);
    if (!components) {
        std::printf("the layout components toolbox object answers no toolbox interface\n");
        return 1;
    }

    Step("open transaction", VekSpecObjServices::OpenTransaction(doc.get(), "Create layout"));
    VekIDrawing_var drawing;
    rc = components->CreateLayoutMox(part.get(), "Layout", IID_VekIDrawing, VekOut<VekBaseUnknown>(drawing));
    Step("create layout \"Layout\"", rc);
    Step("commit", VekSpecObjServices::CommitTransaction(doc.get()));
    if (!drawing) return 1;
    std::printf("containers:");
    for (VekContainer* c : doc->ListContainers()) std::printf(" %s", c->GetName().c_str());
    std::printf("\n");
    PrintTree("layout created", drawing.get());

    VekIDrawing_var again;
    Step("ask the layout again",
         components->CreateLayoutMox(part.get(), "Again", IID_VekIDrawing, VekOut<VekBaseUnknown>(again)));
    std::printf("existing root handed out: %s\n", again && VekIsEqual(again.get(), drawing.get()) ? "yes" : "no");
    again = nullptr;
    PrintChecksSinceLast();

    Step("open transaction", VekSpecObjServices::OpenTransaction(doc.get(), "Second sheet"));
    VekISheet_var second;
    Step("create sheet on \"A3\"", VekSheetMoxCreationToolbox::CreateSheetMox(drawing.get(), "A3", IID_VekISheet,
                                                                              VekOut<VekBaseUnknown>(second)));
    Step("commit", VekSpecObjServices::CommitTransaction(doc.get()));
    PrintTree("second sheet added", drawing.get());

    VekISheet_var refused;
    Step("create sheet on \"a3\"", VekSheetMoxCreationToolbox::CreateSheetMox(drawing.get(), "a3", IID_VekISheet,
                                                                              VekOut<VekBaseUnknown>(refused)));
    refused = nullptr;
    PrintChecksSinceLast();

    second = nullptr;
    Step("undo", VekSpecObjServices::Undo(doc.get()));
    PrintTree("after undo", drawing.get());
    Step("redo", VekSpecObjServices::Redo(doc.get()));
    PrintTree("after redo", drawing.get());

    PlayDrawingUpdate(part.get(), drawing.get());
    PlayViewSets(part.get(), drawing.get());
    VekISpecObject_var profiled, profiledSubset;
    PlayProfiles(doc.get(), part.get(), drawing.get(), profiled, profiledSubset);
    PlayUpgrades(doc.get(), part.get(), drawing.get(), profiled, profiledSubset);
    profiled = nullptr;
    profiledSubset = nullptr;
    VekIView_var p;
    VekISheet_var s, s2;
    PlayViewsCreation(doc.get(), part.get(), drawing.get(), p, s, s2);
    PlayClipboard(doc.get(), drawing.get(), p, s, s2);
    p = nullptr;
    s = s2 = nullptr;
    PlayFilters(doc.get(), drawing.get());
    PlayAssociation(part.get(), doc.get(), drawing.get());
    PlayRemoval(doc.get(), part.get(), drawing.get(), components.get());

    drawing = nullptr;
    components = nullptr;
    toolbox = nullptr;
    part = nullptr;
    doc->Close();
    return 0;
}
