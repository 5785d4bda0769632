/*
 * Checks that Escape pressed right after the start changes nothing, while after a wait it brings a
 * question that No withdraws and Yes answers by quitting.
 */
#include "Support/MenuTest.h"

using namespace Engine;

namespace {

using ExitQuestion = MenuTest;

TEST_F(ExitQuestion, IsAskedOnlyAfterAMomentAndCanBeTakenBack) {
    StartWithProfile();
    EXPECT_EQ(Press({Key::Escape}), "MainPanel");
    Play(R"(wait 1.4
            key Escape
            wait 1.3
            tap No
            until not active No
            wait 1.4
            key Escape
            wait 1.3
            tap Yes
            expect quit)");
}

}  // namespace
