// Interfaces the library defines and only calls: an implementation outside the library answers every method the
// library names, in the order it names them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VekBaseObject.h"
#include "VekIDibBansenVisuPriv.h"
#include "VekIDibGridManager.h"

namespace {

// One log shared by the whole process, built on first use. A test that reads it has to clear it
// first, or entries from an earlier test would be counted too.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class TstGridManager : public VekImplements<VekBaseObject, VekIDibGridManager> {
public:
    HRESULT OwnerSupportSet(const VekIDibBansenOwnerPriv_var&) override { return Note("OwnerSupportSet"); }
    HRESULT OwnerRemoved(const VekIDibBansenOwnerPriv_var&) override { return Note("OwnerRemoved"); }
    HRESULT UpdateBansen(const VekIDibBansenOwnerPriv_var&) override { return Note("UpdateBansen"); }
    // The number is written into the entry, so the log also proves that the argument arrived: 2
    // gives "MoveBansen 2".
    HRESULT MoveBansen(const VekIDibBansenOwnerPriv_var&, int kind) override {
        return Note("MoveBansen " + std::to_string(kind));
    }
    HRESULT Refresh() override { return Note("Refresh"); }

private:
    // Records the call and supplies the S_OK that each method passes on.
    static HRESULT Note(const std::string& call) {
        Calls().push_back(call);
        return S_OK;
    }
};

class TstBansenVisu : public VekImplements<VekBaseObject, VekIDibBansenVisuPriv> {
public:
    // The three methods return 1, 2 and 3 so that the result alone tells which one was reached;
    // two methods swapped in the interface would show up at once.
    HRESULT SetDisplayEditor(const VekIDibBansenDisplayEditor_var&) override { return 1; }
    HRESULT VisuRequest1() override { return 2; }
    HRESULT VisuRequest2() override { return 3; }
};

TEST(OutsideInterfaces, TheGridManagerAnswersItsFiveMethods) {
    VekIDibGridManager_var manager = VekIDibGridManager_var::Adopt(new TstGridManager);
    Calls().clear();
    // A null owner is enough, since the grid manager above ignores that argument.
    const VekIDibBansenOwnerPriv_var none;
    EXPECT_EQ(manager->OwnerSupportSet(none), S_OK);
    EXPECT_EQ(manager->OwnerRemoved(none), S_OK);
    EXPECT_EQ(manager->UpdateBansen(none), S_OK);
    EXPECT_EQ(manager->MoveBansen(none, 2), S_OK);
    EXPECT_EQ(manager->Refresh(), S_OK);
    // Comparing the whole list checks order and number together: a missing, repeated or swapped
    // call fails.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"OwnerSupportSet", "OwnerRemoved", "UpdateBansen", "MoveBansen 2", "Refresh"}));
}

TEST(OutsideInterfaces, TheGridVisualizationAnswersTheRequestsTheLibraryForwards) {
    VekIDibBansenVisuPriv_var visu = VekIDibBansenVisuPriv_var::Adopt(new TstBansenVisu);
    // The null becomes an empty editor handle, which this implementation does not look at.
    EXPECT_EQ(visu->SetDisplayEditor(nullptr), 1);
    EXPECT_EQ(visu->VisuRequest1(), 2);
    EXPECT_EQ(visu->VisuRequest2(), 3);
}

}  // namespace
