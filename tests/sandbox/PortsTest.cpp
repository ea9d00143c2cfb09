// The ports of a test's servers stay its own for the whole test, also while the servers are down for a restart, since
// the tests of a run go on at the same time.
#include <gtest/gtest.h>

#include "support/Programs.h"
#include "support/Sandbox.h"

namespace oblin::test {
namespace {

constexpr int kBlock = 4;

bool overlap(int first, int other) {
    return other < first + kBlock && first < other + kBlock;
}

TEST(SandboxPorts, ThoseOfAStoppedSandboxAreNeverHandedOutAgainUntilItStartsOnThem) {
    Sandbox sandbox;
    const int first = sandbox.ports().list;
    sandbox.stop();
    std::vector<int> handedOut{first};
    for (int asked = 0; asked < 3; ++asked) {
        const int next = freePorts(kBlock);
        for (const int earlier : handedOut) EXPECT_FALSE(overlap(earlier, next)) << earlier << " and " << next;
        handedOut.push_back(next);
    }
    sandbox.start();
    const Sandbox::Ports ports = sandbox.ports();
    EXPECT_EQ(std::vector({ports.list, ports.update, ports.login, ports.game}),
              std::vector({first, first + 1, first + 2, first + 3}));
}

}  // namespace
}  // namespace oblin::test
