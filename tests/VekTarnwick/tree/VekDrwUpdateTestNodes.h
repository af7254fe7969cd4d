// Small nodes of the drawing-update graph for the tests, on test feature types: a composite node whose
// dependencies are given before its first use, a leaf whose status is its own feature's up-to-date flag, probes
// that record what they are told, and the document fixture that makes them.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VekDrwUpdateObservableComp.h"
#include "VekECompDrwUpdateAdapter.h"
#include "VekECompMoxDrwAppUpdateListener.h"
#include "VekFromUnknown.h"
#include "VekIDrwAppUpdateListener.h"
#include "VekIDrwUpdateListener.h"
#include "VekIDrwUpdateObservable.h"
#include "VekISpecObject.h"
#include "VekRedrawRecorder.h"
#include "VekTestPart.h"
#include "VekWeakRef.h"

namespace drwupd_test {

// Test late types: composite nodes, leaves, plain features (no node), and nodes whose host has no redraw.
inline constexpr const char* NodeType = "DrwUpdTstNode";
inline constexpr const char* LeafType = "DrwUpdTstLeaf";
inline constexpr const char* PlainType = "DrwUpdTstPlain";
inline constexpr const char* MuteType = "DrwUpdTstMute";

// Class identifiers of the test nodes, for FromUnknown.
inline constexpr VekIID CLSID_TstNode = VekIID::Parse("{1C905CA9-0521-4E1F-9A49-FE8C500E7BE4}");
inline constexpr VekIID CLSID_TstMuteNode = VekIID::Parse("{CF748393-4127-45F2-A778-67E340ED6696}");
inline constexpr VekIID CLSID_TstLeaf = VekIID::Parse("{D6A7DBF5-55E6-49A5-8175-A906CD471C2E}");

// Composite node: depends on what the test gave it before its first use.
class TstNode : public VekECompDrwUpdateAdapter {
    VEK_DECLARE_CLASS(TstNode)
    VEK_DECLARE_FROM_UNKNOWN(TstNode)
public:
    void GetUpdateDependencies(VekListValVekISpecObject_var& dependencies) override;
    std::vector<VekBaseUnknown_WR> initial;
    int dependencyCalls = 0;
};

// A node on the type whose host cannot redraw.
class TstMuteNode : public TstNode {
    VEK_DECLARE_CLASS(TstMuteNode)
    VEK_DECLARE_FROM_UNKNOWN(TstMuteNode)
};

// Redraw listeners of the test node types: the library's listener as it is.
class TstAppListener : public VekECompMoxDrwAppUpdateListener {
    VEK_DECLARE_CLASS(TstAppListener)
};
class TstMuteAppListener : public VekECompMoxDrwAppUpdateListener {
    VEK_DECLARE_CLASS(TstMuteAppListener)
};

// Leaf: its status is its feature's up-to-date flag; it counts how often it is asked.
class TstLeaf : public VekImplements<VekExtension, VekIDrwUpdateObservable> {
    VEK_DECLARE_CLASS(TstLeaf)
    VEK_DECLARE_FROM_UNKNOWN(TstLeaf)
public:
    bool IsUpToDate() override;
    HRESULT AddUpdateImpact(VekIDrwUpdateListener* listener) override;
    HRESULT RemoveUpdateImpact(VekIDrwUpdateListener* listener) override;
    HRESULT AddApplicativeUpdateListener(VekIDrwAppUpdateListener* listener) override;
    HRESULT RemoveApplicativeUpdateListener(VekIDrwAppUpdateListener* listener) override;
    // Writes the feature's flag and announces the new status, as a leaf does on its feature's events.
    void Set(bool upToDate);
    VekDrwUpdateObservableComp& GetComponent() { return component_; }
    int queries = 0;

private:
    void Init();
    VekDrwUpdateObservableComp component_;
};

// What the probes write: "<kind> <source name> <status> cache=<source cache>".
using Journal = std::vector<std::string>;

class TstImpactProbe : public VekImplements<VekBaseObject, VekIDrwUpdateListener> {
public:
    explicit TstImpactProbe(Journal* journal) : journal_(journal) {}
    void OnDrwUpdateEvent(VekBaseUnknown* source, unsigned char status) override;
    HRESULT AddUpdateDependencies(const VekListValVekBaseUnknown_var&) override { return E_NOTIMPL; }

private:
    Journal* journal_;
};

class TstAppProbe : public VekImplements<VekBaseObject, VekIDrwAppUpdateListener> {
public:
    explicit TstAppProbe(Journal* journal) : journal_(journal) {}
    void OnDrwUpdateEvent(VekBaseUnknown* source, unsigned char status) override;

private:
    Journal* journal_;
};

// The cache of the node behind any of its interfaces (-2 when it is not a test node).
int CacheOf(VekBaseUnknown* object);

// The test part with the test types registered; the test nodes are made in the part container. Every test starts
// with an empty log and recorders.
class DrwUpdateFixture : public ::testing::Test, public VekTestPart {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    VekISpecObject_var Make(const char* type, const char* name);
    // A composite node depending on the given features (checked when it is first used).
    VekISpecObject_var MakeNode(const char* name, std::vector<VekISpecObject_var> dependencies = {});
    VekISpecObject_var MakeLeaf(const char* name, bool upToDate);
    static TstNode* Node(const VekISpecObject_var& f);
    static TstLeaf* Leaf(const VekISpecObject_var& f);
    static VekIDrwUpdateObservable_var Observable(const VekISpecObject_var& f) { return f.get(); }

    Journal journal_;
};

}  // namespace drwupd_test
