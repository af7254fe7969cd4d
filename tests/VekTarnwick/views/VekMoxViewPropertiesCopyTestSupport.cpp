#include "VekMoxViewPropertiesCopyTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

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
#include "VekISpecObject.h"
#include "VekIVisProperties.h"

namespace copy_support {

namespace {

std::string Name(VekBaseUnknown* object) {
    VekISpecObject_var feature(object);
    return feature ? feature->GetName().str() : std::string(object ? "?" : "none");
}

std::string P(const VekMathPoint2D& p) {
    std::ostringstream out;
    out << "(" << p.GetX() << "," << p.GetY() << ")";
    return out.str();
}

}  // namespace

std::string ShowHideIn3D(VekBaseUnknown* object) {
    VekIMox3DVisualizationGet_var get(object);
    bool visible = false;
    if (!get || FAILED(get->IsVisibleIn3D(visible))) return "-";
    return visible ? "visible" : "hidden";
}

std::string ShowBackground(VekBaseUnknown* object) {
    VekIMoxBckgndVisuGet_var get(object);
    int mode = 0;
    bool on = false;
    if (!get || FAILED(get->GetBckgndVisuMode(mode)) || FAILED(get->GetBackground2DMode(on))) return "-";
    return std::to_string(mode) + (on ? " 2D" : " -");
}

std::string ShowFilter(VekBaseUnknown* object) {
    VekIMoxViewVisuFilter_var get(object);
    VekBaseUnknown_var filter;
    if (!get || FAILED(get->GetFilter(IID_VekBaseUnknown, VekOut(filter)))) return "-";
    return Name(filter.get());
}

std::string ShowGrid(VekBaseUnknown* object) {
    VekIDibBansenOwner_var owner(object);
    VekIDibBansenProperties_var properties(object);
    if (!owner || !properties) return "-";
    std::ostringstream out;
    VekBaseUnknown_var support;
    (void)owner->GetSupport(support);
    int h = 0, v = 0, overrun = 0;
    VekUnicodeString font;
    double height = 0.0;
    bool automatic = false;
    VekMathPoint2D low, high;
    (void)properties->GetHLabelPosition(h);
    (void)properties->GetVLabelPosition(v);
    (void)properties->GetLabelFontName(font);
    (void)properties->GetLabelHeight(height);
    (void)properties->Get2DBoxAutoMode(automatic);
    const HRESULT box = properties->Get2DBox(low, high);
    (void)properties->Get2DBoxOverrun(overrun);
    out << (owner->HasBansen() ? "grid" : "no grid") << " support=" << Name(support.get())
        << " shown=" << owner->GetShown() << " h=" << h << " v=" << v << " font=" << font.str() << " height=" << height
        << " auto=" << automatic << " box=" << (box == S_OK ? P(low) + P(high) : "unset") << " overrun=" << overrun;
    return out.str();
}

std::string ShowClipDepths(VekBaseUnknown* object) {
    VekIMoxClipping_var clip(object);
    if (!clip) return "-";
    std::ostringstream out;
    bool defined = false, active = false;
    double depth = 0.0;
    (void)clip->IsBackClipDepthDefined(defined);
    (void)clip->IsBackClipActive(active);
    out << "back=" << (defined && SUCCEEDED(clip->GetBackClipDepth(depth)) ? std::to_string(depth) : "none")
        << (active ? " on" : " off");
    (void)clip->IsFrontClipDepthDefined(defined);
    (void)clip->IsFrontClipActive(active);
    out << " front=" << (defined && SUCCEEDED(clip->GetFrontClipDepth(depth)) ? std::to_string(depth) : "none")
        << (active ? " on" : " off");
    return out.str();
}

std::string ShowClipping2D(VekBaseUnknown* object) {
    VekIMoxClipping_var clip(object);
    if (!clip) return "-";
    std::ostringstream out;
    bool defined = false;
    (void)clip->IsClipCircleDefined(defined);
    VekMathPoint2D center;
    double radius = 0.0;
    out << "circle="
        << (defined && SUCCEEDED(clip->GetClipCircle(center, radius)) ? P(center) + std::to_string(radius) : "none");
    (void)clip->IsClipPolygonDefined(defined);
    VekListValVekMathPoint2D points;
    out << " polygon=";
    if (defined && SUCCEEDED(clip->GetClipPolygon(points)))
        for (const VekMathPoint2D& p : points) out << P(p);
    else
        out << "none";
    (void)clip->IsClipRectangleDefined(defined);
    double a = 0, b = 0, c = 0, d = 0;
    out << " rectangle="
        << (defined && SUCCEEDED(clip->GetClipRectangle(a, b, c, d))
                ? std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," + std::to_string(d)
                : "none");
    int mode = -1;
    (void)clip->GetClipMode(mode);
    VekMoxClipProfileVP vp;
    (void)clip->GetClipProfileVP(vp);
    out << " mode=" << mode << " profile=" << vp.shown << "," << vp.red << "," << vp.green << "," << vp.blue << ","
        << vp.lineType << "," << vp.thickness;
    return out.str();
}

std::string ShowRendering(VekBaseUnknown* object) {
    VekIMoxRenderingMode_var rendering(object);
    int mode = -1;
    if (!rendering || FAILED(rendering->GetRenderingMode(mode))) return "-";
    return (rendering->IsRenderingModeSet() ? "own " : "inherited ") + std::to_string(mode);
}

std::string ShowSubViewDisplay(VekBaseUnknown* object) {
    VekIMoxSection_var section(object);
    bool display = false;
    if (!section || FAILED(section->GetDisplaySubViews(display))) return "-";
    return display ? "displayed" : "hidden";
}

std::string ShowBoundaries(VekBaseUnknown* object) {
    VekIMoxSectionBoundaries_var boundaries(object);
    if (!boundaries) return "-";
    std::ostringstream out;
    VekMoxSectionBoundariesVP vp;
    (void)boundaries->GetBoundariesVP(vp);
    out << "vp=" << vp.red << "," << vp.green << "," << vp.blue << "," << vp.lineType << "," << vp.thickness;
    for (int i = 1; i <= boundaries->GetBoundarySetCount(); ++i) {
        VekBaseUnknown_var found;
        (void)boundaries->GetBoundarySet(found, i);
        VekIMoxSectionBoundarySet_var set(found);
        out << " set" << i << (set->GetVisibility() ? "+" : "-") << "[";
        for (int j = 1; j <= set->GetBoundaryCount(); ++j) {
            VekBaseUnknown_var b;
            (void)set->GetBoundary(b, j);
            double first = 0.0, second = 0.0;
            if (FAILED(VekIMoxSectionBoundary_var(b)->GetOrdinates(first, second))) out << "?";
            out << first << ":" << second << ";";
        }
        out << "]";
    }
    return out.str();
}

std::string ShowMakeUp(VekBaseUnknown* object) {
    VekIDibViewMakeUp_var makeUp(object);
    double angle = 0.0, scale = 0.0;
    bool frame = false;
    if (!makeUp || FAILED(makeUp->GetAngle(angle)) || FAILED(makeUp->GetScale(scale)) ||
        FAILED(makeUp->GetFrameVisibility(frame)))
        return "-";
    std::ostringstream out;
    out << "angle=" << angle << " scale=" << scale << " frame=" << frame;
    return out.str();
}

std::string ShowLock(VekBaseUnknown* object) {
    VekIDrwLock_var lock(object);
    bool locked = false;
    if (!lock || FAILED(lock->GetLock(locked, VekUnicodeString()))) return "-";
    return locked ? "locked" : "free";
}

std::string ShowGraphic(VekBaseUnknown* object) {
    VekIVisProperties_var properties(object);
    if (!properties) return "-";
    std::ostringstream out;
    for (const int type : {7, 8, 9}) {
        VekVisPropertiesValues v;
        if (FAILED(properties->GetProperties(v, type, 0, 0, 0))) return "-";
        out << type << ":" << v.shown << v.pickable << "," << v.red << "," << v.green << "," << v.blue << ","
            << v.opacity << "," << v.lineType << "," << v.thickness << " ";
    }
    return out.str();
}

std::string ShowSubViews(VekBaseUnknown* section, std::string (*show)(VekBaseUnknown*)) {
    VekIMoxSection_var asSection(section);
    VekListValVekBaseUnknown_var subViews;
    if (!asSection || FAILED(asSection->GetSubViews(subViews))) return "-";
    std::string out;
    for (const VekBaseUnknown_var& subView : subViews) out += "[" + show(subView.get()) + "]";
    return out;
}

std::string ShowAll(VekBaseUnknown* object) {
    std::string out = ShowHideIn3D(object) + "|" + ShowBackground(object) + "|" + ShowFilter(object) + "|" +
                      ShowGrid(object) + "|" + ShowClipDepths(object) + "|" + ShowClipping2D(object) + "|" +
                      ShowRendering(object) + "|" + ShowSubViewDisplay(object) + "|" + ShowBoundaries(object) + "|" +
                      ShowMakeUp(object) + "|" + ShowLock(object) + "|" + ShowGraphic(object);
    if (VekIMoxSection_var(object))
        out += "|" + ShowSubViews(object, &ShowFilter) + ShowSubViews(object, &ShowLock) +
               ShowSubViews(object, &ShowGraphic);
    return out;
}

void SeedHideIn3D(VekBaseUnknown* object, int seed) {
    ASSERT_EQ(VekIMox3DVisualizationSet_var(object)->SetVisibleIn3D(seed % 2 == 0), S_OK);
}

void SeedBackground(VekBaseUnknown* object, int seed) {
    VekIMoxBckgndVisuSet_var set(object);
    ASSERT_EQ(set->SetBckgndVisuMode(3 + seed), S_OK);
    ASSERT_EQ(set->SetBackground2DMode(seed % 2 == 1), S_OK);
}

void SeedFilter(VekBaseUnknown* object, VekBaseUnknown* filter) {
    ASSERT_EQ(VekIMoxViewVisuFilter_var(object)->SetFilter(filter), S_OK);
}

void SeedGrid(VekBaseUnknown* object, VekBaseUnknown* support, int seed) {
    VekIDibBansenOwner_var owner(object);
    VekIDibBansenProperties_var properties(object);
    if (support != nullptr) {
        ASSERT_EQ(owner->SetSupport(support), S_OK);
    }
    ASSERT_EQ(owner->SetShown(seed % 2 == 1), S_OK);
    ASSERT_EQ(properties->SetHLabelPosition(2 + seed), S_OK);
    ASSERT_EQ(properties->SetVLabelPosition(5 + seed), S_OK);
    ASSERT_EQ(properties->SetLabelFontName(seed % 2 ? "Mono" : "Serif"), S_OK);
    ASSERT_EQ(properties->SetLabelHeight(7.25 + seed), S_OK);
    ASSERT_EQ(properties->Set2DBoxAutoMode(seed % 2 == 0), S_OK);
    ASSERT_EQ(properties->Set2DBox({1.0 + seed, 2.0}, {30.0, 40.0 + seed}), S_OK);
    ASSERT_EQ(properties->Set2DBoxOverrun(9 + seed), S_OK);
}

void SeedClipDepths(VekBaseUnknown* object, int seed) {
    VekIMoxClipping_var clip(object);
    ASSERT_EQ(clip->SetBackClipDepth(-10.0 - seed), S_OK);
    ASSERT_EQ(clip->SetBackClipActive(true), S_OK);
    ASSERT_EQ(clip->SetFrontClipDepth(20.0 + seed), S_OK);
    ASSERT_EQ(clip->SetFrontClipActive(seed % 2 == 1), S_OK);
}

void SeedClipping2D(VekBaseUnknown* object, int seed) {
    VekIMoxClipping_var clip(object);
    ASSERT_EQ(clip->SetClipCircle({1.0 + seed, 1.0}, 5.0 + seed), S_OK);
    VekListValVekMathPoint2D polygon;
    polygon.Append({0.0, 0.0});
    polygon.Append({4.0 + seed, 0.0});
    polygon.Append({0.0, 3.0});
    ASSERT_EQ(clip->SetClipPolygon(polygon), S_OK);
    ASSERT_EQ(clip->SetClipRectangle(-1.0 - seed, 10.0, -2.0, 5.0), S_OK);
    ASSERT_EQ(clip->SetClipMode(1 + seed % 3), S_OK);
    VekMoxClipProfileVP vp;
    vp.shown = true;
    vp.red = 9 + seed;
    vp.lineType = 3;
    vp.thickness = 2;
    ASSERT_EQ(clip->SetClipProfileVP(vp), S_OK);
}

void SeedRendering(VekBaseUnknown* object, int seed) {
    ASSERT_EQ(VekIMoxRenderingMode_var(object)->SetRenderingMode(4 + seed), S_OK);
}

void SeedMakeUp(VekBaseUnknown* object, int seed) {
    VekIDibViewMakeUp_var makeUp(object);
    ASSERT_EQ(makeUp->SetAngle(0.5 + seed), S_OK);
    ASSERT_EQ(makeUp->SetScale(2.0 + seed), S_OK);
    ASSERT_EQ(makeUp->SetFrameVisibility(seed % 2 == 1), S_OK);
}

void SeedLock(VekBaseUnknown* object, bool locked) {
    ASSERT_EQ(VekIDrwLock_var(object)->SetLock(locked, VekUnicodeString()), S_OK);
}

void SeedGraphic(VekBaseUnknown* object, int seed) {
    VekIVisProperties_var properties(object);
    VekVisPropertiesValues v;
    v.shown = false;
    v.pickable = seed % 2 == 1;
    v.red = 10 + seed;
    v.green = 20;
    v.blue = 30 + seed;
    v.opacity = 128;
    v.lineType = 4;
    v.thickness = 3 + seed;
    for (const int type : {7, 8, 9}) ASSERT_EQ(properties->SetProperties(v, type, 0, 0, 0), S_OK);
}

}  // namespace copy_support
