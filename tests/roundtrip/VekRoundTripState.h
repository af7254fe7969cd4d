// What a round trip observes of the part and its layout after each step: the text that undo and redo must give
// back (the tree dump, the planes, the features' own up-to-date flags, each sheet's view sets and their views, the
// imported arcs and the statuses the drawing-update graph answers), and for every node of the graph its answer
// beside a recomputation from scratch that walks the tree's dependencies without asking any other node.
#pragma once
#include <string>
#include <vector>

#include "VekRoundTripHost.h"

namespace roundtrip {

struct Node {
    enum class Kind { Layout, Sheet, View, Support, Arc };
    Kind kind;
    std::string name;  // "layout", "sheet 2", "view 2.3", "support 2.3", "arc 2.3.1"
    int sheet = 0, view = 0;
    bool hasNode = true;     // the object answers the graph's interface
    bool graph = true;       // what the node answers
    bool recomputed = true;  // what the tree says it should answer
    bool feature = true;     // the feature's own up-to-date flag
    // Under node `above` (itself included).
    bool Under(const Node& above) const;
};

struct State {
    std::string text;
    std::vector<Node> nodes;
    const Node* Find(const std::string& name) const;
};

// Asks every node of the graph, as a host drawing the tree does.
State Observe(const Host& host);

// The first lines where two texts differ, for a failure report.
std::string Difference(const std::string& expected, const std::string& actual);

}  // namespace roundtrip
