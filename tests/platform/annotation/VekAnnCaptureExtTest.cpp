// The 3D annotation capture of the stand-in: what it hides, kept as recorded links, and its two observer lists,
// held weakly and told synchronously.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VekAnnCaptureExt.h"
#include "VekIMoxCaptureObserver.h"
#include "VekIMoxDeathObserver.h"
#include "VekTestPart.h"
#include "VekUnknownList.h"

bool VekAnnotationRegistered();

namespace {

// Records what it hears, as "<call> <names>".
class Observer : public VekImplements<VekBaseObject, VekIMoxCaptureObserver, VekIMoxDeathObserver> {
public:
    explicit Observer(std::vector<std::string>& heard) : heard_(heard) {}
    void OnHiddenObjectsChanged(VekBaseUnknown* capture, VekIUnknownList* hidden) override {
        std::string line = "changed " + VekTestPart::Name(capture) + ":";
        unsigned int count = 0;
        (void)hidden->Count(&count);
        for (unsigned int i = 0; i < count; ++i) {
            VekBaseUnknown_var item;
            (void)hidden->Item(i, VekOut<VekBaseUnknown>(item));
            line += " " + VekTestPart::Name(item.get());
        }
        heard_.push_back(line);
    }
    void OnObjectHidden(VekBaseUnknown* capture, VekBaseUnknown* object) override {
        heard_.push_back("hidden " + VekTestPart::Name(capture) + ": " + VekTestPart::Name(object));
    }
    void OnDeath(VekBaseUnknown* capture) override { heard_.push_back("death " + VekTestPart::Name(capture)); }

protected:
    ~Observer() override = default;

private:
    std::vector<std::string>& heard_;
};

class CaptureTest : public ::testing::Test, public VekTestPart {
protected:
    void SetUp() override {
        ASSERT_TRUE(VekAnnotationRegistered());
        capture_ = VekAnnCaptureExt::Create(PartFeature(), "Capture.1");
        ASSERT_TRUE(capture_);
        observer_ = VekBaseUnknown_var::Adopt(static_cast<VekIMoxCaptureObserver*>(new Observer(heard_)));
        VekIMoxCaptureObservable_var hiddenSide(capture_);
        VekIMoxDeathObservable_var deathSide(capture_);
        ASSERT_TRUE(hiddenSide && deathSide);
        ASSERT_EQ(hiddenSide->AddCaptureObserver(observer_.get()), S_OK);
        ASSERT_EQ(hiddenSide->AddCaptureObserver(observer_.get()), S_OK);  // once
        ASSERT_EQ(deathSide->AddDeathObserver(observer_.get()), S_OK);
    }
    std::vector<std::string> Hidden() {
        VekIBraskCapture_var capture(capture_);
        VekIUnknownList_var list;
        EXPECT_EQ(capture->GetHiddenObjects(VekOut<VekIUnknownList>(list)), S_OK);
        std::vector<std::string> names;
        unsigned int count = 0;
        if (list) (void)list->Count(&count);
        for (unsigned int i = 0; i < count; ++i) {
            VekBaseUnknown_var item;
            (void)list->Item(i, VekOut<VekBaseUnknown>(item));
            names.push_back(Name(item.get()));
        }
        return names;
    }
    VekIUnknownList_var ListOf(std::initializer_list<VekBaseUnknown*> objects) {
        VekIUnknownList_var list = VekUnknownList::Create();
        unsigned int i = 0;
        for (VekBaseUnknown* o : objects) (void)list->Add(i++, o);
        return list;
    }

    std::vector<std::string> heard_;
    VekISpecObject_var capture_;
    VekBaseUnknown_var observer_;
};

TEST_F(CaptureTest, WhatItHidesChangesInsideTheCallThatTellsAndUndoTakesItBack) {
    const VekISpecObject_var xy = Plane(VekPartStandIn::PlaneXYName), yz = Plane(VekPartStandIn::PlaneYZName);
    ASSERT_EQ(Open("hide"), S_OK);
    ASSERT_EQ(VekAnnCaptureExt::SetHiddenObjects(capture_.get(), ListOf({xy.get(), Body().get()}).get()), S_OK)
        << (VekAssertionLog::Instance().Records().empty() ? "" : VekAssertionLog::Instance().Records().back().line);
    ASSERT_EQ(VekAnnCaptureExt::HideObject(capture_.get(), yz.get()), S_OK);
    EXPECT_EQ(VekAnnCaptureExt::HideObject(capture_.get(), xy.get()), S_FALSE);
    ASSERT_EQ(Commit(), S_OK);
    const std::string names = Name(xy.get()) + " " + Name(Body().get());
    EXPECT_EQ(heard_, (std::vector<std::string>{"changed Capture.1: " + names, "hidden Capture.1: " + Name(yz.get())}));
    EXPECT_EQ(Hidden(), (std::vector<std::string>{Name(xy.get()), Name(Body().get()), Name(yz.get())}));

    ASSERT_EQ(Undo(), S_OK);
    EXPECT_TRUE(Hidden().empty());
    ASSERT_EQ(Redo(), S_OK);
    EXPECT_EQ(Hidden().size(), 3u);
    EXPECT_EQ(heard_.size(), 2u);  // replays tell nobody
}

TEST_F(CaptureTest, KillTellsTheDeathThenDeletesTheCapture) {
    ASSERT_EQ(VekAnnCaptureExt::Kill(capture_.get()), S_OK);
    EXPECT_EQ(heard_, (std::vector<std::string>{"death Capture.1"}));
    EXPECT_TRUE(capture_->IsNull());
}

TEST_F(CaptureTest, ObserversAreHeldWeakly) {
    VekAnnCaptureExt* ext = VekAnnCaptureExt::Of(capture_.get());
    ASSERT_NE(ext, nullptr);
    EXPECT_EQ(ext->CaptureObserverCount(), 1);
    observer_ = nullptr;  // the capture does not keep it
    EXPECT_EQ(ext->CaptureObserverCount(), 0);
    EXPECT_EQ(ext->DeathObserverCount(), 0);
    ASSERT_EQ(VekAnnCaptureExt::HideObject(capture_.get(), Body().get()), S_OK);
    ASSERT_EQ(VekAnnCaptureExt::Kill(capture_.get()), S_OK);
    EXPECT_TRUE(heard_.empty());
}

TEST_F(CaptureTest, ARemovedObserverHearsNothingMore) {
    VekIMoxCaptureObservable_var hiddenSide(capture_);
    EXPECT_EQ(hiddenSide->RemoveCaptureObserver(observer_.get()), S_OK);
    EXPECT_EQ(hiddenSide->RemoveCaptureObserver(observer_.get()), S_FALSE);
    ASSERT_EQ(VekAnnCaptureExt::HideObject(capture_.get(), Body().get()), S_OK);
    EXPECT_TRUE(heard_.empty());
    ClearLog();
    EXPECT_EQ(VekAnnCaptureExt::HideObject(Body().get(), Body().get()), E_INVALIDARG);
    EXPECT_EQ(LogCount("", "not a capture"), 1);
}

}  // namespace
