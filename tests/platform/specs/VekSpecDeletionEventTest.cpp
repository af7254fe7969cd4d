// The deletion notification of features and the test whether a container is going away with its document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VekAssert.h"
#include "VekCallbacks.h"
#include "VekContainer.h"
#include "VekDocument.h"
#include "VekISpecEvents.h"
#include "VekISpecObject.h"
#include "VekIsContainerBeingClosed.h"
#include "VekOsmSUHandler.h"
#include "VekSpecCatalog.h"
#include "VekSpecObjServices.h"

namespace {

// Attaches a callback to one feature and records what VekIsContainerBeingClosed answers inside
// each notification, so a test can check both how often it was told and in what state the
// container was. Deleting the feature must record S_FALSE, and closing the document S_OK. The
// fixture loads the catalog before it makes the feature from it, and registers the callback last.
struct Heard {
    std::vector<HRESULT> closing;  // what the container test answered inside each notification
};

// The client pointer is the Heard given at registration. A notifier that is not a feature is
// recorded as E_FAIL, which fails the comparison in the test instead of dereferencing null.
void OnDeleted(const std::string&, void*, VekBaseUnknown* notifier, void* client, VekCallbackHandle) {
    VekISpecObject_var feature(notifier);
    static_cast<Heard*>(client)->closing.push_back(
        feature ? VekIsContainerBeingClosed(static_cast<VekIContainer*>(feature->GetFeatContainer().get())) : E_FAIL);
}

class DeletionEventTest : public ::testing::Test {
protected:
    // Runs before each test, so in one process the same text is loaded again under the same name
    // and must still answer a catalog.
    void SetUp() override {
        ASSERT_NE(VekSpecCatalog::LoadText("DeletionEventTest.feat",
                                           "type DeletionEventThing\n"
                                           "  attr Value integer\n"
                                           "startup DeletionEventThing DeletionEventThing\n"),
                  nullptr)
            << VekSpecCatalog::LastError();
        doc_ = VekDocument::Create("Part");
        feature_ = Make();
        VekISpecEvents_var events(feature_);
        ASSERT_TRUE(events);
        ASSERT_EQ(events->GetSpecDeleteEventName(), "VekSpecDeleted");
        ASSERT_NE(VekAddCallback(feature_.get(), events->GetSpecDeleteEventName(), &OnDeleted, &heard_), 0u);
    }
    VekISpecObject_var Make() {
        VekISpecObject_var out;
        EXPECT_EQ(VekOsmSUHandler("DeletionEventThing", "", "DeletionEventTest.feat")
                      .Instanciate(out, static_cast<VekIContainer*>(doc_->FindContainer("VekPrtCont")), ""),
                  S_OK);
        return out;
    }
    // Members are destroyed in reverse order: feature_, doc_, then heard_, whose address the
    // callback holds.
    Heard heard_;  // first: the document's teardown still tells it
    VekVar<VekDocument> doc_;
    VekISpecObject_var feature_;
};

TEST_F(DeletionEventTest, ADeletionTellsOnceWhileTheContainerStaysOpenAndUndoAndRedoTellNothing) {
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(doc_.get(), "delete"), S_OK);
    ASSERT_EQ(VekSpecObjServices::Delete(feature_.get()), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(doc_.get()), S_OK);
    EXPECT_EQ(heard_.closing, (std::vector<HRESULT>{S_FALSE}));
    ASSERT_EQ(VekSpecObjServices::Undo(doc_.get()), S_OK);
    ASSERT_EQ(VekSpecObjServices::Redo(doc_.get()), S_OK);
    // Redo removes the feature a second time, yet the count stays at the one notification from
    // Delete.
    EXPECT_EQ(heard_.closing.size(), 1u);
}

TEST_F(DeletionEventTest, AFeatureGoingWithItsDocumentTellsWhileItsContainerIsClosing) {
    VekContainer* container = doc_->FindContainer("VekPrtCont");
    EXPECT_EQ(VekIsContainerBeingClosed(static_cast<VekIContainer*>(container)), S_FALSE);
    // Holds a reference across Close, so the raw pointer can still be asked afterwards.
    VekVar<VekContainer> keep(container);
    doc_->Close();
    EXPECT_EQ(heard_.closing, (std::vector<HRESULT>{S_OK}));
    EXPECT_EQ(VekIsContainerBeingClosed(static_cast<VekIContainer*>(container)), S_OK);
}

TEST_F(DeletionEventTest, TheContainerTestRefusesWhatIsNoContainer) {
    VekAssertionLog::Instance().Clear();
    EXPECT_EQ(VekIsContainerBeingClosed(nullptr), E_INVALIDARG);
    EXPECT_EQ(VekIsContainerBeingClosed(feature_.get()), E_INVALIDARG);
    // Both refusals return the same code; the log tells them apart, with one pointer check for
    // null and one message for the feature.
    EXPECT_EQ(VekAssertionLog::Instance().Count("ON POINTER ", ""), 1);
    EXPECT_EQ(VekAssertionLog::Instance().Count("", "not a container"), 1);
}

}  // namespace
