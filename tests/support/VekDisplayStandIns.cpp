/*
 * Keeps the display settings of layout views, sections and sub-views in memory and answers the
 * display interfaces from them. DisplayState implements all these interfaces over one set of
 * fields, and three thin subclasses bind it to the three object types. Register decides which of
 * the interfaces each type answers. Methods that return a status ask the object's failure switches
 * before they change a kept value, and FailOperation turns those switches on and off by name.
 */
#include "VekDisplayStandIns.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "VekAssert.h"
#include "VekClass.h"
#include "VekDictionary.h"
#include "VekExtension.h"
#include "VekFailingOperations.h"
#include "VekFromUnknown.h"
#include "VekIDibBansenOwner.h"
#include "VekIDibBansenProperties.h"
#include "VekIMox3DVisualizationGet.h"
#include "VekIMox3DVisualizationSet.h"
#include "VekIMoxBckgndVisuGet.h"
#include "VekIMoxBckgndVisuSet.h"
#include "VekIMoxClipping.h"
#include "VekIMoxRenderingMode.h"
#include "VekIMoxViewVisuFilter.h"
#include "VekISpecObject.h"
#include "VekRegistrationRow.h"
#include "VekSharedNames.h"

namespace display_standin {

namespace {

inline constexpr VekIID CLSID_DisplayState = VekIID::Parse("{8E4A1C37-0B9D-4F62-A5E8-3D71B6C09F24}");

struct Circle {
    VekMathPoint2D center;
    double radius = 0.0;
};
struct Rectangle {
    double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
};
// A default Grid also supplies the answers of GridGet for an object without a grid, so changing an
// initializer here changes those answers too.
struct Grid {
    VekBaseUnknown_var support;
    bool shown = false;
    int hLabel = 0;
    int vLabel = 0;
    VekUnicodeString font;
    double height = 3.5;
    bool autoBox = true;
    // Empty until Set2DBox is called. It is independent of autoBox: setting one does not change
    // the other.
    std::optional<std::pair<VekMathPoint2D, VekMathPoint2D>> box;
    int overrun = 0;
};

// Every display value of one object; each type below answers the interfaces it has.
class DisplayState
    : public VekImplements<VekExtension, VekIMoxViewVisuFilter, VekIMox3DVisualizationGet, VekIMox3DVisualizationSet,
                           VekIMoxBckgndVisuGet, VekIMoxBckgndVisuSet, VekIMoxClipping, VekIMoxRenderingMode,
                           VekIDibBansenOwner, VekIDibBansenProperties> {
    VEK_DECLARE_FROM_UNKNOWN(DisplayState)
public:
    // Each object has its own switches, so a failure set on one view does not reach another.
    // Public because FailOperation works on it directly.
    VekFailingOperations failing;

    // Filter.
    HRESULT GetFilter(const VekIID& iid, void** out) override {
        *out = nullptr;
        // The output is already null here, so a refused call and a missing filter both leave the
        // caller a null pointer; the status tells them apart, E_FAIL against S_OK.
        if (Refused("GetFilter")) return E_FAIL;
        if (!filter_) return S_OK;
        return filter_->QueryInterface(iid, out);
    }
    HRESULT SetFilter(VekBaseUnknown* filter) override {
        if (Refused("SetFilter")) return E_FAIL;
        // The handle is empty when the object does not answer VekISpecObject, which is how a
        // non-feature is found. Null passes the test on purpose: it clears the filter.
        if (filter != nullptr && !VekISpecObject_var(filter)) {
            VEK_ASSERT_MSG("This filter can't be used on this object!");
            return E_FAIL;
        }
        filter_ = filter;
        return S_OK;
    }

    // 3D visibility.
    HRESULT IsVisibleIn3D(bool& visible) override { return failing.Read("IsVisibleIn3D", visible3D_, visible); }
    // Mind the argument order: Write takes the new value second and the kept field last, while
    // Read takes the kept field second and the caller's variable last.
    HRESULT SetVisibleIn3D(bool visible) override { return failing.Write("SetVisibleIn3D", visible, visible3D_); }

    // Background.
    HRESULT GetBckgndVisuMode(int& mode) override { return failing.Read("GetBckgndVisuMode", bckgndMode_, mode); }
    HRESULT GetBackground2DMode(bool& on) override { return failing.Read("GetBackground2DMode", background2D_, on); }
    HRESULT SetBckgndVisuMode(int mode) override { return failing.Write("SetBckgndVisuMode", mode, bckgndMode_); }
    HRESULT SetBackground2DMode(bool on) override { return failing.Write("SetBackground2DMode", on, background2D_); }

    // Clipping shapes, mode and profile display.
    HRESULT IsClipCircleDefined(bool& defined) override { return Defined("IsClipCircleDefined", circle_, defined); }
    HRESULT GetClipCircle(VekMathPoint2D& center, double& radius) override {
        // There is no default circle to answer, so an undefined one is an error and the outputs
        // stay as they were. IsClipCircleDefined tells the same without an error.
        if (Refused("GetClipCircle") || !circle_) return E_FAIL;
        center = circle_->center;
        radius = circle_->radius;
        return S_OK;
    }
    HRESULT SetClipCircle(const VekMathPoint2D& center, double radius) override {
        if (Refused("SetClipCircle")) return E_FAIL;
        // The negated comparison refuses NaN as well as zero and negative radii; a test for radius
        // <= 0.0 would let NaN through. The earlier circle is kept on refusal.
        if (!(radius > 0.0)) return E_INVALIDARG;
        circle_ = Circle{center, radius};
        return S_OK;
    }
    HRESULT IsClipPolygonDefined(bool& defined) override { return Defined("IsClipPolygonDefined", polygon_, defined); }
    HRESULT GetClipPolygon(VekListValVekMathPoint2D& points) override {
        if (Refused("GetClipPolygon") || !polygon_) return E_FAIL;
        points = *polygon_;
        return S_OK;
    }
    HRESULT SetClipPolygon(const VekListValVekMathPoint2D& points) override {
        if (Refused("SetClipPolygon")) return E_FAIL;
        // Two points enclose no area and give E_INVALIDARG, leaving the earlier polygon in place.
        // From three points on, the list is kept as given, without a test for crossing edges.
        if (points.Size() < 3) return E_INVALIDARG;
        polygon_ = points;
        return S_OK;
    }
    HRESULT IsClipRectangleDefined(bool& defined) override {
        return Defined("IsClipRectangleDefined", rectangle_, defined);
    }
    HRESULT GetClipRectangle(double& xmin, double& xmax, double& ymin, double& ymax) override {
        if (Refused("GetClipRectangle") || !rectangle_) return E_FAIL;
        xmin = rectangle_->xmin;
        xmax = rectangle_->xmax;
        ymin = rectangle_->ymin;
        ymax = rectangle_->ymax;
        return S_OK;
    }
    HRESULT SetClipRectangle(double xmin, double xmax, double ymin, double ymax) override {
        if (Refused("SetClipRectangle")) return E_FAIL;
        // Both ranges must be strictly increasing, so 0 to 10 by 5 to 5 is refused for its empty
        // height. A NaN limit makes a comparison false and is refused too.
        if (!(xmin < xmax && ymin < ymax)) return E_INVALIDARG;
        rectangle_ = Rectangle{xmin, xmax, ymin, ymax};
        return S_OK;
    }
    HRESULT GetClipMode(int& mode) override { return failing.Read("GetClipMode", clipMode_, mode); }
    // The mode's shape must exist on this object.
    HRESULT SetClipMode(int mode) override {
        if (Refused("SetClipMode")) return E_FAIL;
        // Mode 0 needs no shape; 1, 2 and 3 need the circle, the polygon and the rectangle. The
        // range test below still goes first in effect: mode 7 gives E_INVALIDARG, while mode 2
        // without a polygon gives E_FAIL.
        const bool shaped = mode == 0 || (mode == 1 && circle_) || (mode == 2 && polygon_) || (mode == 3 && rectangle_);
        if (mode < 0 || mode > 3) return E_INVALIDARG;
        if (!shaped) return E_FAIL;
        // No method here removes a shape, only replaces it, so a stored mode keeps the shape it
        // needs.
        clipMode_ = mode;
        return S_OK;
    }
    HRESULT GetClipProfileVP(VekMoxClipProfileVP& properties) override {
        return failing.Read("GetClipProfileVP", clipProfile_, properties);
    }
    HRESULT SetClipProfileVP(const VekMoxClipProfileVP& properties) override {
        return failing.Write("SetClipProfileVP", properties, clipProfile_);
    }

    // Clip depths.
    HRESULT IsBackClipDepthDefined(bool& defined) override { return Defined("IsBackClipDepthDefined", back_, defined); }
    HRESULT GetBackClipDepth(double& depth) override { return Depth("GetBackClipDepth", back_, depth); }
    // Writing into the optional also makes the depth defined, and no method here undefines it
    // again. The value is not checked, so a negative depth is kept as it is.
    HRESULT SetBackClipDepth(double depth) override { return failing.Write("SetBackClipDepth", depth, back_); }
    HRESULT IsBackClipActive(bool& active) override { return failing.Read("IsBackClipActive", backActive_, active); }
    // The active flag is kept apart from the depth: it can be switched on while no depth is
    // defined.
    HRESULT SetBackClipActive(bool active) override { return failing.Write("SetBackClipActive", active, backActive_); }
    HRESULT IsFrontClipDepthDefined(bool& defined) override {
        return Defined("IsFrontClipDepthDefined", front_, defined);
    }
    HRESULT GetFrontClipDepth(double& depth) override { return Depth("GetFrontClipDepth", front_, depth); }
    HRESULT SetFrontClipDepth(double depth) override { return failing.Write("SetFrontClipDepth", depth, front_); }
    HRESULT IsFrontClipActive(bool& active) override { return failing.Read("IsFrontClipActive", frontActive_, active); }
    HRESULT SetFrontClipActive(bool active) override {
        return failing.Write("SetFrontClipActive", active, frontActive_);
    }

    // Rendering mode.
    bool IsRenderingModeSet() override { return ownMode_.has_value(); }
    HRESULT GetRenderingMode(int& mode) override {
        if (Refused("GetRenderingMode")) return E_FAIL;
        // An object with its own mode 0 and one without a mode give the same answer, since the
        // inherited mode is 0 as well. IsRenderingModeSet tells them apart.
        mode = ownMode_.value_or(InheritedRenderingMode);
        return S_OK;
    }
    HRESULT SetRenderingMode(int mode) override { return failing.Write("SetRenderingMode", mode, ownMode_); }
    HRESULT ResetRenderingMode() override {
        if (Refused("ResetRenderingMode")) return E_FAIL;
        ownMode_.reset();
        return S_OK;
    }

    // Grid owner.
    bool HasBansen() override { return grid_.has_value(); }
    HRESULT GetSupport(VekBaseUnknown_var& support) override {
        if (Refused("GetSupport")) return E_FAIL;
        // A missing grid and a grid without a support both answer null with S_OK; HasBansen tells
        // which it is.
        support = grid_ ? grid_->support : VekBaseUnknown_var();
        return S_OK;
    }
    HRESULT SetSupport(VekBaseUnknown* support) override {
        if (Refused("SetSupport")) return E_FAIL;
        // Tested before MadeGrid, so a refused call does not leave a new grid behind. Clearing the
        // support is the task of RemoveSupport.
        if (support == nullptr) return E_INVALIDARG;
        MadeGrid().support = support;
        return S_OK;
    }
    HRESULT RemoveSupport() override {
        if (Refused("RemoveSupport")) return E_FAIL;
        // Clears the support only: the grid and its other values stay, so HasBansen remains true.
        // Without a grid nothing is made.
        if (grid_) grid_->support = nullptr;
        return S_OK;
    }
    bool GetShown() override { return grid_ && grid_->shown; }
    HRESULT SetShown(bool shown) override {
        if (Refused("SetShown")) return E_FAIL;
        // SetShown(false) also makes a grid when there is none; from then on HasBansen is true and
        // the property getters answer S_OK.
        MadeGrid().shown = shown;
        return S_OK;
    }

    // Grid properties: S_FALSE and the defaults without a grid; setters make the grid.
    HRESULT SetHLabelPosition(int v) override { return GridSet("SetHLabelPosition", v, &Grid::hLabel); }
    HRESULT GetHLabelPosition(int& v) override { return GridGet("GetHLabelPosition", v, &Grid::hLabel); }
    HRESULT SetVLabelPosition(int v) override { return GridSet("SetVLabelPosition", v, &Grid::vLabel); }
    HRESULT GetVLabelPosition(int& v) override { return GridGet("GetVLabelPosition", v, &Grid::vLabel); }
    HRESULT SetLabelFontName(const VekUnicodeString& v) override { return GridSet("SetLabelFontName", v, &Grid::font); }
    HRESULT GetLabelFontName(VekUnicodeString& v) override { return GridGet("GetLabelFontName", v, &Grid::font); }
    HRESULT SetLabelHeight(double v) override { return GridSet("SetLabelHeight", v, &Grid::height); }
    HRESULT GetLabelHeight(double& v) override { return GridGet("GetLabelHeight", v, &Grid::height); }
    HRESULT Set2DBoxAutoMode(bool v) override { return GridSet("Set2DBoxAutoMode", v, &Grid::autoBox); }
    HRESULT Get2DBoxAutoMode(bool& v) override { return GridGet("Get2DBoxAutoMode", v, &Grid::autoBox); }
    HRESULT Set2DBox(const VekMathPoint2D& low, const VekMathPoint2D& high) override {
        if (Refused("Set2DBox")) return E_FAIL;
        // The two corners are kept in the order given; they are neither compared nor swapped.
        MadeGrid().box = std::make_pair(low, high);
        return S_OK;
    }
    HRESULT Unset2DBox() override {
        if (Refused("Unset2DBox")) return E_FAIL;
        if (grid_) grid_->box.reset();
        return S_OK;
    }
    HRESULT Get2DBox(VekMathPoint2D& low, VekMathPoint2D& high) override {
        if (Refused("Get2DBox")) return E_FAIL;
        // There is no default box, so unlike the getters built on GridGet this one leaves the
        // outputs untouched when it answers S_FALSE.
        if (!grid_ || !grid_->box) return S_FALSE;
        low = grid_->box->first;
        high = grid_->box->second;
        return S_OK;
    }
    HRESULT Set2DBoxOverrun(int v) override { return GridSet("Set2DBoxOverrun", v, &Grid::overrun); }
    HRESULT Get2DBoxOverrun(int& v) override { return GridGet("Get2DBoxOverrun", v, &Grid::overrun); }

private:
    bool Refused(const char* operation) const { return failing.Fails(operation); }
    template <class T>
    HRESULT Defined(const char* operation, const std::optional<T>& kept, bool& defined) const {
        if (Refused(operation)) return E_FAIL;
        defined = kept.has_value();
        return S_OK;
    }
    // A refused call and an undefined depth both give E_FAIL and leave the output alone, so a
    // caller that must tell them apart asks the matching Defined method.
    HRESULT Depth(const char* operation, const std::optional<double>& kept, double& depth) const {
        if (Refused(operation) || !kept) return E_FAIL;
        depth = *kept;
        return S_OK;
    }
    // The one place where a grid comes into being; nothing here removes it afterwards. Setters
    // call it after their checks, so a failed call does not change HasBansen.
    Grid& MadeGrid() {
        if (!grid_) grid_.emplace();
        return *grid_;
    }
    // The pointer to member names the property, so one body serves the setters of single Grid
    // fields. T is the type of the value and U that of the field.
    template <class T, class U>
    HRESULT GridSet(const char* operation, const T& value, U Grid::*field) {
        if (Refused(operation)) return E_FAIL;
        MadeGrid().*field = value;
        return S_OK;
    }
    template <class T, class U>
    HRESULT GridGet(const char* operation, T& value, U Grid::*field) const {
        if (Refused(operation)) return E_FAIL;
        // Without a grid the value comes from a temporary default Grid: GetLabelHeight gives 3.5
        // with S_FALSE. After SetShown(true) it still gives 3.5, but with S_OK, because the grid
        // now exists.
        value = grid_ ? (*grid_).*field : Grid().*field;
        return grid_ ? S_OK : S_FALSE;
    }

    VekBaseUnknown_var filter_;
    bool visible3D_ = true;
    int bckgndMode_ = 0;
    bool background2D_ = false;
    // The three shapes are kept side by side: setting one leaves the others and the clip mode
    // unchanged.
    std::optional<Circle> circle_;
    std::optional<VekListValVekMathPoint2D> polygon_;
    std::optional<Rectangle> rectangle_;
    int clipMode_ = 0;
    VekMoxClipProfileVP clipProfile_;
    std::optional<double> back_;
    std::optional<double> front_;
    bool backActive_ = false;
    bool frontActive_ = false;
    // Empty means that the object has no mode of its own, which is the state ResetRenderingMode
    // restores.
    std::optional<int> ownMode_;
    std::optional<Grid> grid_;
};
// Goes through VekIMoxClipping, one of the two interfaces that Register enters for all three
// object types. With an interface from the shorter group, sub-views would not be found.
VEK_DEFINE_FROM_UNKNOWN(DisplayState, VekImplements, VekIMoxClipping)

class ViewDisplay : public DisplayState {
    VEK_DECLARE_CLASS(ViewDisplay)
};
// The settings differ from object to object, so this class and its two siblings are data
// extensions. Each has its own meta object, tied to one object type.
VEK_DEFINE_CLASS(ViewDisplay, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), VekTypeName::ViewMox,
                 "VekTest")
class SectionDisplay : public DisplayState {
    VEK_DECLARE_CLASS(SectionDisplay)
};
VEK_DEFINE_CLASS(SectionDisplay, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), VekTypeName::SectionMox,
                 "VekTest")
class SubViewDisplay : public DisplayState {
    VEK_DECLARE_CLASS(SubViewDisplay)
};
VEK_DEFINE_CLASS(SubViewDisplay, VekMetaClass::KindDataExtension, VekExtension::MetaObject(),
                 VekTypeName::SectionSubViewMox, "VekTest")

// The library's own entries on these types come first once they exist.
bool Always(VekBaseUnknown*) { return true; }

// Takes the meta object and the creator from the same Cls, so a row cannot name one class and
// create another.
template <class Cls>
VekRegistrationRow Row(VekMetaObjectFn itf) {
    return VekRegistrationRow{&Cls::MetaObject, itf, &VekCreateExtension<Cls>, VekBinding::Direct, &Always};
}

}  // namespace

void Register() {
    static const bool done = [] {
        // The first group gives 2 interfaces times 3 types, 6 rows; the second gives 7 times 2, 14
        // rows. Sub-views therefore answer only the filter and clipping interfaces, although their
        // state has fields for the rest.
        const VekMetaObjectFn everywhere[] = {&VekIMoxViewVisuFilter::MetaObject, &VekIMoxClipping::MetaObject};
        const VekMetaObjectFn viewsAndSections[] = {
            &VekIMox3DVisualizationGet::MetaObject, &VekIMox3DVisualizationSet::MetaObject,
            &VekIMoxBckgndVisuGet::MetaObject,      &VekIMoxBckgndVisuSet::MetaObject,
            &VekIMoxRenderingMode::MetaObject,      &VekIDibBansenOwner::MetaObject,
            &VekIDibBansenProperties::MetaObject};
        VekDictionary& dictionary = VekDictionary::Instance();
        for (const VekMetaObjectFn itf : everywhere)
            dictionary.AddRows({Row<ViewDisplay>(itf), Row<SectionDisplay>(itf), Row<SubViewDisplay>(itf)});
        for (const VekMetaObjectFn itf : viewsAndSections)
            dictionary.AddRows({Row<ViewDisplay>(itf), Row<SectionDisplay>(itf)});
        return true;
    }();
    (void)done;
}

// The name must match the string that the method passes to its check. It is not compared with a
// list, so a misspelled name is stored and has no effect.
void FailOperation(VekBaseUnknown* object, const char* operation, bool fail) {
    DisplayState* state = DisplayState::FromUnknown(object);
    // ASSERT_NE returns from the function when it fails, which keeps the next line from using a
    // null pointer. It compiles only in a function that returns void.
    ASSERT_NE(state, nullptr) << "no display stand-in";
    state->failing.Switch(operation, fail);
}

}  // namespace display_standin
