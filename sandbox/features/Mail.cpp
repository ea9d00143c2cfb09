// Mail between heroes: an inbox and a sent box for each, read flags, and attachments that go into the bag whole.
#include "sandbox/features/Bag.h"
#include "sandbox/features/Goods.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

constexpr int kMailbox = 2300;
constexpr int kSend = 2301;
constexpr int kNewMail = 2302;
constexpr int kMarkRead = 2303;
constexpr int kDelete = 2304;
constexpr int kTake = 2305;
constexpr int kWithAttachments = 2;
enum Box { kInbox = 1, kSentBox = 2 };
enum Deletion { kOne = 1, kAll = 2 };
enum TakeRefusal { kTooLittleRoom = 1, kNothingToTake = 2 };
constexpr int kNoSuchRecipient = 5;

Json attachmentsOf(const Mail& mail) {
    Json list = Json::array();
    for (const auto& [goods, count] : mail.attachments) list.push_back({{"id", goods}, {"count", count}});
    return list;
}

// TY is 2 while attachments remain and 1 without them, so a mail emptied by take is listed as a
// plain one from then on.
Json received(const Mail& mail) {
    return {{"SID", mail.id},
            {"SN", mail.correspondent},
            {"IR", mail.read ? 1 : 0},
            {"T", static_cast<std::int32_t>(mail.time)},
            {"TI", mail.title},
            {"TE", mail.body},
            {"TY", mail.attachments.empty() ? 1 : kWithAttachments},
            {"A", attachmentsOf(mail)}};
}

Json sent(const Mail& mail) {
    return {{"SID", mail.id},
            {"RN", mail.correspondent},
            {"T", static_cast<std::int32_t>(mail.time)},
            {"TI", mail.title},
            {"TE", mail.body}};
}

/// A new hero finds the game's own letters waiting, the first of them with a parcel.
void welcome(Server& server, Hero& hero) {
    // The exchange sets the flag and returns its old value, so the letters come once, even if the
    // hero deletes them. mailbox, newMail and send call this before they touch an inbox.
    if (std::exchange(hero.welcomed, true)) return;
    for (const Json& row : server.world.rows("SELECT * FROM srv_welcome_mail ORDER BY ID")) {
        // lastMail numbers both boxes of a hero and is not lowered by a deletion, so an id stands
        // for one mail across inbox and sent box.
        Mail mail{.id = ++hero.lastMail,
                  .correspondent = row.at("SENDER"),
                  .time = server.now(),
                  .title = row.at("TITLE"),
                  .body = row.at("BODY")};
        for (const auto& [goods, count] : goodsOf(row.at("ATTACHMENTS"))) mail.attachments.emplace_back(goods, count);
        hero.inbox.push_back(std::move(mail));
    }
}

bool hasUnread(const Hero& hero) {
    return std::ranges::any_of(hero.inbox, [](const Mail& mail) { return !mail.read; });
}

Json mailbox(Session& session, const Json&) {
    Hero& hero = session.hero();
    welcome(session.server, hero);
    Json inbox = Json::array();
    Json outbox = Json::array();
    for (const Mail& mail : hero.inbox) inbox.push_back(received(mail));
    for (const Mail& mail : hero.sent) outbox.push_back(sent(mail));
    return {{"RES", 0}, {"RL", inbox}, {"SL", outbox}};
}

Json send(Session& session, const Json& request) {
    Server& server = session.server;
    Hero& me = session.hero();
    const std::string name = request.at("NA");
    // findAnyone also knows the walkers, who have no inbox; only findByName below gives a hero who
    // can receive mail.
    const Hero* anyone = server.findAnyone(name);
    if (!anyone || anyone->uid == me.uid) return {{"RES", kNoSuchRecipient}};
    const std::string title = request.at("TI");
    const std::string body = request.at("TE");
    // A walker reads nothing; a hero finds the mail in his inbox, and is told at once when he plays.
    if (Hero* other = server.accounts.findByName(name)) {
        // The letters go in first, so that they take the lower ids and stand before this mail.
        welcome(server, *other);
        other->inbox.push_back(
            {.id = ++other->lastMail, .correspondent = me.name, .time = server.now(), .title = title, .body = body});
        // Saved at once, since the recipient may have no session of his own at the moment.
        server.accounts.save(*other);
        if (Session* listener = server.player(other->uid)) listener->push(kNewMail, {{"RES", 0}, {"SHINE", 1}});
    }
    // The sender's copy has an id from his own counter, so it can differ from the recipient's. It
    // is kept even when the mail went to a walker.
    me.sent.push_back(
        {.id = ++me.lastMail, .correspondent = anyone->name, .time = server.now(), .title = title, .body = body});
    return {{"RES", 0}, {"SID", me.sent.back().id}, {"T", static_cast<std::int32_t>(server.now())}};
}

Json newMail(Session& session, const Json&) {
    welcome(session.server, session.hero());
    return {{"RES", 0}, {"SHINE", hasUnread(session.hero()) ? 1 : 0}};
}

Json markRead(Session& session, const Json& request) {
    const int id = request.at("SID");
    for (Mail& mail : session.hero().inbox) {
        if (mail.id == id) mail.read = true;
    }
    return kNoReply;
}

Json remove(Session& session, const Json& request) {
    const int box = request.at("F");
    const int id = request.at("SID");
    if (box != kInbox && box != kSentBox) return {{"RES", 5}, {"F", box}, {"T", request.at("T")}, {"SID", id}};
    std::vector<Mail>& mails = box == kInbox ? session.hero().inbox : session.hero().sent;
    // Clearing ignores the id and succeeds on an empty box; any other T deletes by id and fails
    // when no mail has it.
    if (request.at("T") == kAll) {
        mails.clear();
    } else if (std::erase_if(mails, [id](const Mail& mail) { return mail.id == id; }) == 0) {
        return {{"RES", 5}, {"F", box}, {"T", request.at("T")}, {"SID", id}};
    }
    return {{"RES", 0}, {"F", box}, {"T", request.at("T")}, {"SID", id}};
}

/// All of a mail's attachments, or none of them when the bag has too little room.
Json take(Session& session, const Json& request) {
    const int id = request.at("SID");
    Hero& hero = session.hero();
    const auto mail = std::ranges::find(hero.inbox, id, &Mail::id);
    if (mail == hero.inbox.end() || mail->attachments.empty()) return {{"RES", kNothingToTake}, {"SID", id}};
    // The goods are tried on a copy, so a refusal leaves the hero as he was.
    Hero after = hero;
    Goods goods;
    // Entries of the same item are added up: 3 and 2 become 5, so that the check below sees the
    // total.
    for (const auto& [item, count] : mail->attachments) goods[item] += count;
    grant(session.world, after, goods);
    for (const auto& [item, count] : goods) {
        // Room is judged by the result. With 4 in the bag before and 5 granted there must be 9
        // after; fewer means that some did not fit. Goods kept outside the bag are not checked.
        if (liesInBag(item) && countInBag(after, item) - countInBag(hero, item) != count) {
            return {{"RES", kTooLittleRoom}, {"SID", id}};
        }
    }
    // Searched again because the first iterator belongs to the inbox of hero, not of the copy.
    // Clearing the list makes a second take end in kNothingToTake.
    std::ranges::find(after.inbox, id, &Mail::id)->attachments.clear();
    hero = std::move(after);
    return {{"RES", 0}, {"SID", id}};
}

}  // namespace

Feature mailFeature() {
    return {.commands = {{kMailbox, mailbox},
                         {kSend, send},
                         {kNewMail, newMail},
                         {kMarkRead, markRead},
                         {kDelete, remove},
                         {kTake, take}}};
}

}  // namespace sandbox
