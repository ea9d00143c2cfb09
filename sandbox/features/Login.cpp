/*
 * Takes a player from the login server to a hero in play. logIn hands out the game server's
 * address; there userInformation checks the signature, records the account in session.account and
 * either starts the hero of the requested uid or offers an empty slot with suggested names.
 * createRole works only after that, since it takes the account from the session and not from the
 * request. Both ways into the game end in startPlaying, which brings the hero up to date before it
 * builds the reply.
 */
#include "sandbox/features/Login.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "sandbox/features/Attributes.h"
#include "sandbox/features/Bag.h"
#include "sandbox/features/Functions.h"
#include "sandbox/features/Pets.h"
#include "sandbox/features/Skills.h"
#include "sandbox/features/Stamina.h"

namespace sandbox {
namespace {

constexpr std::string_view kProduct = "tavelin";
constexpr int kServerId = 1;
// Sent as RID of the empty slot that listRoles adds after the heroes.
constexpr int kNoHero = -1;
/// The name box takes 15 letters, or 7 Chinese ones of three bytes each.
constexpr std::size_t kLongestName = 24;

// The values are also the SEX column of srv_name, so their order must match the table.
enum NamePart { kBoy, kGirl, kFamily };
enum RoleOperation { kList, kDelete };
enum InfoResult { kSlotIsEmpty = 1, kBadSignature = 2, kNotYours = 3 };
enum CreationResult { kNoSlot = 1, kNameNotAllowed = 2, kNameTaken = 3, kNoSuchClass = 4 };

// Gives 32 lowercase hex digits; the width of two keeps leading zeros, so a byte of 10 becomes 0a.
std::string md5(const std::string& text) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// The signed text joins the account, the product and LOGIN_TIME with underscores and puts
// LOGIN_SUFFIX straight after the time. A missing field of the request counts as empty text.
bool isSigned(const World& world, const Json& request) {
    const std::string expected = md5(fmt::format("{}_{}_{}{}", request.value("AC", ""), kProduct,
                                                 world.setting("LOGIN_TIME"), world.setting("LOGIN_SUFFIX")));
    const std::string given = request.value("SIGN", "");
    // The sizes must match first, as CRYPTO_memcmp reads that many bytes from both sides. Its
    // running time does not depend on where they differ.
    return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

bool isAllowedName(const std::string& name) {
    // Quotes, and what would break the client's file of remembered roles.
    const auto isForbidden = [](unsigned char letter) { return letter < ' ' || std::strchr("'\",;\\", letter); };
    // The dump drops invalid bytes and adds two quotes, so a valid name of 3 bytes gives 5.
    // Escapes would lengthen it and could hide a dropped byte, but the characters that need them
    // are refused below.
    const bool isUtf8 = Json(name).dump(-1, ' ', false, Json::error_handler_t::ignore).size() == name.size() + 2;
    return !name.empty() && name.size() <= kLongestName && name.front() != ' ' && name.back() != ' ' && isUtf8 &&
           std::ranges::none_of(name, isForbidden);
}

std::string suggestName(Server& server, NamePart sex) {
    const auto any = [&](NamePart part) -> std::string {
        return server.anyOf(server.world.rows("SELECT TEXT FROM srv_name WHERE SEX = ?", {part})).at("TEXT");
    };
    std::string stem = any(sex) + ' ';
    stem += any(kFamily);
    std::string name = stem;
    // The number replaces the last one tried, since it is put after the stem: Ann Lee, Ann Lee2,
    // Ann Lee3. The name is not reserved, so createRole checks it again.
    for (int number = 2; server.findAnyone(name); ++number) name = stem + std::to_string(number);
    return name;
}

Json startPlaying(Session& session, Hero& hero) {
    session.play(hero);
    // These may change the hero, so they must come before his figures are worked out.
    session.server.turnDay(hero);
    rest(hero, session.server.now());
    const Json& figures = session.view.figures = figuresOf(session.world, hero);

    Json role = figures.at("ROLE");
    role.update({{"NAME", hero.name},
                 {"SEX", hero.sex()},
                 {"OCCU", hero.occupation},
                 {"EQUIPLIST", wornList(session.world, hero)}});
    Json info{{"UID", hero.uid},
              {"SEX", hero.sex() != 0},
              {"CAMPID", hero.camp},
              {"ST_T", hero.staminaPurchases},
              {"MAX_STRENGTH", kFullStamina},
              {"x", hero.x},
              {"y", hero.y},
              {"cjid", hero.city},
              {"LVIP", hero.vip},
              {"TITLE", hero.title},
              {"PET", hero.pet},
              {"FUNCTIONS", functionsAtLogin(session)},
              {"ROLELIST", Json::array({role})},
              {"SK", skillsAtLogin(session)}};
    // Figures replace entries above that have the same key; the zeros and FPET written after them
    // replace the figures in turn.
    info.update(figures.at("UDATA"));
    // The client would keep a missing number as the smallest integer.
    for (const char* key : {"STONE", "WUHUN", "PET_RID", "OT", "OE"}) info[key] = 0;
    info["FPET"] = fightingPet(hero);
    return {{"RES", 0}, {"UINFO", info}, {"PET", hero.pet}, {"SID", kServerId}};
}

Json logIn(Session& session, const Json& request) {
    if (request.at("PID") != kProduct) return {{"RES", 1}};
    if (session.loginRefusal) return {{"RES", session.loginRefusal}};
    return {{"RES", 0}, {"ADDR", session.server.gameAddress}};
}

Json listRoles(Session& session, const std::string& account) {
    Json roles = Json::array();
    for (const Hero* hero : session.server.accounts.heroesOf(account)) {
        const Json role = figuresOf(session.world, *hero).at("ROLE");
        roles.push_back({{"PUID", hero->uid}, {"RID", role.at("ID")}, {"NA", hero->name}, {"LV", hero->level}});
    }
    // freeSlot gives 0 when the account has no slot left, and then the list holds heroes only.
    if (const int slot = session.server.accounts.freeSlot(account)) {
        roles.push_back({{"PUID", slot}, {"RID", kNoHero}, {"NA", ""}, {"LV", 0}});
    }
    return {{"RES", 0}, {"RL", roles}};
}

Json operateRoles(Session& session, const Json& request) {
    const std::string account = request.at("AC");
    if (request.at("T") == kList) return listRoles(session, account);

    Server& server = session.server;
    const Hero* hero = server.accounts.find(request.at("PUID"));
    if (request.at("T") != kDelete || !hero || hero->account != account) return {{"RES", 1}};
    // The hero is taken out of play before he is removed. The player's own session only stops
    // playing, because it still has to carry this reply.
    if (Session* player = server.player(hero->uid)) player == &session ? session.stopPlaying() : player->disconnect();
    server.accounts.remove(hero->uid);
    return {{"RES", 0}};
}

Json userInformation(Session& session, const Json& request) {
    Server& server = session.server;
    if (!isSigned(session.world, request)) return {{"RES", kBadSignature}};
    const std::string& account = session.account.emplace(request.at("AC").get<std::string>());

    Hero* hero = server.accounts.find(request.at("PUID"));
    if (hero && hero->account == account) return startPlaying(session, *hero);
    const int slot = hero ? 0 : server.accounts.freeSlot(account, request.at("PUID"));
    if (slot == 0) return {{"RES", kNotYours}};
    return {{"RES", kSlotIsEmpty},
            {"AUTO_NAME", {{"BOY_NAME", suggestName(server, kBoy)}, {"GIRL_NAME", suggestName(server, kGirl)}}},
            {"PUID", slot},
            {"SID", kServerId}};
}

Json randomName(Session& session, const Json& request) {
    return {{"RES", 0}, {"NAME", suggestName(session.server, request.at("ID") == kGirl ? kGirl : kBoy)}};
}

Json createRole(Session& session, const Json& request) {
    Server& server = session.server;
    if (!session.account) return {{"RES", kNoSlot}};
    const Hero hero{.uid = request.at("PUID"),
                    .account = *session.account,
                    .name = request.at("NAME"),
                    .occupation = request.at("OCCU")};
    // A uid of 0 is refused by itself, because freeSlot also answers 0 when no slot is left and
    // the comparison would then succeed.
    if (hero.uid == 0 || server.accounts.freeSlot(hero.account, hero.uid) != hero.uid) return {{"RES", kNoSlot}};
    if (!isAllowedName(hero.name)) return {{"RES", kNameNotAllowed}};
    if (server.findAnyone(hero.name)) return {{"RES", kNameTaken}};
    if (session.world.row("SELECT 1 FROM srv_class WHERE OCCUPATION = ?", {hero.occupation}).is_null()) {
        return {{"RES", kNoSuchClass}};
    }
    return startPlaying(session, addHero(server, hero));
}

}  // namespace

// Works on its own copy until the store takes it; the reference returned is to the stored hero,
// the one to change from then on.
Hero& addHero(Server& server, Hero hero) {
    hero.restingSince = server.now();
    server.turnDay(hero);
    learnSkills(server.world, hero);
    packStartingBag(server.world, hero);
    return server.accounts.add(hero);
}

Feature loginFeature() {
    return {.commands = {{1, logIn, Stage::LoginServer},
                         {12, operateRoles, Stage::GameServer},
                         {2, userInformation, Stage::GameServer},
                         {11, randomName, Stage::GameServer},
                         {3, createRole, Stage::GameServer}}};
}

}  // namespace sandbox
