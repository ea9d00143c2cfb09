// Talk between players, the walkers' remarks, the marquee and the notice.
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

constexpr int kChat = 501;
constexpr int kWhisper = 1405;
constexpr int kMarquee = 2801;
constexpr int kGeneralChannel = 0;
// A whisper's refusals: to nobody of that name, or to someone who cannot hear it now (the speaker himself too).
constexpr int kNotThere = 1;
constexpr int kNoSuchPlayer = 2;
constexpr std::size_t kLongestMessage = 512;
constexpr std::int64_t kSecondsBetweenRemarks = 30;
constexpr std::int64_t kSecondsBetweenMarquees = 120;

Json message(const Hero& speaker, int channel, const std::string& text) {
    return {{"ChatType", channel},
            {"SPlayer", {{"UID", speaker.uid}, {"NAME", speaker.name}, {"SEX", speaker.sex()}}},
            {"MsgContent", text}};
}

/// The speaker hears himself too: that is how his line gets into his history.
Json say(Session& session, const Json& request) {
    const std::string text = request.at("MsgContent");
    if (text.empty() || text.size() > kLongestMessage) return kNoReply;
    session.server.pushToAll(kChat, message(session.hero(), request.at("ChatType"), text));
    return kNoReply;
}

/// Without a text it only asks whether the other is there.
Json whisper(Session& session, const Json& request) {
    Server& server = session.server;
    const std::string name = request.at("NAME");
    const std::string text = request.at("MSG");
    const Hero* other = name.empty() ? server.findAnyone(request.at("UID").get<int>()) : server.findAnyone(name);
    Session* listener = other ? server.player(other->uid) : nullptr;
    if (!other) return {{"RES", kNoSuchPlayer}, {"UID", -1}};
    const bool isAway = !listener && server.accounts.find(other->uid);
    if (isAway || listener == &session || text.size() > kLongestMessage) return {{"RES", kNotThere}, {"UID", -1}};
    if (listener && !text.empty()) {
        listener->push(kWhisper, {{"UID", session.hero().uid}, {"NAME", session.hero().name}, {"MSG", text}});
    }
    return {{"RES", 0}, {"UID", other->uid}};
}

Json notice(Session& session, const Json& request) {
    const Json& row = session.world.row("SELECT TEXT FROM srv_notice WHERE KIND = ?", {request.at("T").get<int>()});
    if (row.is_null()) return {{"RES", 2}};
    return {{"RES", 0}, {"TEXT", row.at("TEXT")}};
}

void speakUp(Server& server) {
    if (server.every(kSecondsBetweenRemarks) && !server.walkers.empty()) {
        Walker& walker = server.anyOf(server.walkers);
        server.pushToAll(kChat, message(walker.hero, kGeneralChannel, walker.lines.front()));
        std::ranges::rotate(walker.lines, walker.lines.begin() + 1);
    }
    if (server.every(kSecondsBetweenMarquees)) {
        const Json& texts = server.world.rows("SELECT TEXT FROM srv_marquee");
        server.pushToAll(kMarquee,
                         texts.at(static_cast<std::size_t>(server.now() / kSecondsBetweenMarquees) % texts.size()));
    }
}

}  // namespace

Feature chatFeature() {
    return {.commands = {{kChat, say}, {kWhisper, whisper}, {3800, notice}}, .tick = speakUp};
}

}  // namespace sandbox
