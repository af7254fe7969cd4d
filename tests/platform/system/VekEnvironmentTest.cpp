/*
 * Checks that an environment switch can be overridden until it is first read, and that the first
 * read fixes the answer for the rest of the process. The answers are global state, so a case that
 * reused another's name would depend on the order of the tests.
 */
#include <gtest/gtest.h>

#include "VekEnvironment.h"

// Names are unique to each case: an answer, once read, is fixed for the whole test program.
TEST(VekEnvironment, OverrideBeforeFirstReadDecidesTheAnswer) {
    ASSERT_EQ(VekEnvironment::Override("VEK_TEST_ENV_ON", true), S_OK);
    ASSERT_EQ(VekEnvironment::Override("VEK_TEST_ENV_OFF", false), S_OK);
    EXPECT_TRUE(VekGetEnv("VEK_TEST_ENV_ON"));
    EXPECT_FALSE(VekGetEnv("VEK_TEST_ENV_OFF"));
}

TEST(VekEnvironment, LastOverrideBeforeTheReadWins) {
    ASSERT_EQ(VekEnvironment::Override("VEK_TEST_ENV_TWICE", true), S_OK);
    ASSERT_EQ(VekEnvironment::Override("VEK_TEST_ENV_TWICE", false), S_OK);
    // This is the first read of the name, so both overrides above were still accepted.
    EXPECT_FALSE(VekEnvironment::IsSet("VEK_TEST_ENV_TWICE"));
}

TEST(VekEnvironment, AnswerIsKeptAfterTheFirstRead) {
    ASSERT_EQ(VekEnvironment::Override("VEK_TEST_ENV_KEPT", true), S_OK);
    ASSERT_TRUE(VekEnvironment::IsSet("VEK_TEST_ENV_KEPT"));
    // The read above has fixed the answer. The late override is refused and leaves true in place.
    EXPECT_EQ(VekEnvironment::Override("VEK_TEST_ENV_KEPT", false), E_ACCESSDENIED);
    EXPECT_TRUE(VekEnvironment::IsSet("VEK_TEST_ENV_KEPT"));
}

TEST(VekEnvironment, AbsentVariableReadsAsNotSetAndCannotBeOverriddenLater) {
    EXPECT_FALSE(VekGetEnv("VEK_TEST_ENV_NEVER_DEFINED_7Q"));
    // A read that finds no variable fixes its answer as well, here as not set.
    EXPECT_EQ(VekEnvironment::Override("VEK_TEST_ENV_NEVER_DEFINED_7Q", true), E_ACCESSDENIED);
    EXPECT_FALSE(VekGetEnv("VEK_TEST_ENV_NEVER_DEFINED_7Q"));
}

TEST(VekEnvironment, NullOrEmptyNameIsRefused) {
    EXPECT_FALSE(VekGetEnv(nullptr));
    EXPECT_FALSE(VekGetEnv(""));
    EXPECT_EQ(VekEnvironment::Override(nullptr, true), E_INVALIDARG);
    EXPECT_EQ(VekEnvironment::Override("", true), E_INVALIDARG);
}
