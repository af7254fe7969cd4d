/*
 * Copies the display settings of one view to another, property group by property group.
 * CopyViewProperties checks that the two views match in kind, then runs a table of steps that
 * share one signature and depend only on the source and target they are given. Each step asks both
 * objects for the interface it needs, reads from the source and writes to the target. For two
 * sections, some steps work on the sub-views, paired by their position in the lists. Nothing is
 * rolled back, so a step that fails midway leaves its earlier writes on the target.
 */
#include "VekMoxViewPropertiesCopyToolbox.h"

#include <utility>
#include <vector>

#include "VekAssert.h"
#include "VekIDibBansenOwner.h"
#include "VekIDibBansenProperties.h"
#include "VekIDibViewMakeUp.h"
#include "VekIDrwLock.h"
#include "VekIMox3DVisualizationGet.h"
#include "VekIMox3DVisualizationSet.h"
#include "VekIMoxBckgndVisuGet.h"
#include "VekIMoxBckgndVisuSet.h"
#include "VekIMoxClipping.h"
#include "VekIMoxRenderingMode.h"
#include "VekIMoxSection.h"
#include "VekIMoxSectionBoundaries.h"
#include "VekIMoxSectionBoundary.h"
#include "VekIMoxSectionBoundarySet.h"
#include "VekIMoxViewVisuFilter.h"
#include "VekIVisProperties.h"

namespace {

using Pair = std::pair<VekBaseUnknown_var, VekBaseUnknown_var>;

// An object counts as a section when it answers to VekIMoxSection. SubViewPairs uses that
// interface without testing it, so its callers must have had true from here for both objects.
bool IsSection(const VekBaseUnknown_var& object) { return static_cast<bool>(VekIMoxSection_var(object)); }

// The sub-views of two sections side by side; false (logged) when a list cannot be read or the lists differ in size.
bool SubViewPairs(const VekBaseUnknown_var& source, const VekBaseUnknown_var& target, std::vector<Pair>& pairs) {
    VekListValVekBaseUnknown_var fromSource;
    VekListValVekBaseUnknown_var fromTarget;
    VEK_ENSURE_TRUE(SUCCEEDED(VekIMoxSection_var(source)->GetSubViews(fromSource)), "", false);
    VEK_ENSURE_TRUE(SUCCEEDED(VekIMoxSection_var(target)->GetSubViews(fromTarget)), "", false);
    VEK_ENSURE_TRUE(fromSource.Size() == fromTarget.Size(), "", false);
    // These lists count from 1. Pairing goes by position alone: the third sub-view of the source
    // is matched with the third of the target, whatever they show. Two empty lists give no pairs
    // and still count as success.
    for (int i = 1; i <= fromSource.Size(); ++i) pairs.emplace_back(fromSource[i], fromTarget[i]);
    return true;
}

// The pairs whose properties live per view: the sub-views of two sections, else the two views themselves.
bool ViewPairs(const VekBaseUnknown_var& source, const VekBaseUnknown_var& target, std::vector<Pair>& pairs) {
    const bool sourceIsSection = IsSection(source);
    // A section and a plain view cannot be paired, so a mixed couple is refused before the list is
    // touched.
    VEK_ENSURE_TRUE(sourceIsSection == IsSection(target), "", false);
    if (sourceIsSection) return SubViewPairs(source, target, pairs);
    pairs.emplace_back(source, target);
    return true;
}

// A filter copied from one object to another; false (logged) on any failure.
bool CopyFilter(const VekIMoxViewVisuFilter_var& source, const VekIMoxViewVisuFilter_var& target) {
    // The filter is handled through its base interface, so the copy works without knowing its
    // concrete type. A read that succeeds but yields no filter passes null on to SetFilter.
    VekBaseUnknown_var filter;
    VEK_ENSURE_TRUE(SUCCEEDED(source->GetFilter(IID_VekBaseUnknown, VekOut(filter))), "", false);
    VEK_ENSURE_TRUE(SUCCEEDED(target->SetFilter(filter.get())), "", false);
    return true;
}

// The ordinates of every boundary of a set, all read before anything is written.
bool ReadOrdinates(const VekIMoxSectionBoundarySet_var& set, std::vector<std::pair<double, double>>& ordinates) {
    // Boundaries are numbered from 1. On a failure the vector keeps what was read so far, so a
    // caller must not use it after a false answer.
    for (int j = 1; j <= set->GetBoundaryCount(); ++j) {
        VekBaseUnknown_var found;
        VEK_ENSURE_TRUE(SUCCEEDED(set->GetBoundary(found, j)), "", false);
        VekIMoxSectionBoundary_var boundary(found);
        VEK_ENSURE_HANDLE(boundary, false);
        double first = 0.0;
        double second = 0.0;
        VEK_ENSURE_TRUE(SUCCEEDED(boundary->GetOrdinates(first, second)), "", false);
        ordinates.emplace_back(first, second);
    }
    return true;
}

}  // namespace

// Runs all the steps for a pair of views. Null or mismatched objects are refused before anything
// is written; after that the copy is best effort, and a failure answer means the target may be
// partly changed.
HRESULT VekMoxViewPropertiesCopyToolbox::CopyViewProperties(const VekBaseUnknown_var& source,
                                                            const VekBaseUnknown_var& target) {
    VEK_ENSURE_HANDLE(source && target, E_UNEXPECTED);
    const bool sourceIsSection = IsSection(source);
    VEK_ENSURE_TRUE(sourceIsSection == IsSection(target), "", E_UNEXPECTED);
    if (sourceIsSection) {
        // The pairs themselves are not used here. Building them proves early that both sub-view
        // lists can be read and have the same size; otherwise the filter, lock and graphic steps
        // would find the mismatch only after other properties had been written.
        std::vector<Pair> pairs;
        if (!SubViewPairs(source, target, pairs)) return E_UNEXPECTED;
    }
    using Step = HRESULT (*)(const VekBaseUnknown_var&, const VekBaseUnknown_var&);
    const Step steps[] = {
        &CopyViewPropertiesForHideIn3D,    &CopyViewPropertiesForBckgndMode,   &CopyViewPropertiesForFilter,
        &CopyViewPropertiesFor3DGrid,      &CopyViewPropertiesFor3DClipping,   &CopyViewPropertiesFor2DClipping,
        &CopyViewPropertiesForRenderStyle, &CopyViewPropertiesForSubViewNodes, &CopyViewPropertiesForBoundaries,
        &CopyViewPropertiesForMakeUp,      &CopyViewPropertiesForLock,         &CopyViewPropertiesForGraphic,
    };
    // Every step runs; the caller still learns that one failed.
    HRESULT answer = S_OK;
    for (const Step step : steps) {
        const HRESULT rc = step(source, target);
        // Keeps the first failure only. If the third and seventh steps fail, the caller gets the
        // code of the third, and the steps after each of them have still run.
        if (FAILED(rc) && SUCCEEDED(answer)) answer = rc;
    }
    return answer;
}

HRESULT VekMoxViewPropertiesCopyToolbox::CopyViewPropertiesForHideIn3D(const VekBaseUnknown_var& source,
                                                                       const VekBaseUnknown_var& target) {
    VekIMox3DVisualizationGet_var from(source);
    VekIMox3DVisualizationSet_var to(target);
    VEK_ENSURE_HANDLE(from && to, E_UNEXPECTED);
    bool visible = true;
    VEK_ENSURE_TRUE(SUCCEEDED(from->IsVisibleIn3D(visible)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(to->SetVisibleIn3D(visible)), "", E_UNEXPECTED);
    return S_OK;
}

HRESULT VekMoxViewPropertiesCopyToolbox::CopyViewPropertiesForBckgndMode(const VekBaseUnknown_var& source,
                                                                         const VekBaseUnknown_var& target) {
    // Reading and writing go through two separate interfaces, so the source needs only the Get one
    // and the target only the Set one.
    VekIMoxBckgndVisuGet_var from(source);
    VekIMoxBckgndVisuSet_var to(target);
    VEK_ENSURE_HANDLE(from && to, E_UNEXPECTED);
    int mode = 0;
    VEK_ENSURE_TRUE(SUCCEEDED(from->GetBckgndVisuMode(mode)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(to->SetBckgndVisuMode(mode)), "", E_UNEXPECTED);
    // The 2D mode is a setting of its own, copied second; if it fails, the background mode written
    // above stays on the target.
    bool background2D = false;
    VEK_ENSURE_TRUE(SUCCEEDED(from->GetBackground2DMode(background2D)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(to->SetBackground2DMode(background2D)), "", E_UNEXPECTED);
    return S_OK;
}

HRESULT VekMoxViewPropertiesCopyToolbox::CopyViewPropertiesForFilter(const VekBaseUnknown_var& source,
                                                                     const VekBaseUnknown_var& target) {
    VekIMoxViewVisuFilter_var from(source);
    VekIMoxViewVisuFilter_var to(target);
    VEK_ENSURE_HANDLE(from && to, E_UNEXPECTED);
    // The view's own filter comes first, for sections too, and its failure ends the step before
    // any sub-view is reached.
    if (!CopyFilter(from, to)) return E_UNEXPECTED;
    const bool sourceIsSection = IsSection(source);
    VEK_ENSURE_TRUE(sourceIsSection == IsSection(target), "", E_UNEXPECTED);
    if (!sourceIsSection) return S_OK;
    std::vector<Pair> pairs;
    if (!SubViewPairs(source, target, pairs)) return E_UNEXPECTED;
    // Sub-view filters are best effort: a pair without the interface, or one whose copy fails, is
    // logged and the next pair is tried. The step still answers S_OK, unlike for the view's own
    // filter above.
    for (const auto& [fromSubView, toSubView] : pairs) {
        VekIMoxViewVisuFilter_var subFrom(fromSubView);
        VekIMoxViewVisuFilter_var subTo(toSubView);
        if (!subFrom || !subTo) {
            VEK_ASSERT_NULL_HANDLER();
            continue;
        }
        (void)CopyFilter(subFrom, subTo);
    }
    return S_OK;
}

HRESULT VekMoxViewPropertiesCopyToolbox::CopyViewPropertiesFor3DGrid(const VekBaseUnknown_var& source,
                                                                     const VekBaseUnknown_var& target) {
    VekIDibBansenOwner_var from(source);
    VekIDibBansenOwner_var to(target);
    VEK_ENSURE_HANDLE(from && to, E_UNEXPECTED);
    // The target ends with the same support as the source, or with none. A source that has a
    // Bansen but yields no support also clears the target, since a null support is turned into
    // RemoveSupport.
    if (from->HasBansen()) {
        VekBaseUnknown_var support;
        VEK_ENSURE_TRUE(SUCCEEDED(from->GetSupport(support)), "", E_UNEXPECTED);
        const HRESULT rc = support ? to->SetSupport(support.get()) : to->RemoveSupport();
        VEK_ENSURE_TRUE(SUCCEEDED(rc), "", E_UNEXPECTED);
    } else if (to->HasBansen()) {
        // Reached when the source has none. RemoveSupport is called only if the target has
        // something to remove, so two views without one pass through untouched.
        VEK_ENSURE_TRUE(SUCCEEDED(to->RemoveSupport()), "", E_UNEXPECTED);
    }
    // The shown state is copied in either case, after the support has been settled.
    VEK_ENSURE_TRUE(SUCCEEDED(to->SetShown(from->GetShown())), "", E_UNEXPECTED);

    // The remaining settings sit behind a second interface. They are copied one by one, each read
    // checked before its write, so the first failure keeps a default local value from reaching the
    // target and leaves the later settings alone.
    VekIDibBansenProperties_var get(source);
    VekIDibBansenProperties_var set(target);
    VEK_ENSURE_HANDLE(get && set, E_UNEXPECTED);
    int hLabel = 0;
    VEK_ENSURE_TRUE(SUCCEEDED(get->GetHLabelPosition(hLabel)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(set->SetHLabelPosition(hLabel)), "", E_UNEXPECTED);
    int vLabel = 0;
    VEK_ENSURE_TRUE(SUCCEEDED(get->GetVLabelPosition(vLabel)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(set->SetVLabelPosition(vLabel)), "", E_UNEXPECTED);
    VekUnicodeString font;
    VEK_ENSURE_TRUE(SUCCEEDED(get->GetLabelFontName(font)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(set->SetLabelFontName(font)), "", E_UNEXPECTED);
    double height = 0.0;
    VEK_ENSURE_TRUE(SUCCEEDED(get->GetLabelHeight(height)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(set->SetLabelHeight(height)), "", E_UNEXPECTED);
    bool autoBox = false;
    VEK_ENSURE_TRUE(SUCCEEDED(get->Get2DBoxAutoMode(autoBox)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(set->Set2DBoxAutoMode(autoBox)), "", E_UNEXPECTED);
    VekMathPoint2D low;
    VekMathPoint2D high;
    // Get2DBox has two successful answers: S_OK with the corners, and S_FALSE when no box is set.
    // SUCCEEDED accepts both, so the result is kept for the comparison below.
    const HRESULT box = get->Get2DBox(low, high);
    VEK_ENSURE_TRUE(SUCCEEDED(box), "", E_UNEXPECTED);
    // On S_FALSE the target's box is unset, because low and high then hold no box worth writing.
    VEK_ENSURE_TRUE(SUCCEEDED(box == S_FALSE ? set->Unset2DBox() : set->Set2DBox(low, high)), "", E_UNEXPECTED);
    int overrun = 0;
    VEK_ENSURE_TRUE(SUCCEEDED(get->Get2DBoxOverrun(overrun)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(set->Set2DBoxOverrun(overrun)), "", E_UNEXPECTED);
    return S_OK;
}

// Copies the back and front clipping planes, each as an optional depth plus an active flag. The
// two are independent: a source with back depth 50 that is switched off gives the target depth 50
// and an inactive back plane.
HRESULT VekMoxViewPropertiesCopyToolbox::CopyViewPropertiesFor3DClipping(const VekBaseUnknown_var& source,
                                                                         const VekBaseUnknown_var& target) {
    VekIMoxClipping_var from(source);
    VekIMoxClipping_var to(target);
    VEK_ENSURE_HANDLE(from && to, E_UNEXPECTED);
    bool defined = false;
    double depth = 0.0;
    bool active = false;
    VEK_ENSURE_TRUE(SUCCEEDED(from->IsBackClipDepthDefined(defined)), "", E_UNEXPECTED);
    // The depth is read only when the source defines one, so the initial 0.0 is never written as
    // if it were a real depth.
    if (defined) {
        VEK_ENSURE_TRUE(SUCCEEDED(from->GetBackClipDepth(depth)), "", E_UNEXPECTED);
        VEK_ENSURE_TRUE(SUCCEEDED(to->SetBackClipDepth(depth)), "", E_UNEXPECTED);
    }
    VEK_ENSURE_TRUE(SUCCEEDED(from->IsBackClipActive(active)), "", E_UNEXPECTED);
    // The flag follows the depth, so a plane being switched on already has the source's depth when
    // there is one.
    VEK_ENSURE_TRUE(SUCCEEDED(to->SetBackClipActive(active)), "", E_UNEXPECTED);
    // The variable is reused; this call must succeed before it is tested again, otherwise the
    // answer for the back plane would decide about the front one.
    VEK_ENSURE_TRUE(SUCCEEDED(from->IsFrontClipDepthDefined(defined)), "", E_UNEXPECTED);
    if (defined) {
        VEK_ENSURE_TRUE(SUCCEEDED(from->GetFrontClipDepth(depth)), "", E_UNEXPECTED);
        VEK_ENSURE_TRUE(SUCCEEDED(to->SetFrontClipDepth(depth)), "", E_UNEXPECTED);
    }
    VEK_ENSURE_TRUE(SUCCEEDED(from->IsFrontClipActive(active)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(to->SetFrontClipActive(active)), "", E_UNEXPECTED);
    return S_OK;
}

// Copies circle, polygon and rectangle separately from the clip mode. The shapes do not exclude
// each other: a source that defines both a circle and a rectangle gives both to the target, and
// the mode copied afterwards is the source's.
HRESULT VekMoxViewPropertiesCopyToolbox::CopyViewPropertiesFor2DClipping(const VekBaseUnknown_var& source,
                                                                         const VekBaseUnknown_var& target) {
    VekIMoxClipping_var from(source);
    VekIMoxClipping_var to(target);
    VEK_ENSURE_HANDLE(from && to, E_UNEXPECTED);
    bool defined = false;
    VEK_ENSURE_TRUE(SUCCEEDED(from->IsClipCircleDefined(defined)), "", E_UNEXPECTED);
    if (defined) {
        VekMathPoint2D center;
        double radius = 0.0;
        VEK_ENSURE_TRUE(SUCCEEDED(from->GetClipCircle(center, radius)), "", E_UNEXPECTED);
        VEK_ENSURE_TRUE(SUCCEEDED(to->SetClipCircle(center, radius)), "", E_UNEXPECTED);
    }
    VEK_ENSURE_TRUE(SUCCEEDED(from->IsClipPolygonDefined(defined)), "", E_UNEXPECTED);
    if (defined) {
        VekListValVekMathPoint2D points;
        VEK_ENSURE_TRUE(SUCCEEDED(from->GetClipPolygon(points)), "", E_UNEXPECTED);
        VEK_ENSURE_TRUE(SUCCEEDED(to->SetClipPolygon(points)), "", E_UNEXPECTED);
    }
    VEK_ENSURE_TRUE(SUCCEEDED(from->IsClipRectangleDefined(defined)), "", E_UNEXPECTED);
    if (defined) {
        double xmin = 0.0;
        double xmax = 0.0;
        double ymin = 0.0;
        double ymax = 0.0;
        VEK_ENSURE_TRUE(SUCCEEDED(from->GetClipRectangle(xmin, xmax, ymin, ymax)), "", E_UNEXPECTED);
        VEK_ENSURE_TRUE(SUCCEEDED(to->SetClipRectangle(xmin, xmax, ymin, ymax)), "", E_UNEXPECTED);
    }
    // After the shapes: the mode needs its shape on the target.
    int mode = 0;
    VEK_ENSURE_TRUE(SUCCEEDED(from->GetClipMode(mode)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(to->SetClipMode(mode)), "", E_UNEXPECTED);
    // The profile's display properties are copied whether or not a shape is defined.
    VekMoxClipProfileVP profile;
    VEK_ENSURE_TRUE(SUCCEEDED(from->GetClipProfileVP(profile)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(to->SetClipProfileVP(profile)), "", E_UNEXPECTED);
    return S_OK;
}

HRESULT VekMoxViewPropertiesCopyToolbox::CopyViewPropertiesForRenderStyle(const VekBaseUnknown_var& source,
                                                                          const VekBaseUnknown_var& target) {
    VekIMoxRenderingMode_var from(source);
    VekIMoxRenderingMode_var to(target);
    VEK_ENSURE_HANDLE(from && to, E_UNEXPECTED);
    if (!from->IsRenderingModeSet()) {
        // The target inherits as the source does, rather than keeping the inherited value as its own.
        VEK_ENSURE_TRUE(SUCCEEDED(to->ResetRenderingMode()), "", E_UNEXPECTED);
        return S_OK;
    }
    // Only a mode set on the source itself gets this far, so the target receives it as its own
    // setting.
    int mode = 0;
    VEK_ENSURE_TRUE(SUCCEEDED(from->GetRenderingMode(mode)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(to->SetRenderingMode(mode)), "", E_UNEXPECTED);
    return S_OK;
}

HRESULT VekMoxViewPropertiesCopyToolbox::CopyViewPropertiesForSubViewNodes(const VekBaseUnknown_var& source,
                                                                           const VekBaseUnknown_var& target) {
    VekIMoxSection_var from(source);
    VekIMoxSection_var to(target);
    // Both objects must be sections or neither. Two plain views have no such setting and succeed
    // without a write, which lets CopyViewProperties run this step for any matching pair.
    VEK_ENSURE_TRUE(static_cast<bool>(from) == static_cast<bool>(to), "", E_UNEXPECTED);
    if (!from) return S_OK;
    bool display = false;
    VEK_ENSURE_TRUE(SUCCEEDED(from->GetDisplaySubViews(display)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(to->SetDisplaySubViews(display)), "", E_UNEXPECTED);
    return S_OK;
}

HRESULT VekMoxViewPropertiesCopyToolbox::CopyViewPropertiesForBoundaries(const VekBaseUnknown_var& source,
                                                                         const VekBaseUnknown_var& target) {
    VekIMoxSectionBoundaries_var from(source);
    VekIMoxSectionBoundaries_var to(target);
    // Boundaries are optional: if either object does not have them, the step has nothing to do and
    // succeeds, so plain views do not make the whole copy fail.
    if (!from || !to) return S_OK;
    VekMoxSectionBoundariesVP properties;
    VEK_ENSURE_TRUE(SUCCEEDED(from->GetBoundariesVP(properties)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(to->SetBoundariesVP(properties)), "", E_UNEXPECTED);
    // Sets are matched by number, so their counts must agree. The common display properties
    // written above stay on the target even when this check refuses the rest.
    VEK_ENSURE_TRUE(from->GetBoundarySetCount() == to->GetBoundarySetCount(), "", E_UNEXPECTED);
    HRESULT answer = S_OK;
    for (int i = 1; i <= from->GetBoundarySetCount(); ++i) {
        VekBaseUnknown_var foundFrom;
        VekBaseUnknown_var foundTo;
        (void)from->GetBoundarySet(foundFrom, i);
        (void)to->GetBoundarySet(foundTo, i);
        VekIMoxSectionBoundarySet_var setFrom(foundFrom);
        VekIMoxSectionBoundarySet_var setTo(foundTo);
        // A set missing on either side is logged and skipped, and the other sets are still copied;
        // such a gap does not change the answer.
        if (!setFrom || !setTo) {
            VEK_ASSERT_NULL_HANDLER();
            continue;
        }
        // The source is read whole first: a read that fails leaves the target's boundaries as they were.
        std::vector<std::pair<double, double>> ordinates;
        if (!ReadOrdinates(setFrom, ordinates)) {
            // Only an unreadable source set turns the answer into a failure. The loop goes on, so
            // with three sets and a failure on the second, the first and third are still copied.
            answer = E_UNEXPECTED;
            continue;
        }
        // Removing from the last to the first keeps the remaining numbers valid even if a removal
        // renumbers what follows: three boundaries go as 3, 2, 1.
        for (int j = setTo->GetBoundaryCount(); j >= 1; --j)
            if (FAILED(setTo->RemoveBoundary(j))) VEK_ASSERT_BOOL("");
        // The boundaries are created anew in the order they were read. A source set without
        // boundaries leaves this loop with nothing to do, so the target set gets none.
        for (const auto& [first, second] : ordinates) {
            VekBaseUnknown_var made;
            if (FAILED(setTo->CreateBoundary(made, first, second))) VEK_ASSERT_BOOL("");
        }
        // Visibility belongs to the set rather than to its boundaries, so it is copied once per
        // set, even for an empty one.
        if (FAILED(setTo->SetVisibility(setFrom->GetVisibility()))) VEK_ASSERT_BOOL("");
    }
    return answer;
}

HRESULT VekMoxViewPropertiesCopyToolbox::CopyViewPropertiesForMakeUp(const VekBaseUnknown_var& source,
                                                                     const VekBaseUnknown_var& target) {
    VekIDibViewMakeUp_var from(source);
    VekIDibViewMakeUp_var to(target);
    VEK_ENSURE_HANDLE(from && to, E_UNEXPECTED);
    // Angle, scale and frame are copied in this order and the first failure stops the step: if the
    // scale cannot be read, the angle is already on the target and the frame is left alone.
    double angle = 0.0;
    VEK_ENSURE_TRUE(SUCCEEDED(from->GetAngle(angle)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(to->SetAngle(angle)), "", E_UNEXPECTED);
    double scale = 1.0;
    VEK_ENSURE_TRUE(SUCCEEDED(from->GetScale(scale)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(to->SetScale(scale)), "", E_UNEXPECTED);
    bool frame = false;
    VEK_ENSURE_TRUE(SUCCEEDED(from->GetFrameVisibility(frame)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(to->SetFrameVisibility(frame)), "", E_UNEXPECTED);
    return S_OK;
}

HRESULT VekMoxViewPropertiesCopyToolbox::CopyViewPropertiesForLock(const VekBaseUnknown_var& source,
                                                                   const VekBaseUnknown_var& target) {
    std::vector<Pair> pairs;
    // For sections the lock is copied between the sub-views only; the section object itself is not
    // in the pairs.
    if (!ViewPairs(source, target, pairs)) return E_UNEXPECTED;
    for (const auto& [fromView, toView] : pairs) {
        VekIDrwLock_var from(fromView);
        VekIDrwLock_var to(toView);
        if (!from || !to) {
            VEK_ASSERT_NULL_HANDLER();
            continue;
        }
        bool locked = false;
        if (FAILED(from->GetLock(locked, VekUnicodeString()))) {
            VEK_ASSERT_BOOL("");
            // Without this skip, the initial false would be written and could unlock a target
            // whose source state is unknown.
            continue;
        }
        if (FAILED(to->SetLock(locked, VekUnicodeString()))) VEK_ASSERT_BOOL("");
    }
    // Troubles with a single pair are only logged; the caller sees a failure only when the pairs
    // could not be built.
    return S_OK;
}

HRESULT VekMoxViewPropertiesCopyToolbox::CopyViewPropertiesForGraphic(const VekBaseUnknown_var& source,
                                                                      const VekBaseUnknown_var& target) {
    std::vector<Pair> pairs;
    if (!ViewPairs(source, target, pairs)) return E_UNEXPECTED;
    // The property types to copy, handled in this order for each pair.
    constexpr int types[] = {8, 9, 7};
    for (const auto& [fromView, toView] : pairs) {
        VekIVisProperties_var from(fromView);
        VekIVisProperties_var to(toView);
        if (!from || !to) {
            VEK_ASSERT_NULL_HANDLER();
            continue;
        }
        for (const int type : types) {
            // A fresh object for each type, so nothing read for one type is carried into the next.
            VekVisPropertiesValues values;
            if (FAILED(from->GetProperties(values, type, 0, 0, 0)) ||
                FAILED(to->SetProperties(values, type, 0, 0, 0))) {
                VEK_ASSERT_BOOL("");
                // Leaves only the type loop. If type 9 fails, type 8 is already copied, type 7 is
                // skipped for this pair, and the next pair starts again with 8.
                break;
            }
        }
    }
    return S_OK;
}
