// An attribute's quality set on one feature, the list operation that adds a feature once, and the build that a
// feature's own VekIBuild gives the modeler's update.
#include <gtest/gtest.h>

#include "VekAssert.h"
#include "VekClass.h"
#include "VekContainer.h"
#include "VekDictionary.h"
#include "VekDocument.h"
#include "VekExtension.h"
#include "VekIBuild.h"
#include "VekISpecAttrAccess.h"
#include "VekOsmSUHandler.h"
#include "VekSpecAttrKey.h"
#include "VekSpecCatalog.h"
#include "VekSpecObjServices.h"
#include "VekSpecTransaction.h"

namespace {

// Exercises the quality of an attribute on single features, the add-once list operation and a
// feature's own build. Quality is judged mostly by effect: FollowsChangesOf updates the dependent,
// writes the source's integer and looks whether the dependent went out of date. Records gives the
// length of the open transaction, which shows what an edit puts into the history. The build
// extension is registered for the whole suite and keeps its run count and answer in statics, so
// SetUp resets them before each test.
const char* const QualityCatalog = R"(# links whose quality a test changes, and a feature that builds itself
type QltNode
  attr I integer
  attr Ref feature reference
  attr Refs list feature reference
  attr In feature reference input
type QltBuilt
  attr I integer
startup QltNode QltNode
startup QltBuilt QltBuilt
)";

// The build of "QltBuilt": counts its runs and answers what the test chose.
class QltBuild : public VekImplements<VekExtension, VekIBuild> {
    VEK_DECLARE_CLASS(QltBuild)
public:
    static inline int runs = 0;
    static inline HRESULT answer = S_OK;
    HRESULT Build() override {
        ++runs;
        return answer;
    }
};
// The type name ties this build to QltBuilt features; QltNode has none, which the last test uses
// for comparison.
VEK_DEFINE_CLASS(QltBuild, VekMetaClass::KindStatelessExtension, VekIBuild::MetaObject(), "QltBuilt", "VekTest")

VekISpecAttrKey* Key(const char* name) { return VekSpecAttrKey::Intern(name); }

class SpecQuality : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_NE(VekSpecCatalog::LoadText("VekQualityTest.feat", QualityCatalog), nullptr)
            << VekSpecCatalog::LastError();
        // Static, so the row object outlives this function and is there while the tests run.
        static VekFillDictionary row(QltBuild::MetaObject(), VekIBuild::MetaObject(), &VekCreateExtension<QltBuild>,
                                     nullptr, 1);
        ASSERT_EQ(row.Result(), S_OK);
    }
    void SetUp() override {
        doc_ = VekDocument::Create("Part");
        container_ = doc_->FindContainer("VekPrtCont");
        ASSERT_NE(container_, nullptr);
        QltBuild::runs = 0;
        QltBuild::answer = S_OK;
        VekAssertionLog::Instance().Clear();
    }
    void TearDown() override { doc_ = nullptr; }

    VekISpecObject_var Make(const char* startUp = "QltNode") {
        VekOsmSUHandler handler(startUp, "", "VekQualityTest.feat");
        VekISpecObject_var out;
        EXPECT_EQ(handler.Instanciate(out, static_cast<VekIContainer*>(container_), ""), S_OK);
        return out;
    }
    static VekISpecAttrAccess_var Access(const VekISpecObject_var& f) { return VekISpecAttrAccess_var(f.get()); }
    static VekSpecAttrQuality Quality(const VekISpecObject_var& f, const char* name) {
        // Starts at a value that is no quality, so a GetQuality that answered S_OK without setting
        // it could not pass for Neutral.
        VekSpecAttrQuality q = static_cast<VekSpecAttrQuality>(-1);
        EXPECT_EQ(Access(f)->GetQuality(Key(name), q), S_OK);
        return q;
    }
    // Whether writing source's integer takes dependent out of date.
    static bool FollowsChangesOf(const VekISpecObject_var& dependent, const VekISpecObject_var& source) {
        // Without this update an earlier change could have left the dependent out of date already,
        // and the answer would be true for the wrong reason. When the answer is true, the
        // dependent is left out of date for the caller.
        EXPECT_EQ(dependent->Update(), S_OK);
        EXPECT_TRUE(dependent->IsUpToDate());
        int value = 0;
        (void)Access(source)->GetInteger(Key("I"), value);
        // One more than the value read, so that repeated calls on one source are real changes and
        // not equal writes.
        EXPECT_EQ(Access(source)->SetInteger(Key("I"), value + 1), S_OK);
        return !dependent->IsUpToDate();
    }
    int Records() const {
        VekSpecTransaction* tx = VekSpecObjServices::GetCurrentTransaction(static_cast<VekIContainer*>(container_));
        // -1 tells no open transaction from an open one with 0 records.
        return tx ? tx->GetRecordCount() : -1;
    }

    VekVar<VekDocument> doc_;
    // Plain pointer found in doc_ by SetUp; not to be used once TearDown has let the document go.
    VekContainer* container_ = nullptr;
};

TEST_F(SpecQuality, AQualitySetOnOneFeatureMakesItsLinkAnInputOfThatFeatureOnly) {
    VekISpecObject_var source = Make();
    VekISpecObject_var dependent = Make();
    VekISpecObject_var other = Make();
    ASSERT_EQ(Access(dependent)->SetSpecObject(Key("Ref"), source.get()), S_OK);
    ASSERT_EQ(Access(other)->SetSpecObject(Key("Ref"), source.get()), S_OK);
    EXPECT_EQ(Quality(dependent, "Ref"), VekSpecAttrQuality::Neutral);
    EXPECT_FALSE(FollowsChangesOf(dependent, source));

    ASSERT_EQ(Access(dependent)->SetQuality(Key("Ref"), VekSpecAttrQuality::Input), S_OK);
    EXPECT_EQ(Quality(dependent, "Ref"), VekSpecAttrQuality::Input);
    EXPECT_EQ(Quality(other, "Ref"), VekSpecAttrQuality::Neutral);
    EXPECT_TRUE(FollowsChangesOf(dependent, source));
    // This call writes source again after updating other, and other does not bring the target of
    // its neutral link up to date. That is why source is out of date in the next check.
    EXPECT_FALSE(FollowsChangesOf(other, source));
    // The update of the dependent now brings its new input up to date first.
    EXPECT_FALSE(source->IsUpToDate());
    EXPECT_EQ(dependent->Update(), S_OK);
    EXPECT_TRUE(source->IsUpToDate());

    // A value written later keeps the feature's quality: the link stays an input.
    VekISpecObject_var second = Make();
    ASSERT_EQ(Access(dependent)->SetSpecObject(Key("Ref"), second.get()), S_OK);
    // The write replaced source by second, so the input link must move with it: second is followed
    // and source is not.
    EXPECT_TRUE(FollowsChangesOf(dependent, second));
    EXPECT_FALSE(FollowsChangesOf(dependent, source));

    // Back to neutral: no longer an input.
    ASSERT_EQ(Access(dependent)->SetQuality(Key("Ref"), VekSpecAttrQuality::Neutral), S_OK);
    EXPECT_FALSE(FollowsChangesOf(dependent, second));
    // A schema input can be made neutral on one feature.
    ASSERT_EQ(Access(dependent)->SetSpecObject(Key("In"), source.get()), S_OK);
    // Ref still holds second and is neutral now, so it is In alone that makes the dependent follow
    // source.
    EXPECT_TRUE(FollowsChangesOf(dependent, source));
    ASSERT_EQ(Access(dependent)->SetQuality(Key("In"), VekSpecAttrQuality::Neutral), S_OK);
    EXPECT_FALSE(FollowsChangesOf(dependent, source));
}

TEST_F(SpecQuality, AQualityChangeIsRecordedOnceAndUndoneWithItsEffect) {
    VekISpecObject_var source = Make();
    VekISpecObject_var dependent = Make();
    // Written before the transaction opens, so the undo below takes back the quality and leaves
    // the link in place.
    ASSERT_EQ(Access(dependent)->SetSpecObject(Key("Ref"), source.get()), S_OK);
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    ASSERT_EQ(Access(dependent)->SetQuality(Key("Ref"), VekSpecAttrQuality::Output), S_OK);
    EXPECT_EQ(Records(), 1);
    ASSERT_EQ(Access(dependent)->SetQuality(Key("Ref"), VekSpecAttrQuality::Input), S_OK);
    // The same quality again, and a second change of the slot in the same step, add nothing.
    ASSERT_EQ(Access(dependent)->SetQuality(Key("Ref"), VekSpecAttrQuality::Input), S_OK);
    // The one record leads back to the quality from before the step: Neutral to Output to Input is
    // undone straight to Neutral, not to Output.
    EXPECT_EQ(Records(), 1);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);

    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    EXPECT_EQ(Quality(dependent, "Ref"), VekSpecAttrQuality::Neutral);
    // The helper's write to source falls between undo and redo with no transaction open, and the
    // redo must still work after it.
    EXPECT_FALSE(FollowsChangesOf(dependent, source));
    ASSERT_EQ(VekSpecObjServices::Redo(doc_.get()), S_OK);
    EXPECT_EQ(Quality(dependent, "Ref"), VekSpecAttrQuality::Input);
    EXPECT_TRUE(FollowsChangesOf(dependent, source));

    // An unchanged quality with no transaction open records nothing either.
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    ASSERT_EQ(Access(dependent)->SetQuality(Key("Ref"), VekSpecAttrQuality::Input), S_OK);
    // 0 and not -1: the transaction is open, and the equal write left it empty.
    EXPECT_EQ(Records(), 0);
    ASSERT_EQ(VekSpecObjServices::AbortTransaction(doc_.get()), S_OK);
}

TEST_F(SpecQuality, QualityOfADeletedFeatureComesBackWithItsLinks) {
    VekISpecObject_var source = Make();
    VekISpecObject_var dependent = Make();
    ASSERT_EQ(Access(dependent)->SetSpecObject(Key("Ref"), source.get()), S_OK);
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    ASSERT_EQ(Access(dependent)->SetQuality(Key("Ref"), VekSpecAttrQuality::Input), S_OK);
    ASSERT_EQ(VekSpecObjServices::Delete(dependent.get()), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    EXPECT_EQ(Access(dependent)->SetQuality(Key("Ref"), VekSpecAttrQuality::Neutral), E_ACCESSDENIED);
    // Undo replays the deletion first, then the quality: the feature is back, neutral, and follows nothing.
    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    EXPECT_EQ(Quality(dependent, "Ref"), VekSpecAttrQuality::Neutral);
    EXPECT_FALSE(FollowsChangesOf(dependent, source));
    ASSERT_EQ(VekSpecObjServices::Redo(doc_.get()), S_OK);
    EXPECT_TRUE(dependent->IsNull());
    // The redo went through Input and deleted again, so a second undo has both to take back and
    // must end in the same neutral state as the first.
    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    EXPECT_FALSE(dependent->IsNull());
    EXPECT_FALSE(FollowsChangesOf(dependent, source));
}

TEST_F(SpecQuality, RefusedQualities) {
    VekISpecObject_var f = Make();
    struct Case {
        const char* what;
        VekISpecAttrKey* key;
        VekSpecAttrQuality quality;
        HRESULT expected;
    };
    // A missing key and a value outside the enumeration are invalid arguments, while an attribute
    // the type does not declare is denied access.
    const Case cases[] = {
        {"no key", nullptr, VekSpecAttrQuality::Input, E_INVALIDARG},
        {"undeclared attribute", Key("NotDeclaredHere"), VekSpecAttrQuality::Input, E_ACCESSDENIED},
        {"no such quality", Key("Ref"), static_cast<VekSpecAttrQuality>(3), E_INVALIDARG},
        {"negative quality", Key("Ref"), static_cast<VekSpecAttrQuality>(-1), E_INVALIDARG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Access(f)->SetQuality(c.key, c.quality), c.expected);
        // Read after each case, also those with another key, to show that a refusal left Ref as it
        // was.
        EXPECT_EQ(Quality(f, "Ref"), VekSpecAttrQuality::Neutral);
    }
}

TEST_F(SpecQuality, AddSpecObjectAppendsAFeatureTheListDoesNotHoldYet) {
    VekISpecObject_var owner = Make();
    VekISpecObject_var a = Make();
    VekISpecObject_var b = Make();
    auto listed = [&]() {
        VekListValVekISpecObject_var items;
        (void)Access(owner)->GetListOfSpecObjects(Key("Refs"), items);
        // Collects the objects behind the interfaces in list order, so the comparison below checks
        // the position of each addition too.
        std::vector<VekBaseUnknown*> impls;
        for (const auto& item : items) impls.push_back(item->GetImpl());
        return impls;
    };
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get()), S_OK);
    EXPECT_EQ(Access(owner)->AddSpecObject(Key("Refs"), a.get()), S_OK);
    EXPECT_EQ(Access(owner)->AddSpecObject(Key("Refs"), b.get()), S_OK);
    const int records = Records();
    const int stamp = owner->GetTimeStamp();
    // The feature is listed already: S_FALSE is a success code that says nothing was done, so
    // neither the record count nor the time stamp may move.
    EXPECT_EQ(Access(owner)->AddSpecObject(Key("Refs"), a.get()), S_FALSE);
    EXPECT_EQ(Records(), records);
    EXPECT_EQ(owner->GetTimeStamp(), stamp);
    EXPECT_EQ(listed(), (std::vector<VekBaseUnknown*>{a->GetImpl(), b->GetImpl()}));
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    EXPECT_TRUE(listed().empty());

    EXPECT_EQ(Access(owner)->AddSpecObject(Key("Ref"), a.get()), E_INVALIDARG);
    EXPECT_EQ(Access(owner)->AddSpecObject(Key("I"), a.get()), E_INVALIDARG);
    EXPECT_EQ(Access(owner)->AddSpecObject(Key("Refs"), nullptr), E_INVALIDARG);
    EXPECT_EQ(Access(owner)->AddSpecObject(Key("NotDeclaredHere"), a.get()), E_ACCESSDENIED);
    EXPECT_TRUE(listed().empty());
}

TEST_F(SpecQuality, TheUpdateBuildsAFeatureThroughItsOwnBuild) {
    VekISpecObject_var built = Make("QltBuilt");
    VekISpecObject_var plain = Make();
    EXPECT_EQ(built->Update(), S_OK);
    // A feature just made is not up to date, so the first update runs the build once.
    EXPECT_EQ(QltBuild::runs, 1);
    EXPECT_TRUE(built->IsUpToDate());
    EXPECT_EQ(plain->Update(), S_OK);
    EXPECT_EQ(QltBuild::runs, 1);
    // A failing build is the update's answer and leaves the feature out of date.
    ASSERT_EQ(VekISpecAttrAccess_var(built.get())->SetInteger(Key("I"), 2), S_OK);
    // The write above took the feature out of date; without it the update would have no reason to
    // build again and the failure would not show.
    QltBuild::answer = E_FAIL;
    EXPECT_EQ(built->Update(), E_FAIL);
    EXPECT_EQ(QltBuild::runs, 2);
    EXPECT_FALSE(built->IsUpToDate());
}

}  // namespace
