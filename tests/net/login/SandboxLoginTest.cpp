// The client's commands against the sandbox, which shares no code with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "core/GlobalManager.h"
#include "core/ResourceManager.h"
#include "core/notify/Observing.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "host/Host.h"
#include "model/city/CPlayersInfo.h"
#include "model/login/LoginTopics.h"
#include "model/login/ServiceInfo.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "net/socket/SocketClient.h"
#include "support/Sandbox.h"
#include "support/engine/LogWatch.h"

namespace oblin::test {
namespace {

using namespace std::chrono_literals;

class SandboxLogin : public testing::Test, Host {
protected:
    // The members exist before this body runs, so the sandbox can already name its package folder.
    // That folder must be set before the two init calls, which load from the resources.
    SandboxLogin() {
        Host::install(this);
        globals().storageRoot.clear();
        engine::files().setPackage(sandbox_.packageFolder().string());
        resources().initAppVersionFile();
        resources().initServerInfo();
    }

    ~SandboxLogin() override {
        // The destructor body runs before the members are destroyed, so the client's socket goes
        // away while the sandbox still exists.
        tvel::SocketClient::destroyInstance();
        Host::install(nullptr);
    }

    /// Runs the network until the topic is posted; -1 without a code.
    static int codeOf(Topic<NetworkState> topic) {
        std::optional<int> code;
        Subscriptions listening;
        listening.observe(topic, [&](const NetworkState* state) { code = state ? state->code : -1; });
        // Gives up after 10000 rounds of at least 1 ms, thus no sooner than ten seconds. A timeout
        // also returns -1, the same as a post without data.
        for (int waited = 0; !code && waited < 10000; ++waited) {
            engine::http().deliver();
            tvel::SocketClient::getInstance()->dispatchResponseCallbacks();
            std::this_thread::sleep_for(1ms);
        }
        return code.value_or(-1);
    }

    /// Logs in and asks for the first slot's user information.
    static int enter() {
        // The request goes out before codeOf subscribes. This relies on answers being delivered by
        // the pumping there, not during the call itself.
        network().postLoginProtocol();
        EXPECT_EQ(codeOf(kLoginAnswered), 0);
        network().postGetRoleInfoProtocol();
        EXPECT_EQ(codeOf(kRoleOperationAnswered), 0);
        // Without a role in slot 0, the role id stays as it was.
        for (const auto& [uid, role] : CCreateRoleInfos::getInstance()->roles) {
            if (role.slot == 0) network().setRoleId(uid);
        }
        network().postGetUInfoProtocol();
        return codeOf(kUserInfoAnswered);
    }

private:
    std::string imei() override { return "newcomer"; }

    // Declared before the sandbox and so destroyed after it, which keeps the log watched while the
    // sandbox shuts down.
    LogWatch log_;
    Sandbox sandbox_;
};

TEST_F(SandboxLogin, ANewcomerCreatesAHeroAndFindsItAgain) {
    network().postServiceInfo();
    ASSERT_EQ(codeOf(kServerListAnswered), 0);
    const auto& servers = ServiceInfo::getInstance()->servers;
    const auto meadow = std::ranges::find(servers, "Green Meadow", &ServiceInfo::Info::name);
    ASSERT_NE(meadow, servers.end());
    network().setLoginServerAddress(meadow->address);

    // The first slot has no hero yet, which the user information reports as 6; once one is
    // created, the same steps return 0.
    ASSERT_EQ(enter(), 6);
    player().roleName = "Li";
    network().postRegUserProtocol(1, network().roleId());
    ASSERT_EQ(codeOf(kRoleCreationAnswered), 0);

    // Wipes what the client knows, so that the name and values checked below must come from the
    // sandbox and not from the creation above.
    player() = {};
    ASSERT_EQ(enter(), 0);
    network().postLineInfoProtocol();
    EXPECT_EQ(codeOf(kLineInfoAnswered), 0);

    const CRoleInfo& hero = player().heroes.at(0);
    EXPECT_EQ(std::tie(hero.name, hero.occupation, hero.level), std::tuple("Li", 1, 1));
    EXPECT_GT(hero.life, 0);
    EXPECT_NE(hero.ratings, Ratings<double>{});
    EXPECT_FALSE(player().skills.empty());
    EXPECT_FALSE(CPlayersInfo::getInstance()->players.empty());
}

}  // namespace
}  // namespace oblin::test
