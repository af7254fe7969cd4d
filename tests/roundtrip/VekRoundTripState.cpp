#include "VekRoundTripState.h"

#include <cstdio>
#include <map>
#include <sstream>

#include "VekI2DImportedGeometrySet.h"
#include "VekIDescendants.h"
#include "VekIDrwUpdateObservable.h"
#include "VekIMechanicalProperties.h"
#include "VekIMfPlane.h"
#include "VekIUseEdgeOwner.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"

namespace roundtrip {

namespace {

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

const char* Word(bool upToDate) { return upToDate ? "up" : "out"; }

// The node's answer (out of date when the object is no node).
bool Ask(VekBaseUnknown* object, bool& hasNode) {
    VekIDrwUpdateObservable_var node(object);
    hasNode = static_cast<bool>(node);
    return node ? node->IsUpToDate() : false;
}

bool OwnFlag(VekBaseUnknown* object) {
    VekISpecObject_var feature(object);
    return feature && feature->IsUpToDate(nullptr);
}

// A leaf follows its own feature: up to date when switched off, else the feature's own state.
bool Leaf(VekBaseUnknown* object) {
    if (VekIMechanicalProperties_var properties(object); properties && properties->IsInactive() != 0) return true;
    return OwnFlag(object);
}

class Observer {
public:
    explicit Observer(const Host& host) : host_(host) {}

    State Run() {
        VekIDrawing* layout = host_.Layout();
        state_.text = host_.Dump();
        for (int p = 1; p <= Host::PlaneCount; ++p) Plane(p);
        // What the layout's container holds, so that a feature left behind shows even when no list names it.
        std::map<std::string, int> members;
        for (const std::string& type : host_.MemberTypes()) ++members[type];
        std::string held = "members";
        for (const auto& [type, count] : members) held += " " + type + " " + std::to_string(count);
        Line(held);
        Node root{Node::Kind::Layout, "layout"};
        const VekListValVekBaseUnknown_var sheets = host_.Sheets();
        for (int s = 1; s <= sheets.Size(); ++s) root.recomputed = Sheet(s, sheets[s].get()) && root.recomputed;
        Finish(root, layout);
        return std::move(state_);
    }

private:
    void Plane(int position) {
        VekISpecObject* plane = host_.Plane(position);
        VekMathPlane geometry;
        VekIMfPlane_var access(plane);
        double x = 0.0, y = 0.0, z = 0.0;
        if (access && SUCCEEDED(access->GetPlane(geometry))) geometry.GetOrigin().GetCoord(x, y, z);
        Line("plane " + std::to_string(position) + " \"" + host_.PlaneName(plane) + "\" z " + Number(z) + " feature " +
             Word(OwnFlag(plane)));
    }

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
                for (int v = 1; v <= views.Size() && at == 0; ++v)
                    if (VekIsEqual(views[v].get(), member.get())) at = v;
                held += " " + std::to_string(at);
            }
            Line(node.name + " set " + std::to_string(k) + " views" + (held.empty() ? " none" : held));
        }
        for (int v = 1; v <= views.Size(); ++v) node.recomputed = View(s, v, views[v].get()) && node.recomputed;
        return Finish(node, sheet);
    }

    bool View(int s, int v, VekBaseUnknown* view) {
        const std::string at = std::to_string(s) + "." + std::to_string(v);
        Node node{Node::Kind::View, "view " + at, s, v};
        const int type = Host::ViewType(view);
        VekISpecObject_var support = host_.Support(view);
        VekBaseUnknown_var plane = support ? VekSpecAttrByName::GetLink(support.get(), "Support") : nullptr;
        Line(node.name + " type " + std::to_string(type) + " support on " +
             (plane ? "\"" + host_.PlaneName(plane.get()) + "\"" : std::string("nothing")));

        // What the view's node depends on: its use-edges and their imported arcs, its axis manager, its sketch's
        // support unless its type keeps it free of one, and every imported arc or set of its sketch.
        VekIUseEdgeOwner_var owner(view);
        if (owner) {
            VekListValVekBaseUnknown_var useEdges;
            (void)owner->ListAggregated(useEdges);
            for (const VekBaseUnknown_var& useEdge : useEdges) node.recomputed = Leaf(useEdge.get()) && node.recomputed;
        }
        if (VekBaseUnknown_var axisManager = VekSpecAttrByName::GetFeature(view, VekAttrName::AxisManager))
            node.recomputed = Leaf(axisManager.get()) && node.recomputed;
        if (Host::FollowsSketchSupport(type)) {
            if (support) {
                Node leaf{Node::Kind::Support, "support " + at, s, v};
                leaf.recomputed = Leaf(support.get());
                node.recomputed = Finish(leaf, support.get()) && node.recomputed;
            }
        }

        VekIDescendants_var children(view);
        VekListValVekISpecObject_var all;
        if (children) (void)children->GetAllChildren("", all);
        VekListValVekISpecObject_var arcs;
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

    // Asks the node, records it, and answers what the tree says.
    bool Finish(Node& node, VekBaseUnknown* object) {
        node.graph = Ask(object, node.hasNode);
        node.feature = OwnFlag(object);
        Line(node.name + " feature " + Word(node.feature) + " node " + (node.hasNode ? Word(node.graph) : "none"));
        state_.nodes.push_back(node);
        return node.recomputed;
    }

    void Line(const std::string& text) { state_.text += text + "\n"; }

    const Host& host_;
    State state_;
};

}  // namespace

bool Node::Under(const Node& above) const {
    switch (above.kind) {
        case Kind::Layout: return true;
        case Kind::Sheet: return sheet == above.sheet;
        case Kind::View: return sheet == above.sheet && view == above.view;
        default: return name == above.name;
    }
}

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
    for (int line = 1; shown < 6; ++line) {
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
