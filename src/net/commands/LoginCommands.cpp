/*
 * Leads the player from the server list to a loaded hero, over one connection to the login server
 * and a second to the game server. Each answer leaves behind what a later step sends: the login
 * gives the game server's address, and the user information may give the role id. The account id,
 * login time and signature are shared by these steps and have to agree with each other. Results
 * are turned into states and posted, and the next step starts from outside, except that a
 * connection, once made, sends its first request itself.
 */
#include "net/commands/LoginCommands.h"

#include <fmt/core.h>

#include "base/Text.h"
#include "base/cipher/Md5.h"
#include "core/GlobalManager.h"
#include "core/ResourceManager.h"
#include "core/SQLiteManager.h"
#include "engine/io/Http.h"
#include "host/Host.h"
#include "model/login/LoginTopics.h"
#include "model/login/SavedRoles.h"
#include "model/login/ServiceInfo.h"
#include "model/player/CPersonalInfo.h"
#include "net/Command.h"
#include "net/commands/MapCommands.h"
#include "net/commands/UserInfoReader.h"
#include "net/socket/SocketClient.h"

namespace oblin {
namespace {

enum Command {
    kLogin = 1,
    kUserInfo = 2,
    kCreateRole = 3,
    kLineInfo = 5,
    kRandomName = 11,
    kRoles = 12,
    kHello = 10000
};

constexpr std::string_view kProductId = "tavelin";
constexpr int kHttpOk = 200;
constexpr int kListUnavailable = 3;
constexpr int kNoHeroYet = 1;

/// One model of phone cannot play the music under its second system version. The text is "maker;model;version".
bool canPlayMusic(std::string_view machineInfo) {
    const std::vector<std::string> fields = splitText(machineInfo, ";");
    // Music is off only if all three conditions meet: three fields, a model containing "9100", and
    // a version that is empty or contains "2.". So "m;9100;2.3" gives false and "m;9100;4.0" gives
    // true. A text with fewer fields cannot be judged and counts as able.
    return fields.size() < 3 || !contains(fields[1], "9100") || !(fields[2].empty() || contains(fields[2], "2."));
}

void onServiceInfo(const engine::HttpResponse& response) {
    // A failed transfer and any status but 200 end alike in state 3, and `ServiceInfo` is left
    // untouched.
    if (!response.succeeded || response.status != kHttpOk) return postState(kServerListAnswered, kListUnavailable);
    ServiceInfo::getInstance()->AnalyzeInfo(response.body);
    ServiceInfo::getInstance()->addUserInfo();
    postState(kServerListAnswered, 0);
}

/// Heroes take the slots from the left, and a slot without one comes last.
std::map<int, CCreateRoleInfo> readRoles(const Reply& reply) {
    const std::vector<Fields> list = reply.getArrayField("RL");
    std::map<int, CCreateRoleInfo> roles;
    int nextSlot = 0;
    for (const Fields& entry : list) {
        const int uid = entry.getIntField("PUID");
        // A uid that comes twice keeps its first entry and takes no second slot.
        if (roles.contains(uid)) continue;
        CCreateRoleInfo& role = roles[uid];
        role.uid = uid;
        role.configId = entry.getIntField("RID");
        role.occupation = db().first("select OCCUPATION from tbl_role_conf where ID=@id", role.configId).getInt(0);
        role.name = entry.getStringField("NA");
        role.level = entry.getIntField("LV");
        // Entries of hero, empty, hero get the slots 0, 2 and 1. This comes after the other fields
        // are filled, as `hasHero` is asked of the role itself.
        role.slot = role.hasHero() ? nextSlot++ : static_cast<int>(list.size()) - 1;
    }
    return roles;
}

// Shared by role creation and the user information, so either way into the game also marks the
// function list as received.
void readOwnInfo(const Fields& userInfo) {
    readUserInfo(userInfo, player());
    globals().functionListReceived = true;
}

}  // namespace

bool LoginCommands::init() {
    loginServerAddress_ = resources().getServerValue("LOGIN_ADDRESS");
    loginTime_ = resources().getServerValue("LOGIN_TIME");
    machineInfo_ = getMachineInfo();
    globals().setMusicState(canPlayMusic(machineInfo_));

    if (resources().getIsSDKVersion()) {
        // In the SDK version the host's user id is the account, and `deviceId_` keeps its initial
        // value, which is still sent as "IMEI".
        accountId_ = getUID_JNI();
    } else {
        deviceId_ = getIMEI_JNI();
        // Falls back to another identifier when the host gives no IMEI. The account is then the
        // device itself.
        if (deviceId_.empty()) deviceId_ = getMacAddrOrAndroidID();
        accountId_ = deviceId_;
    }
    // Takes the account id, which differs from `deviceId_` in the SDK version.
    globals().deviceId = accountId_;
    return true;
}

void LoginCommands::getAccountInfo() {
    // No separator stands between the time and the suffix: account "a", time "t" and suffix "s"
    // give "a_tavelin_ts". The account and time must be those that `postGetUInfoProtocol` sends
    // beside the signature, so a changed account id needs a new signature.
    signature_ = md5Hex(
        fmt::format("{}_{}_{}{}", accountId_, kProductId, loginTime_, resources().getServerValue("LOGIN_SUFFIX")));
}

void LoginCommands::postServiceInfo() {
    engine::http().get(resources().getServerValue("SERVICE_INFO"), "POST ServiceInfo", onServiceInfo);
}

void LoginCommands::saveUserInfo(int occupation, const std::string& roleName, int level) const {
    // The hero is filed under the login server's address, not the game server's.
    if (!roleName.empty()) SavedRoles::save({loginServerAddress_, roleName, std::to_string(level), occupation});
}

void LoginCommands::postLoginProtocol() {
    // The callback is bound to this object, which therefore has to outlive the connection attempt.
    tvel::SocketClient::getInstance()->create(loginServerAddress_,
                                              std::bind_front(&LoginCommands::onconnectionResp, this));
}

void LoginCommands::onconnectionResp(const tvel::TvelResponse& response) {
    if (!response.success) return post(kConnectionFailed, response);
    // Signs here, just before the login, so that an account id set since `init` is covered.
    getAccountInfo();
    postProtocol(kLogin,
                 {{"PID", kProductId},
                  {"IMEI", deviceId_},
                  {"PUID", accountId_},
                  {"MI", machineInfo_},
                  {"V", resources().getAppVersion()}},
                 std::bind_front(&LoginCommands::onLoginCompleted, this));
}

void LoginCommands::onLoginCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {12, 4}}, kUnknownFailure};
    const Outcome outcome = kCodes.read(reply);
    // Kept for `postGetRoleInfoProtocol`, which connects to it. A refused login leaves the earlier
    // address.
    if (outcome.ok()) gameServerAddress_ = reply.getStringField("ADDR");
    postState(kLoginAnswered, outcome);
}

void LoginCommands::postGetRoleInfoProtocol() {
    tvel::SocketClient::getInstance()->create(gameServerAddress_, std::bind_front(&LoginCommands::onGetRoleResp, this));
}

void LoginCommands::onGetRoleResp(const tvel::TvelResponse& response) {
    // Shows a tip and posts nothing, whereas a failure to reach the login server posts
    // `kConnectionFailed`.
    if (!response.success) return NetworkDelegate::current().showTip(text("TIP_ERROR_CONNECTION"));
    postOperRoles(RoleOperation::List);
}

void LoginCommands::postOperRoles(RoleOperation operation, int roleUid) {
    // Listing and deleting share one command and one handler, and the handler looks here to tell
    // them apart. Only the latest operation is remembered.
    CCreateRoleInfos::getInstance()->lastOperation = operation;
    Body body{{"AC", accountId_}, {"T", static_cast<int>(operation)}};
    if (operation == RoleOperation::Delete) body.add({{"PUID", roleUid}});
    postProtocol(kRoles, body, onOperRolesCompleted);
}

void LoginCommands::onOperRolesCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 6}}, kUnknownFailure};
    const Outcome outcome = kCodes.read(reply);
    CCreateRoleInfos& store = *CCreateRoleInfos::getInstance();
    // Only a listing replaces the roles. After a deletion the store still holds what it held
    // before.
    if (outcome.ok() && store.lastOperation == RoleOperation::List) store.roles = readRoles(reply);
    postState(kRoleOperationAnswered, outcome);
}

void LoginCommands::postGetRandomNameProtocol() {
    postProtocol(kRandomName, {{"ID", player().sex ? 1 : 0}}, onGetRandomNameCompleted);
}

void LoginCommands::onGetRandomNameCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 6}, {2, 3}}, kNoPayload};
    const Outcome outcome = kCodes.read(reply);
    CPersonalInfo& me = player();
    // A set `sex` selects the girl's name, in line with the 1 that the request sends. It is read
    // again now, so the value at the time of the answer decides.
    if (outcome.ok()) (me.sex ? me.suggestedGirlName : me.suggestedBoyName) = reply.getStringField("NAME");
    postState(kRandomNameAnswered, outcome);
}

void LoginCommands::postRegUserProtocol(int occupation, int roleUid) {
    // "SEX" is derived from the occupation's parity: occupation 3 sends 1 and occupation 4 sends
    // 0.
    postProtocol(kCreateRole,
                 {{"PUID", roleUid},
                  {"IMEI", deviceId_},
                  {"NAME", player().roleName},
                  {"SEX", occupation % 2},
                  {"OCCU", occupation}},
                 onRegUserCompleted);
}

void LoginCommands::onRegUserCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 7}, {2, 13}, {3, 14}, {4, kUnknownFailure}}, kNoPayload};
    const Outcome outcome = kCodes.read(reply);
    if (outcome.ok()) {
        readOwnInfo(reply.at("UINFO"));
        player().warPet = reply.getIntField("PET");
    }
    postState(kRoleCreationAnswered, outcome);
}

void LoginCommands::postGetUInfoProtocol() {
    postProtocol(kUserInfo,
                 {{"PID", kProductId},
                  {"AC", accountId_},
                  {"PUID", roleId_},
                  {"IMEI", deviceId_},
                  {"TIME", loginTime_},
                  {"SIGN", signature_}},
                 std::bind_front(&LoginCommands::onGetUInfoCompleted, this));
}

void LoginCommands::onGetUInfoCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {kNoHeroYet, 6}, {2, 7}, {3, 8}, {4, 9}, {5, 10}, {6, 11}, {7, 12}},
                                      kNoPayload};
    // Installed whatever the result is. Until this answer arrives, this class has set no callback
    // for a lost connection.
    tvel::SocketClient::getInstance()->setConnectionLostCb(onConnectionLost);

    CPersonalInfo& me = player();
    // Read by hand, because two results carry data: 0 brings the hero, and `kNoHeroYet` brings
    // suggested names and a role id. The second is still posted as state 6.
    const int result = reply.getIntField("RES");
    if (result == 0) {
        const Fields userInfo = reply.at("UINFO");
        readOwnInfo(userInfo);
        readStanding(userInfo, me);
        me.offlineSeconds = userInfo.getIntField("OT");
        me.offlineExperience = userInfo.getIntField("OE");
        me.warPet = userInfo.getIntField("PET");
        me.fightingWarPet = userInfo.getIntField("FPET");
    } else if (result == kNoHeroYet) {
        me.suggestedBoyName = reply.getStringField("AUTO_NAME.BOY_NAME");
        me.suggestedGirlName = reply.getStringField("AUTO_NAME.GIRL_NAME");
        // The server names the role here, and later requests for user information use this id.
        roleId_ = reply.getIntField("PUID");
    }
    if (result == 0 || result == kNoHeroYet) me.sid = reply.getIntField("SID");
    postState(kUserInfoAnswered, kCodes[result]);
}

void LoginCommands::postLineInfoProtocol() {
    postProtocol(kLineInfo, {}, onLineInfoCompleted);
}

void LoginCommands::onLineInfoCompleted(const Reply& reply) {
    if (reply.readable()) MapCommands::getUsersInfo(reply);
    // The line id alone decides the state, and 0 is a valid line.
    postState(kLineInfoAnswered, reply.getIntField("lid") >= 0 ? 0 : kNoPayload);
}

void LoginCommands::postHelloProtocol() {
    postProtocol(kHello);
}

void LoginCommands::onConnectionLost(const tvel::TvelResponse& response) {
    post(kConnectionLost, response);
}

}  // namespace oblin
