/*
 * Checks how a document keeps containers by name, how a container lists its members, and how named
 * events reach callbacks. Each test makes its own document, so nothing carries over between them.
 * Containers handed out by a create call are adopted, which takes over the caller's reference,
 * while the result of FindContainer is used as a plain pointer. Members come back in the order
 * they joined, whether they are asked for by interface name or by late type.
 */
#include <gtest/gtest.h>

#include "VekCallbacks.h"
#include "VekContainer.h"
#include "VekDocument.h"

namespace {

TEST(DocumentTest, ContainersByNameAndMembersInJoinOrder) {
    auto doc = VekDocument::Create("Part");
    ASSERT_NE(doc->FindContainer("VekPrtCont"), nullptr);
    VekContainer* layout = nullptr;
    ASSERT_EQ(doc->CreateContainer("VekMoxCont", "", &layout), S_OK);
    // This reference keeps the container usable after remove(0) has taken it out of the document,
    // when its member count is still read.
    auto held = VekVar<VekContainer>::Adopt(layout);
    EXPECT_EQ(doc->CreateContainer("VekMoxCont", "", nullptr), E_FAIL);  // the name is taken
    EXPECT_EQ(layout->GetContainerType(), "VekMoxCont");
    EXPECT_STREQ(layout->GetLookupType()->Name().c_str(), "VekMoxCont");
    VekContainer* a = nullptr;
    VekContainer* b = nullptr;
    ASSERT_EQ(layout->CreateSubContainer("SubA", "", &a), S_OK);
    ASSERT_EQ(layout->CreateSubContainer("SubB", "", &b), S_OK);
    auto ha = VekVar<VekContainer>::Adopt(a);
    auto hb = VekVar<VekContainer>::Adopt(b);
    VekListValVekBaseUnknown_var subs;
    ASSERT_EQ(layout->ListMembers("VekIContainer", subs), S_OK);
    ASSERT_EQ(subs.Size(), 2);
    EXPECT_TRUE(VekIsEqual(subs[1].get(), static_cast<VekIContainer*>(a)));
    EXPECT_TRUE(VekIsEqual(subs[2].get(), static_cast<VekIContainer*>(b)));
    // An unknown interface name is an error, not an empty result.
    EXPECT_EQ(layout->ListMembers("NoSuchInterface", subs), E_INVALIDARG);
    // Removing the container removes its members and takes it out of the document.
    layout->remove(0);
    EXPECT_EQ(layout->GetMemberCount(), 0);
    EXPECT_EQ(doc->FindContainer("VekMoxCont"), nullptr);
    EXPECT_TRUE(doc->IsDirty());
}

// Matches the callback signature but uses only client, which must point to an int that outlives
// the registration.
void Count(const std::string&, void*, VekBaseUnknown*, void* client, VekCallbackHandle) {
    ++*static_cast<int*>(client);
}

TEST(DocumentTest, EventsByNameAndRefusals) {
    auto doc = VekDocument::Create("Product");
    EXPECT_EQ(doc->FindContainer("VekPrtCont"), nullptr);  // only parts get a part container
    int calls = 0;
    const auto h =
        VekAddCallback(static_cast<VekIDocEvents*>(doc.get()), doc->GetEndUndoRedoEventName(), &Count, &calls);
    ASSERT_NE(h, 0u);
    // Registered under the name the document gives and fired under the literal, so the two must
    // agree. The result is the number of callbacks reached, here 1.
    EXPECT_EQ(VekDispatchCallbacks(static_cast<VekIDocEvents*>(doc.get()), "VekEndUndoRedo", nullptr), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(VekRemoveCallback(static_cast<VekIDocEvents*>(doc.get()), h), S_OK);
    // The handle is already gone; removing it twice is harmless and reported as S_FALSE.
    EXPECT_EQ(VekRemoveCallback(static_cast<VekIDocEvents*>(doc.get()), h), S_FALSE);
    // Zero is the handle that means no registration, so callers test for it and not for an
    // HRESULT.
    EXPECT_EQ(VekAddCallback(nullptr, "x", &Count, &calls), 0u);
    EXPECT_EQ(VekDocument::Create(""), nullptr);
    EXPECT_TRUE(VekDocument::CreateClipboard()->IsClipboard());
}

}  // namespace

namespace {

// Takes its lookup type per instance, so one C++ class can supply members of several late types.
// The protected destructor leaves deletion to the reference count.
class TypedMember : public VekBaseObject {
public:
    explicit TypedMember(const char* type) : type_(VekDeclareLateType(type)) {}
    const VekMetaClass* GetLookupType() const override { return type_; }

protected:
    ~TypedMember() override = default;

private:
    const VekMetaClass* type_;
};

TEST(DocumentTest, MembersByTypeInJoinOrder) {
    auto doc = VekDocument::Create("Part");
    VekContainer* c = doc->FindContainer("VekPrtCont");
    const VekBaseUnknown_var a1 = VekBaseUnknown_var::Adopt(new TypedMember("MemberTypeA"));
    const VekBaseUnknown_var b1 = VekBaseUnknown_var::Adopt(new TypedMember("MemberTypeB"));
    const VekBaseUnknown_var a2 = VekBaseUnknown_var::Adopt(new TypedMember("MemberTypeA"));
    // The B member joins between the two A members, so the listing of A has to skip it and still
    // give a1 before a2.
    for (const auto& m : {a1, b1, a2}) ASSERT_EQ(c->AddMember(m.get()), S_OK);
    EXPECT_EQ(c->ListMemberTypes().size(), 2u);
    VekListValVekBaseUnknown_var as;
    c->ListMembersOfType(VekDeclareLateType("MemberTypeA"), as);
    ASSERT_EQ(as.Size(), 2);
    EXPECT_EQ(as[1].get(), a1.get());
    EXPECT_EQ(as[2].get(), a2.get());
    ASSERT_EQ(c->RemoveMember(a1.get()), S_OK);
    ASSERT_EQ(c->RemoveMember(b1.get()), S_OK);
    // Type A stays because a2 is left; type B disappears with its last member, so 2 types become
    // 1.
    EXPECT_EQ(c->ListMemberTypes().size(), 1u);
    VekListValVekBaseUnknown_var left;
    c->ListMembersOfType(VekDeclareLateType("MemberTypeA"), left);
    ASSERT_EQ(left.Size(), 1);
    EXPECT_EQ(left[1].get(), a2.get());
    VekListValVekBaseUnknown_var none;
    c->ListMembersOfType(VekDeclareLateType("MemberTypeB"), none);
    // A type that has no members left gives an empty list.
    EXPECT_TRUE(none.IsEmpty());
}

}  // namespace
