// What the searches for a view's set need to know of a sheet's "ViewSetsList" without reading it: which features
// it lists, how many of its entries are not quiet view sets (a search logs something for them) and how many are
// not readable view sets (the layout-wide search logs something for them). Kept per sheet and brought up to date
// from the document's journal of links, so that every change counts, its undo and redo included; read again in
// full when the journal no longer holds every change since the last look.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "VekExport.h"
#include "VekFeature.h"
#include "VekSpecLinkJournal.h"
#include "VekWeakRef.h"

class VEK_TESTED_INTERNAL VekViewSetListFacts {
public:
    // The facts of the sheet as it stands; null when the sheet is deleted or has no list to follow.
    static VekViewSetListFacts* Of(const VekFeature* sheet);
    // The sheet's list of sets as it stands, or null when it holds no list of features.
    static const std::vector<VekBaseUnknown_var>* SetList(const VekFeature* sheet);
    // A live "ViewSetMox", whose views the library's own set extension reads from "ViewsInSet", all of them live
    // features: a search reads it without logging anything.
    static bool IsReadableViewSet(const VekFeature* feature);
    // A readable view set that holds at least one view: a search that does not find the view in it logs nothing.
    static bool IsQuietViewSet(const VekFeature* feature);
    // A readable view set whose attributes that link hold nothing but its "ViewsInSet": it is among a feature's
    // pointing features exactly when that list holds the feature, so the index answers without reading the list.
    static bool PointsOnlyThroughViews(const VekFeature* feature);

    // Entries that are not quiet, or not readable, view sets, counted as often as they are listed.
    int Loud() const { return loud_; }
    int Unreadable() const { return unreadable_; }
    bool Lists(const VekFeature* feature) const {
        const auto it = members_.find(feature);
        return it != members_.end() && it->second.count > 0;
    }

private:
    struct Member {
        int count = 0;       // times listed
        int loud = 0;        // what the member adds to loud_
        int unreadable = 0;  // and to unreadable_
    };

    bool Follow(const VekFeature* sheet);
    void Reread(const VekFeature* sheet, int slot);
    void Apply(const VekFeature* sheet);
    void Recount(const VekFeature* feature, Member& member);
    static void ForgetGone(std::unordered_map<const VekFeature*, VekViewSetListFacts>& all, const VekFeature* kept);

    VekBaseUnknown_WR sheet_;
    std::uint64_t journal_ = 0;
    std::uint64_t end_ = 0;
    int slot_ = -1;
    std::unordered_map<const VekFeature*, Member> members_;
    int loud_ = 0;
    int unreadable_ = 0;
    std::vector<VekSpecLinkChange> changes_;
};
