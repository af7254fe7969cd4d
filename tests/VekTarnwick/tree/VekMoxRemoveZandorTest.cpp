// Taking a part's layout out of its document: the sheets last first through the container's clipboard protocol with
// the being-removed flag already set, the root, the container's content and the container, the 3D features that
// followed the layout isolated; what each failing step leaves behind; one undo that brings everything back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LifeCycleObject.h"
#include "VekClass.h"
#include "VekContainer.h"
#include "VekIDescendants.h"
#include "VekIMoxParentChildren.h"
#include "VekISheet.h"
#include "VekIZandorObjectFactory.h"
#include "VekIZandorRemove.h"
#include "VekLayoutClass.h"
#include "VekLayoutMoxToolbox.h"
#include "VekLayoutTiedFeatureExt.h"
#include "VekMoxDataPrivateToolbox.h"
#include "VekOsmSUHandler.h"
#include "VekRegistrationRun.h"
#include "VekSharedNames.h"
#include "VekSheetMoxCreationToolbox.h"
#include "VekTriContRelativesExt.h"
#include "VekWeakRef.h"

// A sheet's witness of its own deletion: which sheet went, and whether its layout said it was being removed then.
inline constexpr VekIID IID_TstIRemovalWitness = VekIID::Parse("{1C027834-2E73-46C4-8E24-A7BC8A618BA8}");
class TstIRemovalWitness : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(TstIRemovalWitness)
};
VEK_DECLARE_HANDLE(TstIRemovalWitness);
VEK_DEFINE_INTERFACE(TstIRemovalWitness, "VekTest")

#include "VekTestLayout.h"

namespace {

std::vector<std::pair<std::string, int>>& Witnessed() {
    static std::vector<std::pair<std::string, int>> seen;
    return seen;
}

class TstRemovalWitness : public VekImplements<VekExtension, TstIRemovalWitness> {
    VEK_DECLARE_CLASS(TstRemovalWitness)
public:
    void OnBound() override {
        VekISpecObject_var sheet(GetOwner());
        name_ = sheet ? sheet->GetDisplayName().ConvertToChar() : "";
        if (sheet) layout_ = VekBaseUnknown_WR(sheet->GetFather().get());
    }
    HRESULT ChangeComponentState(int from, int to, VekBaseUnknown*) override {
        if (from == 0 && to == 1) {
            VekIZandorRemove_var layout(layout_.Get());
            Witnessed().emplace_back(name_, layout ? layout->IsBeingRemoved() : -1);
        }
        return S_OK;
    }

private:
    std::string name_;
    VekBaseUnknown_WR layout_;
};
VEK_DEFINE_CLASS_ON(TstRemovalWitness, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "VekTest",
                    VekTypeName::SheetMox)

const VekRegistrationRun witnessRows({VEK_ROW_DIRECT(TstRemovalWitness, TstIRemovalWitness)});

// A layout of three sheets, a view on the first with a subset, a plane and an axis of the part made on that subset,
// and a clean dirty flag, log and recorders.
class LayoutOfThreeSheets : public VekTestLayout {
public:
    LayoutOfThreeSheets() {
        for (int i = 0; i < 2; ++i) {
            VekBaseUnknown_var sheet;
            EXPECT_EQ(VekSheetMoxCreationToolbox::CreateSheetMox(Layout().get(), "A3", IID_VekISheet,
                                                                 VekOut<VekBaseUnknown>(sheet)),
                      S_OK);
        }
        VekISpecObject_var view = PlaceView(2, 30.0, 20.0);
        VekISpecObject_var subset = view ? Make(DfSubsetMox, VekCatalogName::Pellwise, view.get()) : nullptr;
        EXPECT_TRUE(subset);
        if (!subset) return;
        EXPECT_EQ(VekIDescendants_var(view)->Append(subset.get()), S_OK);
        VekIZandorObjectFactory_var factory(PartContainer());
        EXPECT_EQ(factory->CreatePlane(subset.get(), VekOut<VekBaseUnknown>(plane_)), S_OK);
        EXPECT_EQ(factory->CreateAxis(subset.get(), VekOut<VekBaseUnknown>(axis_)), S_OK);
        for (const VekBaseUnknown_var& sheet : Layout()->GetSheetList()) EXPECT_TRUE(TstIRemovalWitness_var(sheet));
        for (const VekBaseUnknown_var& sheet : Layout()->GetSheetList())
            sheetNames_.push_back(VekISpecObject_var(sheet)->GetDisplayName().ConvertToChar());
        EXPECT_EQ(sheetNames_.size(), 3u);
        Witnessed().clear();
        Doc()->SetDirty(0);
        ClearRecords();
    }

    // The 3D features of the part that still follow the layout.
    int Tied() const {
        VekListValVekISpecObject_var tied;
        EXPECT_EQ(VekIDescendants_var(PartFeature())->GetAllChildren("VekIMoxParentChildren", tied), S_OK);
        return tied.Size();
    }
    bool HasLayout() const {
        VekBaseUnknown_var found;
        return VekLayoutMoxToolbox::GetLayoutMox(PartFeature(), IID_VekIDrawing, VekOut<VekBaseUnknown>(found)) == S_OK;
    }
    int CountIn(const char* interfaceName) const {
        VekListValVekBaseUnknown_var members;
        return LayoutContainer() && SUCCEEDED(LayoutContainer()->ListMembers(interfaceName, members)) ? members.Size()
                                                                                                      : -1;
    }

    VekBaseUnknown_var plane_;
    VekBaseUnknown_var axis_;
    std::vector<std::string> sheetNames_;
};

class RemoveZandorTest : public ::testing::Test, public LayoutOfThreeSheets {};

TEST_F(RemoveZandorTest, TheWholeLayoutGoesSheetsLastFirstAndItsTiedFeaturesAreIsolated) {
    VekBaseUnknown_var root(Layout());
    EXPECT_EQ(VekMoxDataPrivateToolbox::RemoveZandor(root, 1), S_OK);
    // Third, second, first; the flag was set before the first went.
    ASSERT_NE(sheetNames_[0], sheetNames_[2]);
    const std::vector<std::pair<std::string, int>> expected = {
        {sheetNames_[2], 1}, {sheetNames_[1], 1}, {sheetNames_[0], 1}};
    EXPECT_EQ(Witnessed(), expected);
    EXPECT_TRUE(root->IsNull());
    EXPECT_EQ(LayoutContainer(), nullptr);
    EXPECT_TRUE(Doc()->IsDirty());
    EXPECT_FALSE(HasLayout());
    EXPECT_EQ(Tied(), 0);
    EXPECT_FALSE(plane_->IsNull());
    EXPECT_FALSE(axis_->IsNull());
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(RemoveZandorTest, WithoutAskingForTheContainerItStaysEmptyOfSubContainersAndStandard) {
    VekIContainer_var container(LayoutContainer());
    EXPECT_EQ(VekMoxDataPrivateToolbox::RemoveZandor(VekBaseUnknown_var(Layout()), 0), S_OK);
    EXPECT_EQ(LayoutContainer(), container.get());
    EXPECT_EQ(CountIn("VekIContainer"), 0);
    EXPECT_EQ(CountIn("VekIDftStandard"), 0);
    EXPECT_EQ(MemberTypes(), std::vector<std::string>{});
    EXPECT_FALSE(HasLayout());
    EXPECT_EQ(Tied(), 0);
    EXPECT_EQ(LogSize(), 0u);
}

// What each failing step reports and what it leaves: the order is fixed and nothing is undone, as the export add-in
// relies on.
TEST_F(RemoveZandorTest, FailuresReportAndLeaveWhatWentGone) {
    enum class Setup { NoSheets, TwoSubContainers, TwoStandards, FailingTrilogy, RefusingFeature };
    struct Case {
        const char* what;
        Setup setup;
        HRESULT answer;
        std::vector<std::pair<std::string, std::string>> logged;  // check kind, message
        bool containerLeft;
        int tiedLeft;
    } cases[] = {
        {"no sheets", Setup::NoSheets, S_OK, {{"", "Moxsheets not found under zandor"}}, false, 0},
        {"two sub-containers", Setup::TwoSubContainers, S_OK, {{"", "not enough sub-containers."}}, false, 0},
        {"two standards",
         Setup::TwoStandards,
         E_UNEXPECTED,
         {{"ON INT VALUE (VAL=2)", ""}, {"BOOL IS FALSE", ""}},
         true,
         2},
        {"failing trilogy",
         Setup::FailingTrilogy,
         S_OK,
         {{"", "The trilogy association could not be removed"},
          {"", "Impossible to remove the container trilogy association."}},
         false,
         0},
        {"a feature refuses",
         Setup::RefusingFeature,
         S_OK,
         {{"", "The feature refused to be isolated"}, {"BOOL IS FALSE", ""}},
         false,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayoutOfThreeSheets layout;
        VekIContainer_var container(layout.LayoutContainer());
        switch (c.setup) {
            case Setup::NoSheets:
                for (const VekBaseUnknown_var& sheet : layout.Layout()->GetSheetList())
                    LifeCycleObject_var(sheet)->remove(0);
                break;
            case Setup::TwoSubContainers: {
                VekListValVekBaseUnknown_var subs;
                ASSERT_EQ(container->ListMembers("VekIContainer", subs), S_OK);
                LifeCycleObject_var(subs[1])->remove(0);
                break;
            }
            case Setup::TwoStandards: ASSERT_TRUE(Make("DftStandard", "VekDrafting.feat", container.get())); break;
            case Setup::FailingTrilogy:
                ASSERT_EQ(VekTriContRelativesExt::SetFailing(container.get(), true), S_OK);
                break;
            case Setup::RefusingFeature:
                ASSERT_EQ(VekLayoutTiedFeatureExt::SetRefusing(layout.axis_.get(), true), S_OK);
                break;
        }
        ClearRecords();
        VekBaseUnknown_var root(layout.Layout());
        EXPECT_EQ(VekMoxDataPrivateToolbox::RemoveZandor(root, 1), c.answer);
        for (const auto& [check, message] : c.logged) EXPECT_EQ(LogCount(check, message), 1) << message;
        EXPECT_EQ(LogSize(), c.logged.size());
        // The root goes in every case; the container stays when its purge failed.
        EXPECT_TRUE(root->IsNull());
        EXPECT_EQ(layout.LayoutContainer() != nullptr, c.containerLeft);
        EXPECT_EQ(layout.Tied(), c.tiedLeft);
        EXPECT_FALSE(layout.HasLayout());
    }
}

// Refused before anything goes: a null root, an object that is no layout, a part without 3D reference.
TEST_F(RemoveZandorTest, ARootThatCannotBeRemovedRemovesNothing) {
    const std::string tree = Dump();
    EXPECT_EQ(VekMoxDataPrivateToolbox::RemoveZandor(nullptr, 1), E_UNEXPECTED);
    EXPECT_EQ(VekMoxDataPrivateToolbox::RemoveZandor(VekBaseUnknown_var(FirstSheet()), 1), E_UNEXPECTED);
    EXPECT_EQ(VekMoxDataPrivateToolbox::PurgeZandor(VekBaseUnknown_var(FirstSheet())), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 3);
    // The part feature is the layout's 3D reference.
    LifeCycleObject_var(PartFeature())->remove(0);
    ClearLog();
    EXPECT_EQ(VekMoxDataPrivateToolbox::RemoveZandor(VekBaseUnknown_var(Layout()), 1), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
    EXPECT_EQ(Dump(), tree);
    EXPECT_TRUE(HasLayout());
    EXPECT_EQ(CountIn("VekIDftStandard"), 1);
    EXPECT_TRUE(Witnessed().empty());
}

// Removing a layout by mistake loses nothing: one undo brings back the root, its sheets and views, and the container
// with its content when it went too; the tied features follow the layout again.
TEST_F(RemoveZandorTest, OneUndoBringsTheLayoutBack) {
    const std::string tree = Dump();
    const std::vector<std::string> members = MemberTypes();
    for (int removeContainer : {0, 1}) {
        SCOPED_TRACE(removeContainer);
        ASSERT_EQ(Open("remove the layout"), S_OK);
        EXPECT_EQ(VekMoxDataPrivateToolbox::RemoveZandor(VekBaseUnknown_var(Layout()), removeContainer), S_OK);
        ASSERT_EQ(Commit(), S_OK);
        EXPECT_FALSE(HasLayout());
        EXPECT_EQ(LayoutContainer() != nullptr, removeContainer == 0);
        ASSERT_EQ(Undo(), S_OK);
        EXPECT_TRUE(HasLayout());
        EXPECT_EQ(Dump(), tree);
        EXPECT_EQ(MemberTypes(), members);
        EXPECT_EQ(CountIn("VekIContainer"), 3);
        EXPECT_EQ(CountIn("VekIDftStandard"), 1);
        EXPECT_TRUE(VekTriContRelativesExt::IsBound(LayoutContainer()));
        EXPECT_EQ(Tied(), 2);
        ASSERT_EQ(Redo(), S_OK);
        EXPECT_FALSE(HasLayout());
        EXPECT_EQ(Tied(), 0);
        ASSERT_EQ(Undo(), S_OK);
        EXPECT_EQ(Dump(), tree);
    }
    EXPECT_EQ(LogSize(), 0u);
}

}  // namespace
