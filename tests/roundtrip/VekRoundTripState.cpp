/*
 * Takes a snapshot of a drawing in two forms at once: a text with one fact per line, and a list of
 * nodes holding the graph's answer beside the one recomputed from the features. The walk goes from
 * the layout to sheets, views, supports and arcs, and each level ANDs what its children return
 * into its own recomputed state. A node is recorded once its children are done, so children stand
 * before their parents and the layout comes last. All steps append to one shared state, so their
 * order fixes the order of the lines, which the line-by-line comparison at the end of the file
 * relies on.
 */
#include "VekRoundTripState.h"

#include <cstdio>
#include <map>
#include <sstream>

#include "VekDftModelToolbox.h"
#include "VekI2DImportedGeometrySet.h"
#include "VekIDescendants.h"
#include "VekIDftViewMakeUp.h"
#include "VekIDibViewMakeUp.h"
#include "VekIDrwLock.h"
#include "VekIDrwUpdateObservable.h"
#include "VekIMechanicalProperties.h"
#include "VekIMfPlane.h"
#include "VekIMoxVisuFilterAccess.h"
#include "VekISketch.h"
#include "VekIUseEdgeOwner.h"
#include "VekIVisProperties.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"

namespace roundtrip {

namespace {

// %g keeps six significant digits, so rounding noise in a coordinate does not show: 0.1 + 0.2 is
// written as 0.3. The longest such text is far below 32 characters.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The array must hold at least count values; a count of 0 gives an empty text.
std::string Numbers(const double* values, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i > 0 ? " " : "") + Number(values[i]);
    return text;
}

// An attribute as text, "unset" when it holds no value; read without asking any extension, so nothing is logged.
std::string IntOf(VekBaseUnknown* feature, const char* name) {
    int value = 0;
    // A failed read gives the same word as a missing value, which keeps both apart from a stored
    // 0.
    if (!VekSpecAttrByName::IsValuated(feature, name) || FAILED(VekSpecAttrByName::GetInt(feature, name, value)))
        return "unset";
    return std::to_string(value);
}

// Gives exactly one character, so that several flags can be written side by side and still be told
// apart by position.
std::string BoolOf(VekBaseUnknown* feature, const char* name) {
    bool value = false;
    if (!VekSpecAttrByName::IsValuated(feature, name) || FAILED(VekSpecAttrByName::GetBool(feature, name, value)))
        return "-";
    return value ? "1" : "0";
}

// Where each item stands in the list (1-based), "?" for one it does not hold.
std::string PlacesIn(const VekListValVekBaseUnknown_var& items, const VekListValVekISpecObject_var& list) {
    // Each place carries its own leading space, so callers append the result straight after a
    // word. With a list A, B, C, the items C, X, A give " 3 ? 1".
    std::string text;
    for (const VekBaseUnknown_var& item : items) {
        int at = 0;
        // Stops at the first match, so an item listed twice is given its lowest place. A null item
        // matches nothing and is written "?".
        for (int i = 1; i <= list.Size() && at == 0; ++i)
            if (item && VekIsEqual(list[i].get(), item.get())) at = i;
        text += " " + (at > 0 ? std::to_string(at) : std::string("?"));
    }
    return text.empty() ? " none" : text;
}

const char* Word(bool upToDate) { return upToDate ? "up" : "out"; }

// The node's answer (out of date when the object is no node).
bool Ask(VekBaseUnknown* object, bool& hasNode) {
    VekIDrwUpdateObservable_var node(object);
    // Reported apart from the answer, because false alone could mean a node out of date or no node
    // at all.
    hasNode = static_cast<bool>(node);
    return node ? node->IsUpToDate() : false;
}

// The feature's own state, without the graph. A null object, or one that is no spec object, counts
// as out of date.
bool OwnFlag(VekBaseUnknown* object) {
    VekISpecObject_var feature(object);
    return feature && feature->IsUpToDate(nullptr);
}

// A leaf follows its own feature: up to date when switched off, else the feature's own state.
bool Leaf(VekBaseUnknown* object) {
    // Inactivity is tested first, so a switched-off feature does not hold its view back even when
    // its own flag says out of date. An object without mechanical properties falls through to its
    // flag.
    if (VekIMechanicalProperties_var properties(object); properties && properties->IsInactive() != 0) return true;
    return OwnFlag(object);
}

// Serves for one snapshot: Run moves the state out at its end, so each snapshot needs a new
// observer. It keeps only a reference to the host, which must outlive it.
class Observer {
public:
    explicit Observer(const Host& host) : host_(host) {}

    State Run() {
        VekIDrawing* layout = host_.Layout();
        // This assigns where everything after it appends, so it has to come before the first Line.
        state_.text = host_.Dump();
        for (int p = 1; p <= Host::PlaneCount; ++p) Plane(p);
        // What the layout's container holds, so that a feature left behind shows even when no list names it.
        std::map<std::string, int> members;
        // The map sorts by type name, so the order in which the container lists its members does
        // not matter: B, A, B gives "members A 1 B 2".
        for (const std::string& type : host_.MemberTypes()) ++members[type];
        std::string held = "members";
        for (const auto& [type, count] : members) held += " " + type + " " + std::to_string(count);
        Line(held);
        Node root{Node::Kind::Layout, "layout"};
        const VekListValVekBaseUnknown_var sheets = host_.Sheets();
        // The call stands left of && on purpose: with the operands swapped, the first sheet out of
        // date would stop the later ones from being visited, and their lines and nodes would be
        // missing. The same order is kept wherever a child is folded into its parent.
        for (int s = 1; s <= sheets.Size(); ++s) root.recomputed = Sheet(s, sheets[s].get()) && root.recomputed;
        Finish(root, layout);
        return std::move(state_);
    }

private:
    void Plane(int position) {
        VekISpecObject* plane = host_.Plane(position);
        // A deleted plane keeps its line, so the lines after it stay at the same place in the
        // text.
        if (plane == nullptr) {
            Line("plane " + std::to_string(position) + " deleted");
            return;
        }
        VekMathPlane geometry;
        VekIMfPlane_var access(plane);
        double x = 0.0, y = 0.0, z = 0.0;
        if (access && SUCCEEDED(access->GetPlane(geometry))) geometry.GetOrigin().GetCoord(x, y, z);
        Line("plane " + std::to_string(position) + " \"" + host_.PlaneName(plane) + "\" z " + Number(z) + " feature " +
             Word(OwnFlag(plane)));
    }

    // Returns the recomputed state, for the layout to fold in. Numbers are 1-based, as in the
    // lists.
    bool Sheet(int s, VekBaseUnknown* sheet) {
        Node node{Node::Kind::Sheet, "sheet " + std::to_string(s), s};
        const VekListValVekBaseUnknown_var views = host_.Views(sheet);
        const VekListValVekBaseUnknown_var makeUps = VekSpecAttrByName::GetList(sheet, "MakeUpList");
        Line(node.name + " makeups " + std::to_string(makeUps.Size()));
        // Its view sets and the views of each, by their place on the sheet (0: a view the sheet does not list).
        const VekListValVekBaseUnknown_var sets = Host::Sets(sheet);
        for (int k = 1; k <= sets.Size(); ++k) {
            std::string held;
            for (const VekBaseUnknown_var& member : Host::ViewsInSet(sets[k].get())) {
                int at = 0;
                // The search leaves at as 0 when no view matches. A set holding the third view and
                // one from elsewhere reads "views 3 0".
                for (int v = 1; v <= views.Size() && at == 0; ++v)
                    if (VekIsEqual(views[v].get(), member.get())) at = v;
                held += " " + std::to_string(at);
            }
            Line(node.name + " set " + std::to_string(k) + " views" + (held.empty() ? " none" : held));
        }
        for (int v = 1; v <= views.Size(); ++v) node.recomputed = View(s, v, views[v].get()) && node.recomputed;
        return Finish(node, sheet);
    }

    // The view counts as up to date only if every feature folded in below is. Supports and arcs
    // also get a node entry of their own; use-edges, axis manager and imported sets count only
    // through the view.
    bool View(int s, int v, VekBaseUnknown* view) {
        const std::string at = std::to_string(s) + "." + std::to_string(v);
        Node node{Node::Kind::View, "view " + at, s, v};
        const int type = Host::ViewType(view);
        VekISpecObject_var support = host_.Support(view);
        VekBaseUnknown_var plane = support ? VekSpecAttrByName::GetLink(support.get(), "Support") : nullptr;
        Line(node.name + " type " + std::to_string(type) + " support on " +
             (plane ? "\"" + host_.PlaneName(plane.get()) + "\"" : std::string("nothing")));
        Line(node.name + " display " + Display(view));
        // What its axis manager follows, and in which mode.
        if (VekBaseUnknown_var manager = VekSpecAttrByName::GetFeature(view, VekAttrName::AxisManager)) {
            VekBaseUnknown_var entity = VekSpecAttrByName::GetLink(manager.get(), "AssocEntity");
            // Starts at -1 so that a read that leaves it untouched does not look like mode 0.
            int mode = -1;
            (void)VekSpecAttrByName::GetInt(manager.get(), "ReverseN", mode);
            Line(node.name + " axis manager on " +
                 (entity ? "\"" + host_.PlaneName(entity.get()) + "\"" : std::string("nothing")) + " mode " +
                 std::to_string(mode) + " feature " + Word(OwnFlag(manager.get())));
        }

        // What the view's node depends on: its use-edges and their imported arcs, its axis manager, its sketch's
        // support unless its type keeps it free of one, and every imported arc or set of its sketch.
        VekIUseEdgeOwner_var owner(view);
        if (owner) {
            VekListValVekBaseUnknown_var useEdges;
            (void)owner->ListAggregated(useEdges);
            std::string types;
            for (const VekBaseUnknown_var& useEdge : useEdges) {
                // No Finish here: a use-edge out of date shows only in the recomputed state of its
                // view.
                node.recomputed = Leaf(useEdge.get()) && node.recomputed;
                types += " " + VekISpecObject_var(useEdge)->GetType().str();
            }
            Line(node.name + " use-edges" + (types.empty() ? std::string(" none") : types));
        }
        if (VekBaseUnknown_var axisManager = VekSpecAttrByName::GetFeature(view, VekAttrName::AxisManager))
            node.recomputed = Leaf(axisManager.get()) && node.recomputed;
        // For a type that does not follow it, the support's state is left out altogether, though
        // its plane was written above. A following view without support gets no support entry and
        // is not held back by that.
        if (Host::FollowsSketchSupport(type)) {
            if (support) {
                // Named after the view, so a support shared by two views would be recorded once
                // for each.
                Node leaf{Node::Kind::Support, "support " + at, s, v};
                leaf.recomputed = Leaf(support.get());
                node.recomputed = Finish(leaf, support.get()) && node.recomputed;
            }
        }

        ViewData(node.name, view);

        VekIDescendants_var children(view);
        VekListValVekISpecObject_var all;
        if (children) (void)children->GetAllChildren("", all);
        VekListValVekISpecObject_var arcs;
        // Arcs are gathered first and numbered afterwards, among arcs only: children point, arc,
        // arc in view 1.2 give arcs 1.2.1 and 1.2.2. A child that is neither arc nor imported set
        // does not affect the view's state.
        for (const VekISpecObject_var& child : all) {
            if (!child) continue;
            if (child->IsAKindOfType("Imported2DArc"))
                arcs.Append(child);
            else if (VekI2DImportedGeometrySet_var(child))
                node.recomputed = Leaf(child.get()) && node.recomputed;
        }
        for (int a = 1; a <= arcs.Size(); ++a) {
            Node leaf{Node::Kind::Arc, "arc " + at + "." + std::to_string(a), s, v};
            leaf.recomputed = Leaf(arcs[a].get());
            VekListOfDouble data;
            (void)VekSpecAttrByName::GetDoubles(arcs[a].get(), "Circle2DData", data);
            std::string shape;
            for (int i = 1; i <= data.Size(); ++i) shape += (i > 1 ? " " : "") + Number(data[i]);
            VekBaseUnknown_var from = VekSpecAttrByName::GetLink(arcs[a].get(), "Imported3DElem");
            Line(leaf.name + " from " + (from ? "\"" + host_.PlaneName(from.get()) + "\"" : std::string("nothing")) +
                 " data " + shape);
            node.recomputed = Finish(leaf, arcs[a].get()) && node.recomputed;
        }
        return Finish(node, view);
    }

    // What the views creation toolbox and the subsets change: the view's sketch axis, its make-up's positioning link,
    // the feature that defines its plane, its 2D elements and subsets, and its subset manager's list.
    void ViewData(const std::string& name, VekBaseUnknown* view) {
        // Three triples side by side, at offsets 0, 3 and 6, so that one call prints all nine
        // values. Without a sketch, or when the read fails, the line is left out.
        double axis[9] = {};
        VekISketch_var sketch(view);
        if (sketch && SUCCEEDED(sketch->GetAxisData(axis, axis + 3, axis + 6)))
            Line(name + " axis " + Numbers(axis, 9));
        VekIDftViewMakeUp_var makeUp;
        (void)VekDftModelToolbox::FindMakeup(view, IID_VekIDftViewMakeUp, VekOut(makeUp));
        if (makeUp) {
            VekBaseUnknown_var reference = VekSpecAttrByName::GetLink(makeUp.get(), "MakeUpViewLink");
            VekListOfDouble direction;
            (void)VekSpecAttrByName::GetDoubles(makeUp.get(), "MakeUpAlignDirection", direction);
            std::string along;
            for (int i = 1; i <= direction.Size(); ++i) along += " " + Number(direction[i]);
            Line(name + " link " + (reference ? ViewPlace(reference.get()) : std::string("none")) + " align" +
                 (along.empty() ? " none" : along) + " modes " + IntOf(makeUp.get(), "MakeUpPositionLinkMode") + " " +
                 IntOf(makeUp.get(), "MakeUpOrientLinkMode"));
        }
        if (VekBaseUnknown_var defining = VekSpecAttrByName::GetFeature(view, VekAttrName::AssocManager)) {
            VekISpecObject_var spec(defining);
            VekBaseUnknown_var followed = VekSpecAttrByName::GetLink(defining.get(), VekAttrName::AssocView);
            Line(name + " defined by " + (spec ? std::string(spec->GetType().str()) : std::string("?")) +
                 " following " + (followed ? ViewPlace(followed.get()) : std::string("nothing")));
        }

        const VekListValVekISpecObject_var elements = Host::Elements(view);
        std::string drawn;
        // Only the kind is written, but the order matters: the subset lines below name elements by
        // their place in this list.
        for (const VekISpecObject_var& element : elements)
            drawn += element->IsAKindOfType("Point2D") ? " point" : " line";
        if (!drawn.empty()) Line(name + " elements" + drawn);
        const VekListValVekISpecObject_var subsets = Host::Subsets(view);
        for (int k = 1; k <= subsets.Size(); ++k) {
            VekBaseUnknown* subset = subsets[k].get();
            std::string flags;
            // The flags come out as seven characters in this order: "10----1" means the first and
            // last are set, the second is off and the others hold no value.
            for (const char* flag : {"CheckG0", "CheckG1", "CheckG2", "CheckConnexity", "CheckManifold",
                                     "CheckNoIntersection", "Inverted"})
                flags += BoolOf(subset, flag);
            Line(name + " subset " + std::to_string(k) + " inputs" +
                 PlacesIn(VekSpecAttrByName::GetList(subset, "InputGeoms"), elements) + " outputs" +
                 PlacesIn(VekSpecAttrByName::GetList(subset, "OutputGeoms"), elements) + " mode " +
                 IntOf(subset, "EvaluationMode") + " flags " + flags + " dimension " +
                 IntOf(subset, "OutputDimension") + " domains " + IntOf(subset, "OutputDomainsNb"));
        }
        const VekListValVekISpecObject_var profiles = Host::Profiles(view);
        for (int j = 1; j <= profiles.Size(); ++j) {
            // PlacesIn takes a list, so the single link is wrapped in one. No link leaves it empty
            // and reads " none"; a subset the view does not list reads " ?".
            VekListValVekBaseUnknown_var on;
            if (VekBaseUnknown_var subset = VekSpecAttrByName::GetLink(profiles[j].get(), "ProfileSubset"))
                on.Append(subset);
            Line(name + " profile " + std::to_string(j) + " on subset" + PlacesIn(on, subsets));
        }
        if (VekISpecObject_var manager = Host::SubsetManager(view))
            Line(name + " manager subsets" +
                 PlacesIn(VekSpecAttrByName::GetList(manager.get(), "SubsetList"), subsets));
        // The values each filter answers for the view, read through the filter's index: an undo or redo must leave
        // the index finding what the entries hold.
        const VekListValVekBaseUnknown_var filters = VekSpecAttrByName::GetList(host_.Layout(), "FilterList");
        for (int f = 1; f <= filters.Size(); ++f) {
            VekIMoxVisuFilterAccess_var access(filters[f]);
            std::string values;
            // A filter without this interface ends the loop before its first turn. Types whose
            // read fails add nothing, and a filter that answers for none gets no line.
            for (int type = 0; access && type < 3; ++type) {
                bool value = true;
                if (SUCCEEDED(access->GetValue(view, type, value))) values += value ? " 1" : " 0";
            }
            if (!values.empty()) Line(name + " filter " + std::to_string(f) + " values" + values);
        }
    }

    // A view by its place in the layout ("2.3"), or "elsewhere".
    std::string ViewPlace(VekBaseUnknown* view) const {
        const VekListValVekBaseUnknown_var sheets = host_.Sheets();
        for (int s = 1; s <= sheets.Size(); ++s) {
            const VekListValVekBaseUnknown_var views = host_.Views(sheets[s].get());
            for (int v = 1; v <= views.Size(); ++v)
                if (VekIsEqual(views[v].get(), view)) return std::to_string(s) + "." + std::to_string(v);
        }
        return "elsewhere";
    }

    // Asks the node, records it, and answers what the tree says.
    bool Finish(Node& node, VekBaseUnknown* object) {
        // Ask also fills hasNode, which the line below needs. The recomputed state is returned,
        // not the graph's answer, so a wrong answer at one node does not spread into what is
        // expected of its parents. It goes into the node list only, not into the text.
        node.graph = Ask(object, node.hasNode);
        node.feature = OwnFlag(object);
        Line(node.name + " feature " + Word(node.feature) + " node " + (node.hasNode ? Word(node.graph) : "none"));
        state_.nodes.push_back(node);
        return node.recomputed;
    }

    void Line(const std::string& text) { state_.text += text + "\n"; }

    // What a copy of properties writes on a view beside its make-up's place: frame, lock and graphic values.
    static std::string Display(VekBaseUnknown* view) {
        bool frame = false;
        bool locked = false;
        VekIDibViewMakeUp_var makeUp(view);
        VekIDrwLock_var lock(view);
        // A "?" stands for a missing interface or a failed call, so neither is mistaken for
        // "hidden" or "off".
        std::string text =
            std::string("frame ") +
            (makeUp && SUCCEEDED(makeUp->GetFrameVisibility(frame)) ? (frame ? "shown" : "hidden") : "?") + " lock " +
            (lock && SUCCEEDED(lock->GetLock(locked, VekUnicodeString())) ? (locked ? "on" : "off") : "?");
        VekIVisProperties_var properties(view);
        for (const int type : {7, 8, 9}) {
            VekVisPropertiesValues v;
            // The first type that cannot be read ends the text; those already read stay in it.
            if (!properties || FAILED(properties->GetProperties(v, type, 0, 0, 0))) return text + " graphic ?";
            // The shown and pickable values are written without a separator: 1 and 0 for type 7
            // start as "7:10,".
            text += " " + std::to_string(type) + ":" + std::to_string(v.shown) + std::to_string(v.pickable) + "," +
                    std::to_string(v.red) + "," + std::to_string(v.green) + "," + std::to_string(v.blue) + "," +
                    std::to_string(v.opacity) + "," + std::to_string(v.lineType) + "," + std::to_string(v.thickness);
        }
        return text;
    }

    const Host& host_;
    State state_;
};

}  // namespace

// Compares positions, not pointers. Supports and arcs carry the sheet and view numbers of their
// view, so arc 2.1.3 is under view 2.1 and sheet 2 but not under sheet 1. A node is under itself,
// and a support or arc has nothing else under it.
bool Node::Under(const Node& above) const {
    switch (above.kind) {
        case Kind::Layout: return true;
        case Kind::Sheet: return sheet == above.sheet;
        case Kind::View: return sheet == above.sheet && view == above.view;
        default: return name == above.name;
    }
}

// The pointer leads into this state's own list: it is valid only while the state lives and its
// nodes are not changed. Null when no node has that name.
const Node* State::Find(const std::string& name) const {
    for (const Node& node : nodes)
        if (node.name == name) return &node;
    return nullptr;
}

State Observe(const Host& host) { return Observer(host).Run(); }

std::string Difference(const std::string& expected, const std::string& actual) {
    std::istringstream e(expected), a(actual);
    std::string le, la, out;
    int shown = 0;
    // Counts equal lines too, so the numbers are places in the text, while only differing lines
    // count towards the limit of six.
    for (int line = 1; shown < 6; ++line) {
        // Both reads are made before either result is tested, which keeps the two streams in step.
        // The flags, not the strings, tell where a text ends, so an empty line is not taken for a
        // missing one.
        const bool moreE = static_cast<bool>(std::getline(e, le));
        const bool moreA = static_cast<bool>(std::getline(a, la));
        if (!moreE && !moreA) break;
        if (moreE && moreA && le == la) continue;
        out += "      line " + std::to_string(line) + ": expected \"" + (moreE ? le : "<end>") + "\"\n";
        out += "      line " + std::to_string(line) + ": got      \"" + (moreA ? la : "<end>") + "\"\n";
        ++shown;
    }
    return out;
}

}  // namespace roundtrip
