// The containers' copy engine on plain features: what a copy holds, how references are relocated in the same
// document, in another one and through the clipboard, who is asked for a boundary, the order of the updates and
// the post-process, refusals of a removal, and the undo of a cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImplementationCCP_Adapter.h"
#include "ObjectCCP_SPEC.h"
#include "VekAssert.h"
#include "VekCCPEngine.h"
#include "VekClass.h"
#include "VekContainer.h"
#include "VekDictionary.h"
#include "VekDocument.h"
#include "VekFeature.h"
#include "VekIMmiCCPPostProcess.h"
#include "VekOsmSUHandler.h"
#include "VekRegistrationRow.h"
#include "VekSpecAttrByName.h"
#include "VekSpecCatalog.h"
#include "VekSpecIsClipSource.h"
#include "VekSpecObjServices.h"

namespace {

// Small trees of features are built in two documents, run through the copy engine, and the copies
// are then inspected. A copy travels in two steps, from its document into a clipboard document and
// from there by a paste into a target, so references are checked at both stages. Probe features, a
// type with its own extension class, write the engine's calls into one shared journal, from which
// the tests read who was asked and in what order. The fixture empties that journal and the
// assertion log before each test.
const char* const Catalog = R"(type TstCcpNode
  attr Kids list feature aggregating
  attr Refs list feature reference
  attr Ref feature reference
  attr Link external
  attr V integer
type TstCcpProbe : TstCcpNode
startup TstCcpNode TstCcpNode
startup TstCcpProbe TstCcpProbe
)";

// One list for the whole process, shared by all probes. Entries pile up until somebody clears it,
// so a test that checks two steps has to clear it in between.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// An object that is no spec object gets "-", so it still takes its place in a list of names.
std::string Name(VekBaseUnknown* object) {
    VekISpecObject_var spec(object);
    return spec ? spec->GetName().ConvertToChar() : "-";
}
std::string Where(VekBaseUnknown* object) { return VekSpecIsClipSource(object) ? "clip" : "doc"; }

// A feature that tells what the engine asks of it; one whose "V" is 99 refuses its removal after appending itself.
class TstProbe : public VekImplements<ObjectCCP_SPEC, VekIMmiCCPPostProcess> {
    VEK_DECLARE_CLASS(TstProbe)
public:
    // Writes its entry and then leaves the answer to the base class, so a probe's boundary is the
    // one a plain feature has.
    int BoundaryExtract(VekListValVekBaseUnknown_var& objects, const VekListValVekBaseUnknown_var* already,
                        const VekFormat* format) override {
        Journal().push_back("Asked " + Name(GetOwner()));
        return ObjectCCP_SPEC::BoundaryExtract(objects, already, format);
    }
    int Update(VekBaseUnknown_Associations& associations, const VekFormat* format,
               VekListValVekBaseUnknown_var* targets) override {
        // The associations tell which object this copy stands for. A copy of q into the clipboard,
        // for example, writes "Update q clip from doc targets -1", where -1 means that no target
        // list was passed at all, as opposed to 0 for an empty one.
        VekBaseUnknown_var source = associations.WasAssociatedTo(GetOwner());
        Journal().push_back("Update " + Name(GetOwner()) + " " + Where(GetOwner()) + " from " +
                            (source ? Where(source.get()) : "none") + (source && source->IsNull() ? " deleted" : "") +
                            " targets " + std::to_string(targets ? targets->Size() : -1));
        return ObjectCCP_SPEC::Update(associations, format, targets);
    }
    int BoundaryRemove(VekListValVekBaseUnknown_var& objects, const VekListValVekBaseUnknown_var* already,
                       const VekFormat* format) override {
        // The base class runs first, so the list already holds this object and what it aggregates
        // when 0 is returned. A refusal therefore tests that the engine drops entries made before
        // it. v starts at 0, which is no refusal.
        const int answer = ObjectCCP_SPEC::BoundaryRemove(objects, already, format);
        int v = 0;
        (void)VekSpecAttrByName::GetInt(GetOwner(), "V", v);
        return v == 99 ? 0 : answer;
    }
    int PostProcess(int context) override {
        Journal().push_back("Post " + Name(GetOwner()) + " " + std::to_string(context));
        return 1;
    }
};
// Binds the class to TstCcpProbe alone; features of the base type TstCcpNode write nothing to the
// journal. The extension is declared stateless, so what it notes down goes to Journal() and not
// into a field.
VEK_DEFINE_CLASS(TstProbe, VekMetaClass::KindStatelessExtension, ObjectCCP_SPEC::MetaObject(), "TstCcpProbe", "VekTest")

class CCPEngineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_NE(VekSpecCatalog::LoadText("VekCCPEngineTest.feat", Catalog), nullptr) << VekSpecCatalog::LastError();
        // A static initialised by a lambda runs once in the process, so the dictionary rows are
        // not added again when the suite is set up a second time, as with a repeated run.
        static const bool rows = [] {
            VekDictionary::Instance().AddRows({
                VEK_ROW_DIRECT(TstProbe, VekICutAndPastable),
                VEK_ROW_DIRECT(TstProbe, VekIMmiCCPPostProcess),
            });
            return true;
        }();
        (void)rows;
    }
    void SetUp() override {
        docA_ = VekDocument::Create("Part");
        docB_ = VekDocument::Create("Part");
        Journal().clear();
        VekAssertionLog::Instance().Clear();
    }
    // The clipboard is released before the documents are closed, because its copies can still link
    // to objects of docA_.
    void TearDown() override {
        clipboard_ = nullptr;
        docA_->Close();
        docB_->Close();
    }

    static VekContainer* Cont(VekDocument* doc) { return doc->FindContainer("VekPrtCont"); }
    // The name need not be unique: a paste yields objects with the names of their sources, so
    // tests must tell the two apart by identity.
    static VekISpecObject_var Make(VekDocument* doc, const char* name, const char* type = "TstCcpNode") {
        VekOsmSUHandler handler(type, "", "VekCCPEngineTest.feat");
        VekISpecObject_var out;
        EXPECT_EQ(handler.Instanciate(out, static_cast<VekIContainer*>(Cont(doc)), name), S_OK);
        return out;
    }
    static std::vector<std::string> Names(const VekListValVekBaseUnknown_var& list) {
        std::vector<std::string> names;
        for (const VekBaseUnknown_var& o : list) names.push_back(Name(o.get()));
        return names;
    }
    static std::vector<std::string> Refs(VekBaseUnknown* f, const char* attr) {
        return Names(VekSpecAttrByName::GetList(f, attr));
    }
    static VekListValVekBaseUnknown_var List(std::initializer_list<VekBaseUnknown*> items) {
        VekListValVekBaseUnknown_var list;
        for (VekBaseUnknown* i : items) list.Append(VekBaseUnknown_var(i));
        return list;
    }
    // Reads the members of the clipboard's container; the tests expect the selected object at 1
    // and what it aggregates behind it.
    VekListValVekBaseUnknown_var ClipboardContent() const {
        VekListValVekBaseUnknown_var members;
        (void)VekCCPEngine::ClipboardContainer(clipboard_.get())->ListMembers("", members);
        return members;
    }
    // a aggregates k, refers to b and k, links b; b stays outside the copy.
    void MakeTree() {
        a_ = Make(docA_.get(), "a");
        k_ = Make(docA_.get(), "k");
        b_ = Make(docA_.get(), "b");
        ASSERT_EQ(VekSpecAttrByName::Append(a_.get(), "Kids", k_.get()), S_OK);
        ASSERT_EQ(VekSpecAttrByName::SetFeature(a_.get(), "Ref", k_.get()), S_OK);
        // b comes before k in Refs, so when a copy drops b, k must move up to the first place
        // without leaving a gap.
        ASSERT_EQ(VekSpecAttrByName::Append(a_.get(), "Refs", b_.get()), S_OK);
        ASSERT_EQ(VekSpecAttrByName::Append(a_.get(), "Refs", k_.get()), S_OK);
        ASSERT_EQ(VekSpecAttrByName::SetLink(a_.get(), "Link", b_.get()), S_OK);
        ASSERT_EQ(VekSpecAttrByName::SetInt(a_.get(), "V", 7), S_OK);
    }

    VekVar<VekDocument> docA_, docB_, clipboard_;
    VekISpecObject_var a_, k_, b_;
};

TEST_F(CCPEngineTest, CopyHoldsTheSelectionAndWhatItAggregatesAndDropsReferencesOutOfIt) {
    MakeTree();
    ASSERT_EQ(VekCCPEngine::Copy(List({a_.get()}), clipboard_), S_OK);
    ASSERT_TRUE(clipboard_ && clipboard_->IsClipboard());
    const VekListValVekBaseUnknown_var content = ClipboardContent();
    // Only a was selected; k comes along because Kids aggregates it. b is merely referred to and
    // linked, so it stays out.
    EXPECT_EQ(Names(content), (std::vector<std::string>{"a", "k"}));
    VekBaseUnknown* copy = content[1].get();
    EXPECT_EQ(Refs(copy, "Kids"), std::vector<std::string>{"k"});
    // The reference inside the copied tree has to lead to the copied k, not to the source. Both
    // bear the same name, hence the comparison by identity.
    EXPECT_TRUE(VekIsEqual(VekSpecAttrByName::GetFeature(copy, "Ref").get(), content[2].get()));
    // b cannot be referred to from another document: the copy waits for the paste to decide.
    EXPECT_EQ(Refs(copy, "Refs"), std::vector<std::string>{"k"});
    // An external link is kept as it is across documents, unlike the feature reference to b, which
    // the clipboard copy does not show.
    EXPECT_TRUE(VekIsEqual(VekSpecAttrByName::GetLink(copy, "Link").get(), b_.get()));
    EXPECT_EQ(VekAssertionLog::Instance().TotalCount(), 0u);
}

TEST_F(CCPEngineTest, PasteRelocatesByDocument) {
    MakeTree();
    ASSERT_EQ(VekCCPEngine::Copy(List({a_.get()}), clipboard_), S_OK);
    struct Case {
        const char* label;
        VekDocument* target;
        std::vector<std::string> refs;
    };
    // The same clipboard is pasted twice, so a paste must not use it up. In docA_, where b lives,
    // Refs becomes b and k again; in docB_ b can't be referred to and k alone is left.
    for (const Case& c : {Case{"same document", docA_.get(), {"b", "k"}}, Case{"other document", docB_.get(), {"k"}}}) {
        SCOPED_TRACE(c.label);
        VekListValVekBaseUnknown_var pasted;
        ASSERT_EQ(VekCCPEngine::Paste(clipboard_.get(), {}, pasted, static_cast<VekIContainer*>(Cont(c.target))), S_OK);
        ASSERT_EQ(Names(pasted), (std::vector<std::string>{"a", "k"}));
        VekBaseUnknown* a2 = pasted[1].get();
        VekBaseUnknown* k2 = pasted[2].get();
        EXPECT_FALSE(VekIsEqual(a2, a_.get()));
        EXPECT_EQ(VekFeature::FromUnknown(a2)->GetDocument(), c.target);
        // Aggregation is rebuilt among the pasted objects: the new k belongs to the new a.
        EXPECT_EQ(VekFeature::FromUnknown(k2)->GetFather(), VekFeature::FromUnknown(a2));
        EXPECT_TRUE(VekIsEqual(VekSpecAttrByName::GetFeature(a2, "Ref").get(), k2));
        EXPECT_EQ(Refs(a2, "Refs"), c.refs);
        if (c.refs.size() == 2) {
            // The b that was found again is the original one; the paste makes no copy of it.
            EXPECT_TRUE(VekIsEqual(VekSpecAttrByName::GetList(a2, "Refs")[1].get(), b_.get()));
        }
        EXPECT_TRUE(VekIsEqual(VekSpecAttrByName::GetLink(a2, "Link").get(), b_.get()));
        int v = 0;
        EXPECT_EQ(VekSpecAttrByName::GetInt(a2, "V", v), S_OK);
        EXPECT_EQ(v, 7);
    }
    // The source is left as it was.
    EXPECT_EQ(Refs(a_.get(), "Refs"), (std::vector<std::string>{"b", "k"}));
    EXPECT_EQ(VekAssertionLog::Instance().TotalCount(), 0u);
}

TEST_F(CCPEngineTest, OnlySelectedObjectsAreAskedAndDuplicatesKeepTheirFirstPlace) {
    VekISpecObject_var p = Make(docA_.get(), "p", "TstCcpProbe");
    VekISpecObject_var q = Make(docA_.get(), "q", "TstCcpProbe");
    ASSERT_EQ(VekSpecAttrByName::Append(p.get(), "Kids", q.get()), S_OK);
    VekICutAndPastable_var ccp(static_cast<VekIContainer*>(Cont(docA_.get())));
    // The list goes in as the selection and comes out as the boundary, so it is set afresh for
    // each call.
    VekListValVekBaseUnknown_var boundary = List({p.get()});
    EXPECT_EQ(ccp->BoundaryExtract(boundary, nullptr, VekFormat::GetRegisteredFormat("VekPrtCont")), 1);
    EXPECT_EQ(Names(boundary), (std::vector<std::string>{"p", "q"}));
    // q came in through p's aggregation and is not asked itself.
    EXPECT_EQ(Journal(), std::vector<std::string>{"Asked p"});

    Journal().clear();
    boundary = List({q.get(), p.get(), q.get()});
    EXPECT_EQ(ccp->BoundaryExtract(boundary, nullptr, VekFormat::GetRegisteredFormat("VekPrtCont")), 1);
    EXPECT_EQ(Names(boundary), (std::vector<std::string>{"q", "p"}));
    // Duplicates are removed from the result and not from the questions: q is asked each time it
    // is listed, yet stands once in the boundary, at its first place. That p brings q in again
    // changes nothing either.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Asked q", "Asked p", "Asked q"}));
}

TEST_F(CCPEngineTest, CopiesAreUpdatedInOrderAndPostProcessedOnlyInADocument) {
    VekISpecObject_var p = Make(docA_.get(), "p", "TstCcpProbe");
    VekISpecObject_var q = Make(docA_.get(), "q", "TstCcpProbe");
    // The selection names q before p, against the order of creation, so the journal shows that the
    // engine follows the selection.
    ASSERT_EQ(VekCCPEngine::Copy(List({q.get(), p.get()}), clipboard_), S_OK);
    // Every object is asked before the first copy is updated, and a copy into the clipboard causes
    // no post-process.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Asked q", "Asked p", "Update q clip from doc targets -1",
                                                   "Update p clip from doc targets -1"}));
    Journal().clear();
    VekListValVekBaseUnknown_var pasted;
    VekISpecObject_var target = Make(docB_.get(), "t");
    // No container is given here; the target feature t alone decides that the copies go to docB_,
    // and the probes see it as a target list of size 1.
    ASSERT_EQ(VekCCPEngine::Paste(clipboard_.get(), List({target.get()}), pasted), S_OK);
    // Each copy learns the object it was first copied from, not its clipboard copy.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Update q doc from doc targets 1", "Update p doc from doc targets 1",
                                                   "Post q 1", "Post p 1"}));
    EXPECT_EQ(VekFeature::FromUnknown(pasted[1].get())->GetDocument(), docB_.get());
}

TEST_F(CCPEngineTest, RemovalRefusedByAnObjectTakesNothingOfIt) {
    MakeTree();
    VekISpecObject_var refuser = Make(docA_.get(), "refuser", "TstCcpProbe");
    ASSERT_EQ(VekSpecAttrByName::SetInt(refuser.get(), "V", 99), S_OK);
    // With nothing left to remove the result is S_FALSE, a success code; a caller that needs to
    // know whether something was removed must compare it with S_OK.
    EXPECT_EQ(VekCCPEngine::Delete(List({refuser.get()})), S_FALSE);
    EXPECT_FALSE(refuser->IsNull());
    // One refusal does not stop the others: a goes with its aggregated k, the refuser stays, and
    // so does b, which a only refers to.
    EXPECT_EQ(VekCCPEngine::Delete(List({refuser.get(), a_.get()})), S_OK);
    EXPECT_FALSE(refuser->IsNull());
    EXPECT_TRUE(a_->IsNull());
    EXPECT_TRUE(k_->IsNull());
    EXPECT_FALSE(b_->IsNull());
}

TEST_F(CCPEngineTest, UndoOfACutBringsBackTheSameObjectsAndTheClipboardStays) {
    MakeTree();
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(docA_.get(), "cut"), S_OK);
    // The cut runs inside a transaction of docA_, which makes it one step for Undo. The clipboard
    // is a document of its own and keeps its content whatever happens to that step.
    ASSERT_EQ(VekCCPEngine::Cut(List({a_.get()}), clipboard_), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(docA_.get()), S_OK);
    EXPECT_TRUE(a_->IsNull());
    EXPECT_TRUE(k_->IsNull());
    EXPECT_EQ(Names(ClipboardContent()), (std::vector<std::string>{"a", "k"}));

    ASSERT_EQ(VekSpecObjServices::Undo(docA_.get()), S_OK);
    // The variables taken before the cut become valid again, so the undo revives the same objects
    // and does not make new ones.
    EXPECT_FALSE(a_->IsNull());
    EXPECT_FALSE(k_->IsNull());
    EXPECT_EQ(Refs(a_.get(), "Kids"), std::vector<std::string>{"k"});
    // The redo removes a once more, so the paste below works from the clipboard while its source
    // is deleted.
    ASSERT_EQ(VekSpecObjServices::Redo(docA_.get()), S_OK);
    EXPECT_TRUE(a_->IsNull());

    // Pasting the cut's clipboard back: the reference to b, which stayed, is found again.
    VekListValVekBaseUnknown_var pasted;
    ASSERT_EQ(VekCCPEngine::Paste(clipboard_.get(), {}, pasted, static_cast<VekIContainer*>(Cont(docA_.get()))), S_OK);
    EXPECT_EQ(Refs(pasted[1].get(), "Refs"), (std::vector<std::string>{"b", "k"}));
}

TEST_F(CCPEngineTest, FormatsAreTheContainersOwnWhileRegistered) {
    VekICutAndPastable_var part(static_cast<VekIContainer*>(Cont(docA_.get())));
    VekContainer* raw = nullptr;
    ASSERT_EQ(docA_->CreateContainer("TstOwnCont", "", &raw), S_OK);
    // Takes over the reference that CreateContainer handed out; it is released when the test ends.
    VekVar<VekContainer> own = VekVar<VekContainer>::Adopt(raw);
    VekICutAndPastable_var other(static_cast<VekIContainer*>(raw));
    const auto names = [](VekICutAndPastable* ccp) {
        VekListOfFormat formats;
        EXPECT_EQ(ccp->ListExtractFormats(formats), S_OK);
        std::vector<std::string> out;
        for (const VekFormat* f : formats) out.push_back(f->GetName());
        return out;
    };
    EXPECT_EQ(names(part.get()), (std::vector<std::string>{"VekPrtCont", "VekSpecCont"}));
    EXPECT_EQ(names(other.get()), std::vector<std::string>{"VekSpecCont"});
    // The registration is global, not per document. It is put back below, since other tests look
    // up the VekPrtCont format by name and would get null.
    VekFormat::UnregisterFormat("VekPrtCont");
    EXPECT_EQ(names(part.get()), std::vector<std::string>{"VekSpecCont"});
    EXPECT_EQ(VekFormat::GetRegisteredFormat("VekPrtCont"), nullptr);
    VekFormat::RegisterFormat("VekPrtCont");
    // The container's own format is listed first again, so the order does not depend on when the
    // formats were registered.
    EXPECT_EQ(names(part.get()), (std::vector<std::string>{"VekPrtCont", "VekSpecCont"}));
    EXPECT_EQ(SpecBindOleInsertionFormat("VekPrtCont"), nullptr);
    ASSERT_NE(SpecBindOleInsertionFormat("Embed Source"), nullptr);
    EXPECT_TRUE(SpecBindOleInsertionFormat("Embed Source")->IsEqual("Embed Source"));
}

TEST_F(CCPEngineTest, ObjectsOfTwoContainersAreRefused) {
    VekISpecObject_var x = Make(docA_.get(), "x");
    VekISpecObject_var y = Make(docB_.get(), "y");
    EXPECT_EQ(VekCCPEngine::Copy(List({x.get(), y.get()}), clipboard_), E_INVALIDARG);
    // The refusal comes before a clipboard is made, so the caller's variable is still empty.
    EXPECT_FALSE(clipboard_);
    // An empty list is an invalid argument here, unlike a list whose objects all refuse, which
    // gives S_FALSE.
    EXPECT_EQ(VekCCPEngine::Delete({}), E_INVALIDARG);
    EXPECT_FALSE(x->IsNull());
    EXPECT_FALSE(y->IsNull());
}

}  // namespace
