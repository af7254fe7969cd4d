// Profiles answer for their subset: each of the twenty methods gives, through a profile, what its subset gives, and
// a profile without a subset fails instead of passing untouched outputs off as read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VekIMoxProfileGeoms.h"
#include "VekIMoxProfileGetProperties.h"
#include "VekIMoxProfileSetProperties.h"
#include "VekIZandorSubsetDataManager.h"
#include "VekProfileTestTypes.h"
#include "VekSpecAttrByName.h"
#include "VekTestProfile.h"

namespace profile_test {
namespace {

using Geometry = std::vector<VekISpecObject_var>;

// One method, called on a target (a profile or a subset): its answer, and its outputs as text. untouched is that
// text when the call gave nothing (the outputs as the call starts them).
struct Method {
    const char* name;
    std::function<HRESULT(VekBaseUnknown* target, const Geometry& geometry, std::string& outputs)> call;
    std::function<std::string(const Geometry& geometry)> untouched;
};

template <class I>
VekVar<I> As(VekBaseUnknown* target) {
    return VekVar<I>(target);
}

std::string Text(const VekListValVekBaseUnknown_var& items) {
    std::string out;
    for (const auto& n : VekTestProfile::Names(items)) out += " " + n;
    return out;
}

std::vector<Method> TheTwentyMethods() {
    using G = VekIMoxProfileGetProperties;
    using S = VekIMoxProfileSetProperties;
    auto get = [](const char* name, HRESULT (G::*m)(bool&)) {
        // Called from false: an untouched output reads false.
        return Method{name,
                      [m](VekBaseUnknown* t, const Geometry&, std::string& outputs) {
                          bool value = false;
                          const HRESULT rc = ((*As<G>(t)).*m)(value);
                          outputs = value ? "true" : "false";
                          return rc;
                      },
                      [](const Geometry&) { return std::string("false"); }};
    };
    auto set = [](const char* name, HRESULT (S::*m)(bool)) {
        return Method{name, [m](VekBaseUnknown* t, const Geometry&, std::string&) { return ((*As<S>(t)).*m)(true); },
                      [](const Geometry&) { return std::string(); }};
    };
    return {
        {"GetInputGeoms",
         [](VekBaseUnknown* t, const Geometry& g, std::string& outputs) {
             VekListValVekBaseUnknown_var items = VekTestProfile::List({g[1]});
             const HRESULT rc = As<VekIMoxProfileGeoms>(t)->GetInputGeoms(items);
             outputs = Text(items);
             return rc;
         },
         [](const Geometry& g) { return Text(VekTestProfile::List({g[1]})); }},
        {"SetInputGeoms",
         [](VekBaseUnknown* t, const Geometry& g, std::string& outputs) {
             VekListValVekBaseUnknown_var items = VekTestProfile::List({g[1], g[1], g[2]});
             const HRESULT rc = As<VekIMoxProfileGeoms>(t)->SetInputGeoms(items, 1);
             outputs = Text(items);
             return rc;
         },
         [](const Geometry& g) {
             return Text(VekTestProfile::List({g[1], g[1], g[2]}));
         }},
        {"GetEvaluationMode",
         [](VekBaseUnknown* t, const Geometry&, std::string& outputs) {
             int mode = 7;
             const HRESULT rc = As<VekIMoxProfileGeoms>(t)->GetEvaluationMode(mode);
             outputs = std::to_string(mode);
             return rc;
         },
         [](const Geometry&) { return std::string("7"); }},
        {"SetEvaluationMode",
         [](VekBaseUnknown* t, const Geometry&, std::string&) {
             return As<VekIMoxProfileGeoms>(t)->SetEvaluationMode(0);
         },
         [](const Geometry&) { return std::string(); }},
        {"GetOutputGeoms",
         [](VekBaseUnknown* t, const Geometry& g, std::string& outputs) {
             VekListValVekBaseUnknown_var items = VekTestProfile::List({g[1]});
             const HRESULT rc = As<VekIMoxProfileGeoms>(t)->GetOutputGeoms(items);
             outputs = Text(items);
             return rc;
         },
         [](const Geometry& g) { return Text(VekTestProfile::List({g[1]})); }},
        {"Evaluate",
         [](VekBaseUnknown* t, const Geometry& g, std::string& outputs) {
             VekListValVekBaseUnknown_var result = VekTestProfile::List({g[1]});
             int dimension = -7, domains = -7;
             unsigned char f[7] = {9, 9, 9, 9, 9, 9, 9};
             const HRESULT rc = As<VekIMoxProfileGeoms>(t)->Evaluate(result, dimension, domains, f[0], f[1], f[2], f[3],
                                                                     f[4], f[5], f[6], 1);
             outputs = std::to_string(dimension) + " " + std::to_string(domains);
             for (unsigned char flag : f) outputs += " " + std::to_string(flag);
             outputs += Text(result);
             return rc;
         },
         [](const Geometry& g) { return "-7 -7 9 9 9 9 9 9 9" + Text(VekTestProfile::List({g[1]})); }},
        get("GetCheckG0", &G::GetCheckG0),
        get("GetCheckG1", &G::GetCheckG1),
        get("GetCheckG2", &G::GetCheckG2),
        get("GetCheckConnexity", &G::GetCheckConnexity),
        get("GetCheckManifold", &G::GetCheckManifold),
        get("GetCheckNoIntersection", &G::GetCheckNoIntersection),
        get("GetInverted", &G::GetInverted),
        set("SetCheckG0", &S::SetCheckG0),
        set("SetCheckG1", &S::SetCheckG1),
        set("SetCheckG2", &S::SetCheckG2),
        set("SetCheckConnexity", &S::SetCheckConnexity),
        set("SetCheckManifold", &S::SetCheckManifold),
        set("SetCheckNoIntersection", &S::SetCheckNoIntersection),
        set("SetInverted", &S::SetInverted),
    };
}

// Everything a subset holds, as text.
std::string StateOf(const VekISpecObject_var& subset) {
    std::string out = "inputs:";
    for (const auto& n : VekTestProfile::Inputs(subset)) out += " " + n;
    out += " outputs:";
    for (const auto& n : VekTestProfile::Outputs(subset)) out += " " + n;
    int mode = 7;
    (void)VekIMoxProfileGeoms_var(subset)->GetEvaluationMode(mode);
    out += " mode " + std::to_string(mode) + " flags";
    VekIMoxProfileGetProperties_var flags(subset);
    for (auto get : {&VekIMoxProfileGetProperties::GetCheckG0, &VekIMoxProfileGetProperties::GetCheckG1,
                     &VekIMoxProfileGetProperties::GetCheckG2, &VekIMoxProfileGetProperties::GetCheckConnexity,
                     &VekIMoxProfileGetProperties::GetCheckManifold,
                     &VekIMoxProfileGetProperties::GetCheckNoIntersection, &VekIMoxProfileGetProperties::GetInverted}) {
        bool value = false;
        out += ((*flags).*get)(value) == S_OK ? (value ? " 1" : " 0") : " -";
    }
    return out;
}

class ProfileTest : public ::testing::Test, public VekTestProfile {
protected:
    static void SetUpTestSuite() { RegisterTestTypes(); }
    void SetUp() override {
        geometry_ = {Line(View(), 0.0, 0.0, 40.0, 0.0), Line(View(), 40.0, 0.0, 40.0, 30.0), Point(View(), 5.0, 5.0),
                     Point(View(), 8.0, 2.0)};
        ClearRecords();
    }
    // A subset on the two lines and the first point, evaluated once. Its seven flags, in interface order, hold bit
    // `pattern` of their index: over patterns 0 to 2 no two flags read alike and each is once false.
    VekISpecObject_var Twin(int pattern = 2) {
        VekISpecObject_var subset = MakeSubset(View(), {geometry_[0], geometry_[2], geometry_[1]}, 1);
        VekIMoxProfileSetProperties_var flags(subset);
        int index = 0;
        for (auto set :
             {&VekIMoxProfileSetProperties::SetCheckG0, &VekIMoxProfileSetProperties::SetCheckG1,
              &VekIMoxProfileSetProperties::SetCheckG2, &VekIMoxProfileSetProperties::SetCheckConnexity,
              &VekIMoxProfileSetProperties::SetCheckManifold, &VekIMoxProfileSetProperties::SetCheckNoIntersection,
              &VekIMoxProfileSetProperties::SetInverted}) {
            EXPECT_EQ(((*flags).*set)(((index++ >> pattern) & 1) != 0), S_OK);
        }
        VekListValVekBaseUnknown_var result;
        int dimension = 0, domains = 0;
        unsigned char f[7] = {};
        EXPECT_EQ(VekIMoxProfileGeoms_var(subset)->Evaluate(result, dimension, domains, f[0], f[1], f[2], f[3], f[4],
                                                            f[5], f[6], 0),
                  S_OK);
        return subset;
    }

    std::vector<VekISpecObject_var> geometry_;
};

TEST_F(ProfileTest, EachMethodThroughAProfileGivesWhatItsSubsetGives) {
    for (int pattern = 0; pattern < 3; ++pattern)
        for (const Method& m : TheTwentyMethods()) {
            SCOPED_TRACE(std::string(m.name) + ", flag pattern " + std::to_string(pattern));
            VekISpecObject_var behind = Twin(pattern);
            VekISpecObject_var alone = Twin(pattern);
            VekISpecObject_var profile = MakeProfile(behind);
            ASSERT_TRUE(profile);
            ASSERT_EQ(StateOf(behind), StateOf(alone));
            std::string throughProfile, direct;
            EXPECT_EQ(m.call(profile.get(), geometry_, throughProfile), m.call(alone.get(), geometry_, direct));
            EXPECT_EQ(throughProfile, direct);
            EXPECT_EQ(StateOf(behind), StateOf(alone));
        }
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(ProfileTest, ASubsetChangedThroughItsProfileShowsTheChange) {
    VekISpecObject_var subset = Twin();
    VekISpecObject_var profile = MakeProfile(subset);
    bool manifold = false;
    EXPECT_EQ(VekIMoxProfileGetProperties_var(profile)->GetCheckManifold(manifold), S_OK);
    EXPECT_TRUE(manifold);
    VekListValVekBaseUnknown_var items = List({geometry_[3], geometry_[3]});
    EXPECT_EQ(VekIMoxProfileGeoms_var(profile)->SetInputGeoms(items, 0), S_OK);
    EXPECT_EQ(Names(items), Names(List({geometry_[3]})));
    EXPECT_EQ(Inputs(subset), Names(List({geometry_[0], geometry_[2], geometry_[1], geometry_[3]})));
    bool g0 = true;
    EXPECT_EQ(VekIMoxProfileGetProperties_var(subset)->GetCheckG0(g0), S_OK);
    EXPECT_FALSE(g0);
    EXPECT_EQ(VekIMoxProfileSetProperties_var(profile)->SetCheckG0(true), S_OK);
    EXPECT_EQ(VekIMoxProfileGetProperties_var(subset)->GetCheckG0(g0), S_OK);
    EXPECT_TRUE(g0);
}

// No subset behind the profile: every method fails and gives nothing; a profile without access, or whose subset
// lacks the interface, answers that query's failure.
TEST_F(ProfileTest, AProfileWithoutSubsetFailsEveryMethodAndGivesNothing) {
    VekISpecObject_var subset = Twin();
    VekISpecObject_var orphaned = MakeProfile(subset);
    ASSERT_EQ(VekIZandorSubsetDataManager_var(subset)->DeleteSubset(), S_OK);
    VekISpecObject_var onALine = MakeProfile(Twin());
    ASSERT_EQ(VekSpecAttrByName::SetLink(onALine.get(), "ProfileSubset", geometry_[1].get()), S_OK);
    VekISpecObject_var bare = MakeTestFeature("BareProfileMox", View().get());
    struct Case {
        const char* what;
        VekISpecObject_var profile;
        HRESULT expected;
    };
    const Case cases[] = {
        {"its subset deleted", orphaned, E_FAIL},
        {"a line as its subset", onALine, E_NOINTERFACE},
        {"no profile access", bare, E_NOINTERFACE},
    };
    for (const Case& c : cases) {
        for (const Method& m : TheTwentyMethods()) {
            SCOPED_TRACE(std::string(c.what) + ", " + m.name);
            std::string outputs;
            EXPECT_EQ(m.call(c.profile.get(), geometry_, outputs), c.expected);
            EXPECT_EQ(outputs, m.untouched(geometry_));
        }
    }
    EXPECT_EQ(LogSize(), 0u);
}

}  // namespace
}  // namespace profile_test
