// A fixture in which the real socket client is connected to a scripted peer.
#pragma once

#include <gtest/gtest.h>

#include "support/net/ScriptedPeer.h"

namespace oblin::test {

class PeerTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Waits for a response and runs one callback, as a frame of the game would. False when none comes.
    bool dispatch();
    /// Compares the next request with these bytes.
    void expectRequest(int command, std::string_view json);
    /// Sends a reply or a push, and runs its handler.
    void answer(int command, std::string_view json, double timestamp = 0);

    ScriptedPeer peer;
};

}  // namespace oblin::test
