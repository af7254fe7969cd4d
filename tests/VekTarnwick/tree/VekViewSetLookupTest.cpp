// The set of a view, as the sheet's view-set manager finds it, against a plain search of every set in list order:
// the same answer, the same set and the same failed checks in the same order, over random edits of the sets and
// of the sheet's set list (made through the library and through the attributes), each undone and redone.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekI3DPlaneDefinition.h"
#include "VekMoxModelToolbox.h"
#include "VekSectionDouble.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"
#include "VekViewSetTestSupport.h"

namespace viewset_test {
namespace {

using Check = std::pair<std::string, std::string>;

struct Answer {
    HRESULT rc = E_FAIL;
    VekBaseUnknown* set = nullptr;
    std::vector<Check> checks;
    bool operator==(const Answer&) const = default;
};

std::string Text(const Answer& a) {
    std::string out = "rc " + std::to_string(static_cast<long>(a.rc)) + (a.set ? " a set" : " no set");
    for (const Check& c : a.checks) out += " [" + c.first + "|" + c.second + "]";
    return out;
}

class ViewSetLookup : public ViewSetFixture {
protected:
    // A second sheet of the layout, after the first, with a set of one view.
    void SetUp() override {
        ViewSetFixture::SetUp();
        other_ = MakeSheet();
        ASSERT_TRUE(other_);
        otherSet_ = NewSet(other_.get());
        ASSERT_TRUE(otherSet_);
        otherView_ = Primary(otherSet_.get());
        ASSERT_TRUE(otherView_);
        ClearLog();
    }
    void TearDown() override {
        otherView_ = nullptr;
        otherSet_ = nullptr;
        other_ = nullptr;
        ViewSetFixture::TearDown();
    }

    // What a search of every set, first to last, answers and logs for the view (sets listed in the sheet, their
    // views read as the sets give them).
    Answer Scan(VekBaseUnknown* view) {
        Answer a;
        VekISpecObject_var father = VekISpecObject_var(view)->GetFather();
        if (!father || !VekIsEqual(father.get(), sheet_.get())) {
            a.checks.emplace_back("", "Precondition failed.");
            return a;
        }
        VekListValVekISpecObject_var sets;
        if (FAILED(manager_->GetViewSets(sets))) return a;
        for (const VekISpecObject_var& entry : sets) {
            VekIViewSet_var set(entry);
            if (!set) {
                a.checks.emplace_back("", "Unable to retrieve itf VekIViewset.");
                continue;
            }
            VekListValVekISpecObject_var views;
            if (FAILED(set->GetViewsInSet(views))) {
                a.checks.emplace_back("", "Unable to retrieve the views in the set.");
                continue;
            }
            if (views.IsEmpty()) {
                if (!VekI3DPlaneDefinition_var(entry)) a.checks.emplace_back("", "Corrupted model: empty set.");
                continue;
            }
            for (const VekISpecObject_var& listed : views) {
                if (listed && listed->GetImpl() == view->GetImpl()) {
                    a.rc = S_OK;
                    a.set = set->GetImpl();
                    return a;
                }
            }
        }
        return a;
    }

    // What a search of every set of every sheet of the layout, in order, answers and logs for the object.
    Answer ScanLayout(VekBaseUnknown* object) {
        Answer a;
        for (const VekBaseUnknown_var& sheet : Layout()->GetSheetList()) {
            VekIViewSetManager_var manager(sheet);
            VekListValVekISpecObject_var sets;
            if (!manager || FAILED(manager->GetViewSets(sets))) {
                a.checks.emplace_back("", "Internal error");
                continue;
            }
            for (const VekISpecObject_var& entry : sets) {
                VekIViewSet_var set(entry);
                VekListValVekISpecObject_var views;
                if (!set || FAILED(set->GetViewsInSet(views))) {
                    a.checks.emplace_back("", "Internal error");
                    continue;
                }
                for (const VekISpecObject_var& listed : views) {
                    if (listed && listed->GetImpl() == object->GetImpl()) {
                        a.set = set->GetImpl();
                        return a;
                    }
                }
            }
        }
        return a;
    }
    Answer FindInLayout(VekBaseUnknown* object) {
        ClearLog();
        Answer a;
        a.set = VekMoxModelToolbox::FindViewSetOfView(object);
        for (const VekLogRecord& r : VekAssertionLog::Instance().Records()) a.checks.emplace_back(r.check, r.message);
        return a;
    }

    // What the manager answers and logs.
    Answer Find(VekBaseUnknown* view) {
        ClearLog();
        Answer a;
        VekIViewSet_var found;
        a.rc = manager_->GetViewSetOfView(view, VekIViewSet::ClassId(), VekOut(found));
        a.set = found ? found->GetImpl() : nullptr;
        for (const VekLogRecord& r : VekAssertionLog::Instance().Records()) a.checks.emplace_back(r.check, r.message);
        return a;
    }

    VekISheet_var other_;
    VekIViewSet_var otherSet_;
    VekIView_var otherView_;

    // Every view of the sheet and every view a set lists, each asked for.
    void ExpectSameAnswers(const std::string& when) {
        std::vector<VekBaseUnknown_var> views;
        for (const VekBaseUnknown_var& v : sheet_->GetViewList()) views.push_back(v);
        for (const VekISpecObject_var& set : Sets())
            for (const VekBaseUnknown_var& v : VekSpecAttrByName::GetList(set.get(), VekAttrName::ViewsInSet))
                views.push_back(v);
        for (const VekBaseUnknown_var& view : views) {
            const Answer expected = Scan(view.get());
            const Answer found = Find(view.get());
            ASSERT_EQ(Text(found), Text(expected)) << when;
            ASSERT_EQ(found, expected) << when;
            const Answer inLayout = FindInLayout(view.get());
            ASSERT_EQ(Text(inLayout), Text(ScanLayout(view.get()))) << when << " (the whole layout)";
        }
        // The views of the other sheet, which the first sheet's sets may list too.
        for (const VekBaseUnknown_var& view : other_->GetViewList()) {
            const Answer inLayout = FindInLayout(view.get());
            ASSERT_EQ(Text(inLayout), Text(ScanLayout(view.get()))) << when << " (the whole layout)";
        }
    }

    VekListValVekISpecObject_var Sets() {
        VekListValVekISpecObject_var sets;
        (void)manager_->GetViewSets(sets);
        return sets;
    }
    VekListValVekBaseUnknown_var RegularViews() {
        VekListValVekBaseUnknown_var out;
        for (const VekBaseUnknown_var& v : sheet_->GetViewList()) {
            VekIView_var view(v);
            if (view && view->GetViewType() != 0 && view->GetViewType() != 13) out.Append(v);
        }
        return out;
    }

    // One random edit; its name, or empty when the state offered nothing to do.
    std::string Edit(std::mt19937& random) {
        auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        const VekListValVekISpecObject_var sets = Sets();
        const VekListValVekBaseUnknown_var views = RegularViews();
        auto anySet = [&] { return sets[below(sets.Size()) + 1]; };
        auto anyView = [&] { return views[below(views.Size()) + 1]; };
        switch (below(22)) {
            case 0:
            case 1: return NewSet() ? "new set" : "";
            case 2:
            case 3:
            case 4:
            case 5: {
                if (sets.IsEmpty()) return "";
                VekIViewSet_var set(anySet());
                VekIView_var view;
                return set && set->AddPrimaryView(IID_VekIView, VekOut(view)) == S_OK ? "primary view" : "";
            }
            case 6:
            case 7:
            case 8: {
                if (sets.IsEmpty()) return "";
                VekIViewSet_var set(anySet());
                VekListValVekISpecObject_var held;
                if (!set || FAILED(set->GetViewsInSet(held)) || held.IsEmpty()) return "";
                VekIView_var reference(held[1]), view;
                return reference && set->AddRelatedView(reference.get(), below(4), IID_VekIView, VekOut(view)) == S_OK
                           ? "related view"
                           : "";
            }
            case 9:
            case 10: {
                // A view listed by a second set too: the first set in list order answers.
                if (sets.IsEmpty() || views.IsEmpty()) return "";
                if (below(3) == 0) {
                    // Across the sheets: a view of this sheet in the other's set, or the other's view in this one's.
                    const bool there = below(2) == 0;
                    const VekBaseUnknown_var set = there ? VekBaseUnknown_var(otherSet_) : VekBaseUnknown_var(anySet());
                    const VekBaseUnknown_var view = there ? anyView() : VekBaseUnknown_var(otherView_);
                    return SUCCEEDED(VekSpecAttrByName::Append(set.get(), VekAttrName::ViewsInSet, view.get()))
                               ? "view listed on the other sheet"
                               : "";
                }
                return SUCCEEDED(VekSpecAttrByName::Append(anySet().get(), VekAttrName::ViewsInSet, anyView().get()))
                           ? "view listed twice"
                           : "";
            }
            case 11:
            case 12: {
                if (sets.IsEmpty() || views.IsEmpty()) return "";
                return VekSpecAttrByName::Remove(anySet().get(), VekAttrName::ViewsInSet, anyView().get()) == S_OK
                           ? "view taken out of a set"
                           : "";
            }
            case 13:
            case 14: {
                if (views.IsEmpty()) return "";
                return SUCCEEDED(VekSpecObjServices::Delete(anyView().get())) ? "view deleted" : "";
            }
            case 15: {
                if (sets.IsEmpty()) return "";
                if (below(2) == 0)
                    return SUCCEEDED(VekDftModelToolbox::DeleteSpec(anySet().get())) ? "set deleted" : "";
                // Off the list, not deleted: the set stays, with its views, outside the sheet's list.
                return VekSpecAttrByName::Remove(sheet_.get(), VekAttrName::ViewSetsList, anySet().get()) == S_OK
                           ? "set taken off the list"
                           : "";
            }
            case 16: {
                // The set list turned around, in one write.
                if (sets.Size() < 2) return "";
                VekListValVekBaseUnknown_var reversed;
                for (int i = sets.Size(); i >= 1; --i) reversed.Append(VekBaseUnknown_var(sets[i]->GetImpl()));
                return SUCCEEDED(VekSpecAttrByName::SetList(sheet_.get(), VekAttrName::ViewSetsList, reversed))
                           ? "sets reversed"
                           : "";
            }
            case 17: {
                // A section listed as a set: passed over silently when it stands alone, else logged as empty.
                VekISpecObject_var section = section_double::MakeSection(sheet_.get(), "");
                if (!section) return "";
                section_double::AnswerPlaneDefinition(section.get(), below(2) == 0);
                return "section";
            }
            case 18: {
                // Every entry but the view sets that hold views goes: the sheet is back to sets alone.
                bool any = false;
                for (const VekISpecObject_var& entry : sets) {
                    if (entry->GetType() == VekTypeName::ViewSetMox &&
                        VekSpecAttrByName::GetList(entry.get(), VekAttrName::ViewsInSet).Size() > 0)
                        continue;
                    any = SUCCEEDED(VekDftModelToolbox::DeleteSpec(entry.get())) || any;
                }
                return any ? "odd entries deleted" : "";
            }
            case 19: {
                // A set's views turned around in one write, its last view listed twice.
                if (sets.IsEmpty()) return "";
                const VekISpecObject_var set = anySet();
                const VekListValVekBaseUnknown_var held =
                    VekSpecAttrByName::GetList(set.get(), VekAttrName::ViewsInSet);
                if (held.IsEmpty()) return "";
                VekListValVekBaseUnknown_var turned;
                for (int i = held.Size(); i >= 1; --i) turned.Append(held[i]);
                turned.Append(held[held.Size()]);
                return SUCCEEDED(VekSpecAttrByName::SetList(set.get(), VekAttrName::ViewsInSet, turned))
                           ? "views of a set turned around"
                           : "";
            }
            case 20: {
                // A view listed in a second set, then deleted: it stays there, dead, before the views listed after.
                if (sets.Size() < 2 || views.IsEmpty()) return "";
                const VekBaseUnknown_var view = anyView();
                if (FAILED(VekSpecAttrByName::Append(anySet().get(), VekAttrName::ViewsInSet, view.get())) ||
                    FAILED(VekSpecAttrByName::Append(anySet().get(), VekAttrName::ViewsInSet, anyView().get())))
                    return "";
                return SUCCEEDED(VekSpecObjServices::Delete(view.get())) ? "listed view deleted" : "";
            }
            default: {
                // An entry that is no set at all.
                VekISpecObject_var other = MakeTestFeature(HoldingSheetType);
                return other && SUCCEEDED(
                                    VekSpecAttrByName::Append(sheet_.get(), VekAttrName::ViewSetsList, other.get()))
                           ? "foreign entry"
                           : "";
            }
        }
    }
};

TEST_F(ViewSetLookup, FindsWhatASearchOfEverySetFindsThroughEditsUndoAndRedo) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::mt19937 random(seed);
        std::vector<std::string> done;
        for (int step = 1; step <= 80; ++step) {
            const int roll = static_cast<int>(random() % 10u);
            std::string name;
            if (roll == 0 && UndoCount() > 0) {
                ASSERT_EQ(Undo(), S_OK);
                name = "undo";
            } else if (roll == 1 && RedoCount() > 0) {
                ASSERT_EQ(Redo(), S_OK);
                name = "redo";
            } else {
                ASSERT_EQ(Open("edit"), S_OK);
                name = Edit(random);
                ASSERT_EQ(Commit(), S_OK);
                if (name.empty()) continue;
            }
            done.push_back(name);
            std::string when = "seed " + std::to_string(seed) + " after:";
            for (const std::string& d : done) when += " " + d + ",";
            ExpectSameAnswers(when);
            if (HasFatalFailure()) return;
        }
        // Back to the start and forward again, checked at every step.
        while (UndoCount() > 0) {
            ASSERT_EQ(Undo(), S_OK);
            ExpectSameAnswers("seed " + std::to_string(seed) + " undoing all");
            if (HasFatalFailure()) return;
        }
        while (RedoCount() > 0) {
            ASSERT_EQ(Redo(), S_OK);
            ExpectSameAnswers("seed " + std::to_string(seed) + " redoing all");
            if (HasFatalFailure()) return;
        }
    }
}

TEST_F(ViewSetLookup, ASetTakenOffTheListNoLongerAnswersUntilUndone) {
    VekIViewSet_var first = NewSet(), second = NewSet();
    ASSERT_TRUE(first && second);
    VekIView_var kept = Primary(first.get()), left = Primary(second.get());
    ASSERT_TRUE(kept && left);
    EXPECT_EQ(Find(left.get()), (Answer{S_OK, second->GetImpl(), {}}));

    ASSERT_EQ(Open("off the list"), S_OK);
    ASSERT_EQ(VekSpecAttrByName::Remove(sheet_.get(), VekAttrName::ViewSetsList, second.get()), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_EQ(Find(left.get()), (Answer{E_FAIL, nullptr, {}})) << "the set still lists the view, off the sheet";
    EXPECT_EQ(Find(kept.get()), (Answer{S_OK, first->GetImpl(), {}}));

    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Find(left.get()), (Answer{S_OK, second->GetImpl(), {}}));
    ASSERT_EQ(Redo(), S_OK);
    EXPECT_EQ(Find(left.get()), (Answer{E_FAIL, nullptr, {}}));
    ExpectSameAnswers("after the redo");
}

TEST_F(ViewSetLookup, AViewTwoSetsListIsInTheFirstOfTheListEitherWayRound) {
    VekIViewSet_var first = NewSet(), second = NewSet();
    ASSERT_TRUE(first && second);
    VekIView_var view = Primary(first.get()), other = Primary(second.get());
    ASSERT_TRUE(view && other);
    ASSERT_EQ(VekSpecAttrByName::Append(second.get(), VekAttrName::ViewsInSet, view.get()), S_OK);
    EXPECT_EQ(Find(view.get()).set, first->GetImpl());
    EXPECT_EQ(FindInLayout(view.get()).set, first->GetImpl());

    VekListValVekBaseUnknown_var reversed;
    reversed.Append(VekBaseUnknown_var(second->GetImpl()));
    reversed.Append(VekBaseUnknown_var(first->GetImpl()));
    ASSERT_EQ(VekSpecAttrByName::SetList(sheet_.get(), VekAttrName::ViewSetsList, reversed), S_OK);
    EXPECT_EQ(Find(view.get()), (Answer{S_OK, second->GetImpl(), {}}));
    const Answer inLayout = FindInLayout(view.get());
    EXPECT_EQ(inLayout.set, second->GetImpl());
    EXPECT_TRUE(inLayout.checks.empty());
    ExpectSameAnswers("reversed");
}

// A set that points at the view through nothing but its views answers without reading them: each step's answer
// is the search's, also when undone and redone, with entries listed twice or dead before the view.
TEST_F(ViewSetLookup, ASetPointingAtTheViewAnswersThroughEveryEditOfItsViews) {
    VekIViewSet_var first = NewSet(), second = NewSet();
    ASSERT_TRUE(first && second);
    VekIView_var dead = Primary(first.get());
    ASSERT_TRUE(dead);
    VekIView_var view = Related(first.get(), dead.get(), 0), other = Primary(second.get());
    ASSERT_TRUE(view && other);
    VekBaseUnknown* const none = nullptr;
    struct Step {
        const char* what;
        std::function<HRESULT()> edit;
        VekBaseUnknown* set;  // the view's set after the step
    };
    const std::vector<Step> steps = {
        {"listed twice in its set",
         [&] { return VekSpecAttrByName::Append(first.get(), VekAttrName::ViewsInSet, view.get()); }, first->GetImpl()},
        {"one of the two taken out",
         [&] { return VekSpecAttrByName::Remove(first.get(), VekAttrName::ViewsInSet, view.get()); }, first->GetImpl()},
        {"the other taken out",
         [&] { return VekSpecAttrByName::Remove(first.get(), VekAttrName::ViewsInSet, view.get()); }, none},
        {"listed in the second set, after a view about to die",
         [&] {
             const HRESULT listed = VekSpecAttrByName::Append(second.get(), VekAttrName::ViewsInSet, dead.get());
             return SUCCEEDED(listed) ? VekSpecAttrByName::Append(second.get(), VekAttrName::ViewsInSet, view.get())
                                      : listed;
         },
         second->GetImpl()},
        {"the view before it deleted", [&] { return VekSpecObjServices::Delete(dead.get()); }, second->GetImpl()},
        {"the second set's views written again, the view first",
         [&] {
             VekListValVekBaseUnknown_var views;
             views.Append(VekBaseUnknown_var(view->GetImpl()));
             views.Append(VekBaseUnknown_var(other->GetImpl()));
             return VekSpecAttrByName::SetList(second.get(), VekAttrName::ViewsInSet, views);
         },
         second->GetImpl()},
        {"the second set deleted", [&] { return VekDftModelToolbox::DeleteSpec(second.get()); }, none},
    };
    std::vector<Answer> answers{Find(view.get())};
    ASSERT_EQ(answers.back(), (Answer{S_OK, first->GetImpl(), {}}));
    for (const Step& step : steps) {
        ASSERT_EQ(Open(step.what), S_OK);
        ASSERT_TRUE(SUCCEEDED(step.edit())) << step.what;
        ASSERT_EQ(Commit(), S_OK);
        answers.push_back(Find(view.get()));
        EXPECT_EQ(answers.back(), (Answer{step.set ? S_OK : E_FAIL, step.set, {}})) << step.what;
        EXPECT_EQ(Text(answers.back()), Text(Scan(view.get()))) << step.what;
        ExpectSameAnswers(step.what);
    }
    for (std::size_t i = steps.size(); i >= 1; --i) {
        ASSERT_EQ(Undo(), S_OK);
        EXPECT_EQ(Find(view.get()), answers[i - 1]) << "undoing " << steps[i - 1].what;
        ExpectSameAnswers(std::string("undoing ") + steps[i - 1].what);
    }
    for (std::size_t i = 1; i <= steps.size(); ++i) {
        ASSERT_EQ(Redo(), S_OK);
        EXPECT_EQ(Find(view.get()), answers[i]) << "redoing " << steps[i - 1].what;
        ExpectSameAnswers(std::string("redoing ") + steps[i - 1].what);
    }
}

// A set that holds a child besides its views points at it without listing it: the search of the layout finds no
// set for the child, while the set's views are still found in it.
TEST_F(ViewSetLookup, ASetPointingAtAChildDoesNotListIt) {
    VekIViewSet_var set = NewSet();
    ASSERT_TRUE(set);
    VekIView_var view = Primary(set.get());
    VekISpecObject_var child = MakeTestFeature(HoldingSheetType);
    ASSERT_TRUE(view && child);
    ASSERT_EQ(VekSpecAttrByName::Append(set.get(), "VekChildren", child.get()), S_OK);
    EXPECT_EQ(FindInLayout(child.get()), ScanLayout(child.get()));
    EXPECT_EQ(FindInLayout(child.get()).set, nullptr);
    EXPECT_EQ(Find(view.get()), (Answer{S_OK, set->GetImpl(), {}}));
    EXPECT_EQ(FindInLayout(view.get()).set, set->GetImpl());
    ExpectSameAnswers("a set with a child");
}

}  // namespace
}  // namespace viewset_test
