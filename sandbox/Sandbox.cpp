/*
 * Runs the login, game, server-list and update servers in one process and lets a caller inspect
 * and change the game while they run. The constructor opens the login and game ports first,
 * because the server list names them, then starts the two web servers and at last the event loop.
 * From then on server_ is read and altered through loop_.call, which keeps the caller's thread
 * from touching it beside the connections; ask is the form that brings back an answer. The update
 * site is reached directly, without the loop.
 */
#include "sandbox/Sandbox.h"

#include <fmt/core.h>

#include <functional>
#include <map>

#include "sandbox/features/GuildWar.h"
#include "sandbox/features/Login.h"
#include "sandbox/features/Tasks.h"
#include "sandbox/features/Walkers.h"
#include "sandbox/game/Server.h"
#include "sandbox/web/Certificates.h"
#include "sandbox/web/UpdateSite.h"

namespace sandbox {
namespace {

using namespace std::chrono_literals;

/// Nothing listens on this port.
constexpr int kNowhere = 1;

std::string address(int port) {
    return fmt::format("127.0.0.1:{}", port);
}

/// `loginPort` gives the port of the login server that answers with a refusal, or with 0 for the one that admits.
std::string serverList(World& world, const std::function<int(int)>& loginPort) {
    std::string text = "<servers>";
    for (const Json& row : world.rows("SELECT * FROM srv_server ORDER BY rowid")) {
        text += fmt::format("{},{},{},{},{};", row["GROUP_ID"].get<int>(), row["KIND"].get<int>(),
                            row["NAME"].get<std::string>(), row["STATE"].get<int>(),
                            address(row["REACHABLE"] == 1 ? loginPort(row["REFUSAL"].get<int>()) : kNowhere));
    }
    return text;
}

class RunningSandbox final : public Sandbox {
public:
    explicit RunningSandbox(const Options& options) : updates_(options.data / "updates"), server_(options) {
        ports_.login = listen(options.ports.login, Stage::LoginServer);
        ports_.game = listen(options.ports.game, Stage::GameServer);
        server_.gameAddress = address(ports_.game);
        placeWalkers(server_);

        std::map<int, int> refusingPorts;
        // Each distinct refusal gets a login port of its own: 0 lets the system pick a free one,
        // and a session takes its refusal from the port it came in on. Unreachable rows count too,
        // so the at() below finds an entry for any non-zero refusal in the table.
        for (const Json& row : server_.world.rows("SELECT DISTINCT REFUSAL FROM srv_server WHERE REFUSAL != 0")) {
            const int refusal = row["REFUSAL"].get<int>();
            refusingPorts[refusal] = listen(0, Stage::LoginServer, refusal);
        }
        const auto loginPort = [&](int refusal) { return refusal ? refusingPorts.at(refusal) : ports_.login; };
        const WebServer::Page list{serverList(server_.world, loginPort)};
        // The page is captured by value because the list server keeps this handler after the
        // constructor's locals are gone. loginPort holds references to those locals and so may not
        // be kept beyond the constructor.
        const auto listSite = [list](const std::string& path, std::size_t) {
            return path == "/servers" ? std::optional(list) : std::nullopt;
        };
        ports_.list = listServer_.emplace(options.ports.list, listSite).port();

        const Certificates certificates = Certificates::in(options.data);
        const auto updateSite = std::bind_front(&UpdateSite::get, &updates_);
        ports_.update = updateServer_.emplace(options.ports.update, updateSite, &certificates).port();

        // Started last: up to here the constructor works on server_ directly, without loop_.call.
        loop_.every(1s, [this] { server_.tick(); });
        loop_.start();
    }

    Ports ports() const override { return ports_; }

    int createHero(const std::string& account, const std::string& name, int occupation) override {
        return ask([&] {
            // Slot 0 means that the account has no room. The slot found becomes the hero's uid,
            // and finding it, checking the name and adding the hero happen in one call, so nothing
            // else on the loop can take either in between.
            const int slot = server_.accounts.freeSlot(account);
            if (slot == 0 || server_.accounts.findByName(name)) throw std::invalid_argument("no room for " + name);
            return addHero(server_, {.uid = slot, .account = account, .name = name, .occupation = occupation}).uid;
        });
    }

    Hero hero(const std::string& name) override {
        // The lambda returns by value, so the hero is copied on the loop and the caller holds
        // nothing that the game may still change.
        return ask([&] { return named(name); });
    }

    void alterHero(const std::string& name, const std::function<void(Hero&)>& change) override {
        loop_.call([&] {
            Hero& hero = named(name);
            change(hero);
            // Saved whether or not he is playing; a session exists only while he is, and settling
            // it lets his client hear of the change at once.
            server_.accounts.save(hero);
            if (Session* session = server_.player(hero.uid)) session->settle();
        });
    }

    GuildBook guilds() override {
        return ask([&] { return server_.guilds.book; });
    }

    void alterGuilds(const std::function<void(GuildBook&)>& change) override {
        loop_.call([&] {
            change(server_.guilds.book);
            server_.guilds.save();
        });
    }

    void setWarPhase(int area, int phase) override {
        loop_.call([&] {
            startWarPhase(server_, area, phase);
            // Ticking here spares the caller the wait of up to a second for the timer.
            server_.tick();
        });
    }

    void skipToTask(const std::string& name, int task) override {
        alterHero(name, [&](Hero& hero) { playUpTo(server_.world, hero, task); });
    }

    std::int64_t now() override {
        return ask([&] { return server_.now(); });
    }

    void setClock(std::int64_t seconds) override {
        loop_.call([&] {
            server_.setClock(seconds);
            server_.tick();
        });
    }

    // With the clock at 1000, advancing by 60 seconds sets it to 1060. The time is read and set in
    // two separate calls on the loop.
    void advanceClock(std::chrono::seconds time) override { setClock(now() + time.count()); }

    void setWalkers(int count) override {
        loop_.call([&] { placeWalkers(server_, count); });
    }

    void cutConnections() override { loop_.closeConnections(); }

    void answerNext(int command, const std::string& json) override {
        // Without any text, kNoReply is scripted in place of a document, since parsing an empty
        // string would throw.
        loop_.call([&] { server_.script.answerNext(command, json.empty() ? Json(kNoReply) : Json::parse(json)); });
    }

    void push(int command, const std::string& json) override {
        loop_.call([&] { server_.pushToAll(command, Json::parse(json)); });
    }

    std::vector<Request> requests(int command) override {
        std::vector<Request> found;
        // Command 0 asks for all requests; any other number must match exactly.
        const auto wanted = [&](const Request& request) { return command == 0 || request.command == command; };
        loop_.call([&] { std::ranges::copy_if(server_.script.heard(), std::back_inserter(found), wanted); });
        return found;
    }

    std::string publishPatch(std::string_view archive) override { return updates_.publishPatch(archive); }

    void publishPackage(const std::string& version, const std::string& fileName, std::string_view content) override {
        updates_.publishPackage(version, fileName, content);
    }

    void cutNextDownload(std::size_t bytes) override { updates_.cutNextDownload(bytes); }
    std::vector<std::size_t> downloadOffsets() override { return updates_.downloadOffsets(); }

private:
    int listen(int port, Stage stage, int loginRefusal = 0) {
        return loop_.listen(port, [this, stage, loginRefusal](Connection& peer) {
            auto session = std::make_unique<Session>(server_, peer, stage);
            session->loginRefusal = loginRefusal;
            return session;
        });
    }

    template <class Question>
    std::invoke_result_t<Question> ask(Question question) {
        // The answer is made first and assigned on the loop, so the result type must be
        // default-constructible and assignable. It is read straight after the call, which
        // therefore has to have finished by then.
        std::invoke_result_t<Question> answer{};
        loop_.call([&] { answer = question(); });
        return answer;
    }

    // The reference leads into the accounts themselves, so call this on the loop and copy whatever
    // must leave it.
    Hero& named(const std::string& name) {
        Hero* hero = server_.accounts.findByName(name);
        if (!hero) throw std::invalid_argument("no hero is called " + name);
        return *hero;
    }

    Ports ports_;
    UpdateSite updates_;
    Server server_;
    // The threads come last, so that they end before what they use.
    EventLoop loop_;
    // Optional, because the list page can be built only once the login ports are known, in the
    // constructor's body.
    std::optional<WebServer> listServer_;
    std::optional<WebServer> updateServer_;
};

}  // namespace

std::unique_ptr<Sandbox> Sandbox::start(const Options& options) {
    return std::make_unique<RunningSandbox>(options);
}

}  // namespace sandbox
