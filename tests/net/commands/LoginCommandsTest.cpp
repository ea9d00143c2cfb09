/*
 * Follows a player from the login server to the game server and into the game, with scripted
 * servers standing in for both and for the HTTP server list. The fixture writes a server file and
 * installs a fake phone before it initialises the commands, because device id, address and
 * signature parts come from there. Tests cover the requests and result codes, the filling of
 * player, hero, skill and equipment data, lost and refused connections, and the local file that
 * remembers roles per server and device.
 */
#include "net/commands/LoginCommands.h"

#include <thread>

#include "base/File.h"
#include "base/cipher/Md5.h"
#include "core/GlobalManager.h"
#include "core/ResourceManager.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "host/Host.h"
#include "model/city/CPlayersInfo.h"
#include "model/login/LoginTopics.h"
#include "model/login/ServiceInfo.h"
#include "model/player/CPersonalInfo.h"
#include "support/engine/TempFolder.h"
#include "support/net/CommandTest.h"

namespace oblin::test {
namespace {

// Answers the questions about the device with fixed values. Serial and machine are plain fields,
// so a test can change them and initialise the commands again.
struct Phone : Host {
    std::string imei() override { return serial; }
    std::string hardwareOrDeviceId() override { return "mac"; }
    std::string accountId() override { return "account"; }
    std::string machineInfo() override { return machine; }

    std::string serial = "a1";
    std::string machine = "maker;model;4.0";
};

// 'PUID' is -1 as long as no role has been chosen; the signature test sets one and sees it in the
// request.
constexpr std::string_view kUserInfoRequest =
    "{'PID':'tavelin','AC':'a1','PUID':-1,'IMEI':'a1','TIME':'20200102030405','SIGN':''}";
constexpr std::string_view kCreateRequest = "{'PUID':8,'IMEI':'a1','NAME':'Li','SEX':1,'OCCU':3}";

class Login : public CommandTest {
protected:
    Login() {
        usePackData();
        // Starts with a byte order mark and has Windows line ends, so reading the addresses also
        // shows that both are tolerated.
        folder.write("assets/100/server.ini",
                     fmt::format("\uFEFF[server]\r\nSERVICE_INFO=http://{}/servers\r\nLOGIN_ADDRESS={}\r\n"
                                 "LOGIN_TIME=20200102030405\r\nLOGIN_SUFFIX=_0123456789\r\n",
                                 listServer.address(), peer.address()));
        engine::files().setPackage(folder.path());
        // The order matters: the file must be written and the package folder set before the server
        // information is read, and the host must be installed before init asks it for the device.
        resources().initServerInfo();
        globals().storageRoot = folder.path();
        Host::install(&phone);
        login.init();
        loginRequest = "{'PID':'tavelin','IMEI':'a1','PUID':'a1','MI':'maker;model;4.0','V':'" +
                       resources().getAppVersion() + "'}";
        player().roleName = "Li";
        watch(kServerListAnswered, kLoginAnswered, kRoleOperationAnswered, kUserInfoAnswered, kLineInfoAnswered,
              kRoleCreationAnswered, kRandomNameAnswered, kConnectionLost, kConnectionFailed);
    }
    // The host is a member of this fixture, so it is uninstalled before it is destroyed and leaves
    // no dangling pointer behind.
    ~Login() override { Host::install(nullptr); }

    // Logging in opens a connection, so the peer has to accept it and the client has to process
    // that before any request can be exchanged. A failed assertion leaves only this helper, not
    // the test.
    void logIn() {
        login.postLoginProtocol();
        ASSERT_TRUE(peer.accept() && dispatch());
    }

    void fetchList(int status, std::string_view body) {
        LoginCommands::postServiceInfo();
        // Waits until the request has arrived before answering.
        ASSERT_TRUE(listServer.accept() && listServer.hasBytes(10000));
        const std::string answer =
            fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
        listServer.send(Frame(answer.begin(), answer.end()));
        // The HTTP client hands over its results only when asked, so this keeps delivering until
        // nothing is pending and yields in between to let other threads work.
        for (; engine::http().busy(); std::this_thread::yield()) engine::http().deliver();
    }

    TempFolder folder;
    ScriptedPeer listServer;
    Phone phone;
    LoginCommands login;
    CPersonalInfo& me = player();
    const std::function<void()> askUserInfo = [this] { login.postGetUInfoProtocol(); };
    const std::function<void()> create = [this] { login.postRegUserProtocol(3, 8); };
    std::string loginRequest;
};

TEST_F(Login, TheHostNamesTheDeviceAndDecidesOnMusic) {
    // The machine text is split at semicolons into maker, model and version. Music is off for
    // GT-9100 with version 2.3.6 or an empty one, and on with 4.0.4. Another model keeps it on
    // even with 2.3, and so does a text with too few parts.
    for (const auto& [machine, music] : std::map<std::string, bool>{{"s;GT-9100;2.3.6", false},
                                                                    {"s;GT-9100;", false},
                                                                    {"s;GT-9100;4.0.4", true},
                                                                    {"s;9300;2.3", true},
                                                                    {"s;9100", true}}) {
        phone.machine = machine;
        login.init();
        EXPECT_EQ(globals().getMusicState(), music) << machine;
    }
    // Without a serial number the second device id of the host is used for all three values.
    phone.serial = "";
    login.init();
    EXPECT_EQ(login.deviceId() + login.accountId() + globals().deviceId, "macmacmac");

    // The resource manager is released so that a new one reads the app file written next. With
    // that setting the global device id becomes the host's account id.
    ResourceManager::releaseInstance();
    folder.write("assets/100/app", "IS_SDK_VERSION=1");
    resources().initAppVersionFile();
    LoginCommands withAccount;
    withAccount.init();
    EXPECT_EQ(withAccount.deviceId(), "343439429");
    EXPECT_EQ(globals().deviceId, "account");
}

TEST_F(Login, TheWayLeadsFromTheLoginServerToTheGameServerWithASignature) {
    // Gives hero 101 its occupation 2. Hero 102 has no row, so its occupation stays 0.
    replaceTable("tbl_role_conf", "ID, OCCUPATION", "(101, 2)");
    ScriptedPeer gameServer;
    // The address in this reply decides where the next command connects, which is why the role
    // request below must be accepted by the second peer.
    exchange([&] { logIn(); }, 1, loginRequest, "{'RES':0,'ADDR':'" + gameServer.address() + "'}");

    login.postGetRoleInfoProtocol();
    ASSERT_TRUE(gameServer.accept() && dispatch());
    EXPECT_EQ(gameServer.receive(), requestFrame(12, "{'AC':'a1','T':0}"));
    gameServer.send(
        replyFrame(12,
                   "{'RES':0,'RL':[{'PUID':7,'RID':101,'NA':'Li','LV':9},{'PUID':8,'RID':-1,'NA':'','LV':0},"
                   "{'PUID':9,'RID':102,'NA':'Bo','LV':1}]}"));
    ASSERT_TRUE(dispatch());
    // The last number is the place in the list. Role 8 has no hero, its 'RID' being -1, so it
    // moves behind role 9 and gets 2, though it was sent second.
    EXPECT_EQ(CCreateRoleInfos::getInstance()->roles,
              (std::map<int, CCreateRoleInfo>{
                  {7, {7, 101, 2, "Li", 9, 0}}, {8, {8, -1, 0, "", 0, 2}}, {9, {9, 102, 0, "Bo", 1, 1}}}));

    // A published digest vouches for md5Hex, which the signature expected below relies on.
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    login.setRoleId(8);
    login.postGetUInfoProtocol();
    // The signed text joins account, platform, login time and the suffix from the server file. The
    // suffix brings its own underscore.
    EXPECT_EQ(gameServer.receive(),
              requestFrame(2, "{'PID':'tavelin','AC':'a1','PUID':8,'IMEI':'a1','TIME':'20200102030405','SIGN':'" +
                                  md5Hex("a1_tavelin_20200102030405_0123456789") + "'}"));
    gameServer.send(replyFrame(2, "{'RES':1,'PUID':11,'SID':4,'AUTO_NAME':{'BOY_NAME':'Bo','GIRL_NAME':'Mei'}}"));
    // The reply is sent before the line is cut, so two dispatches are needed: one for the answer
    // and one for the loss, heard as 257.
    gameServer.hangUp();
    ASSERT_TRUE(dispatch() && dispatch());
    EXPECT_EQ(heard(), "130:0 131:6 257");
    // The answer's 'PUID' of 11 replaces the role id 8 chosen before.
    EXPECT_EQ(std::tuple(login.roleId(), me.sid, me.suggestedBoyName, me.suggestedGirlName),
              std::tuple(11, 4, "Bo", "Mei"));
}

TEST_F(Login, AnUnreachableLoginServerIsPostedAndAnUnreachableGameServerIsATip) {
    // The login itself succeeds here; it merely hands out an address where nobody listens, so the
    // failure belongs to the game server and shows as a tip. The second half moves the login
    // server to such an address and gets event 258.
    exchange([&] { logIn(); }, 1, loginRequest, "{'RES':0,'ADDR':'" + ScriptedPeer::deadAddress() + "'}");
    login.postGetRoleInfoProtocol();
    ASSERT_TRUE(dispatch());
    login.setLoginServerAddress(ScriptedPeer::deadAddress());
    login.postLoginProtocol();
    ASSERT_TRUE(dispatch());
    EXPECT_EQ(heard(), "tip(" + text("TIP_ERROR_CONNECTION") + ") 258");
}

TEST_F(Login, RequestsAndResultCodes) {
    // Gives the delete request a role to refer to; it is still listed afterwards.
    CCreateRoleInfos::getInstance()->roles[7] = {};
    // Result numbers have no common meaning across commands: 2 gives 7 for user information, 2 for
    // the login and 3 for a random name. Numbers without a code, such as 8 for user information,
    // end in "none" like an unreadable reply, and so does a line id of -1.
    run({
        {askUserInfo,
         2,
         kUserInfoRequest,
         {{"{'RES':2}", "131:7"}, {"{'RES':7}", "131:12"}, {"{'RES':8}", "131:none"}, {kUnreadable, "131:none"}}},
        {[&] { logIn(); },
         1,
         loginRequest,
         {{"{'RES':2}", "129:2"}, {"{'RES':12}", "129:4"}, {"{'RES':4}", "129:5"}, {kUnreadable, "129:none"}}},
        {[&] { login.postOperRoles(RoleOperation::Delete, 7); },
         12,
         "{'AC':'a1','T':1,'PUID':7}",
         {{"{'RES':0}", "130:0"}, {"{'RES':1}", "130:6"}, {"{'RES':2}", "130:5"}, {kUnreadable, "130:none"}}},
        {LoginCommands::postGetRandomNameProtocol,
         11,
         "{'ID':1}",
         {{"{'RES':0,'NAME':'Mei'}", "135:0"},
          {"{'RES':1}", "135:6"},
          {"{'RES':2}", "135:3"},
          {"{'RES':3}", "135:none"}}},
        {create,
         3,
         kCreateRequest,
         {{"{'RES':1}", "133:7"},
          {"{'RES':2}", "133:13"},
          {"{'RES':3}", "133:14"},
          {"{'RES':4}", "133:5"},
          {"{'RES':5}", "133:none"}}},
        {LoginCommands::postLineInfoProtocol,
         5,
         kNoBody,
         {{"{'lid':-1}", "132:none"}, {"{'lid':0,'usrs':[{'id':5}]}", "132:0"}, {kUnreadable, "132:none"}}},
        {LoginCommands::postHelloProtocol, 10000, kNoBody},
    });
    EXPECT_EQ(CCreateRoleInfos::getInstance()->roles.size(), 1u) << "a delete leaves the list to its screen";
    // The refused replies that follow the granted one leave the suggested name alone.
    EXPECT_EQ(me.suggestedGirlName, "Mei");
    EXPECT_TRUE(CPlayersInfo::getInstance()->players.contains(5));
}

TEST_F(Login, TheUserInformationFillsThePlayer) {
    // The top-level values are mostly a running count, so a value that lands in the wrong field is
    // visible in the comparison below.
    EXPECT_EQ(exchange(askUserInfo, 2, kUserInfoRequest, R"({'RES':0,'SID':30,'UINFO':{
        'UID':1,'SEX':false,'CAMPID':2,'YUELI':3,'COIN':4,'YUANBAO':5,'REPUTATION':6,'REPU_LEVEL':7,'STRENGTH':8,
        'ST_T':9,'MAX_STRENGTH':10,'x':11,'y':12,'cjid':13,'STONE':14,'WUHUN':15,'LVIP':16,'TOTAL_FIGHT_POWER':17,
        'PET_RID':18,'TITLE':19,'OT':20,'OE':21,'PET':22,
        'FUNCTIONS':[{'id':5,'status':1},{'id':6},{'id':5,'status':2}],
        'ROLELIST':[{'ID':101,'NAME':'Li','SEX':0,'LEVEL':3.0,'OCCU':2,'MORALE':50,'PA':9,'LIFE':900,'HIT':1,'DODGE':0.25,
                     'EQUIPLIST':[{'MID':1100001,'EID':77,'LEVEL':3,
                                   'RL':[{'TY':99,'GR':1,'N':1},{'TY':1,'GR':1,'N':2},{'TY':1,'GR':1,'N':5}]}]},
                    {'NAME':'Second'}],
        'SK':[{'ID':210001,'FAT':1.5,'EH':20,'POS':2,'OPEN':1},{'ID':210002,'FAT':-1.0,'EH':-5,'OPEN':2}]}})"),
              "131:0");
    // The order follows the reply, apart from the map position, which is checked on its own. The
    // war pet in combat is not sent and keeps INT_MIN, and 'SID' comes from outside 'UINFO'.
    EXPECT_EQ((std::vector{me.uid,
                           me.campId,
                           me.yueli,
                           me.coin,
                           me.yuanbao,
                           me.reputation,
                           me.reputationLevel,
                           me.stamina,
                           me.staminaPurchasesToday,
                           me.maxStamina,
                           me.currentMapId,
                           me.stone,
                           me.wuhun,
                           me.vipLevel,
                           me.fightPower,
                           me.petRoleId,
                           me.titleId,
                           me.offlineSeconds,
                           me.offlineExperience,
                           me.warPet,
                           me.fightingWarPet,
                           me.sid}),
              (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, INT_MIN, 30}));
    EXPECT_EQ(me.mapPosition, (Vec2{11, 12}));
    // Function 5 is sent twice and keeps its first status 1. Function 6 has none and gets 0.
    EXPECT_EQ(me.functions, (std::map<int, CFunctionInfo>{{5, {1}}, {6, {0}}}));
    EXPECT_TRUE(globals().functionListReceived);
    // Skill 210002 has a negative factor, a negative extra damage and 'OPEN' of 2, so only its id
    // remains. Both negative values are also logged.
    EXPECT_EQ(me.skills, (SkillMap{{210001, {210001, 2, true, 1.5f, 20}}, {210002, {210002}}}));
    log.expect("damage factor is negative");
    log.expect("extra damage is negative");

    ASSERT_EQ(me.heroes.size(), 2u);
    // The main hero is the first one in the list; the second exists although only its name was
    // sent.
    const CRoleInfo& hero = *me.mainHero();
    EXPECT_EQ(std::tie(hero.id, hero.name, hero.sex, hero.occupation, hero.morale, hero.knockDownThreshold, hero.life),
              std::tuple(101, "Li", false, 2, 50, 9, 900));
    EXPECT_EQ(hero.level, 0) << "sent as a double";
    EXPECT_EQ(hero.ratings, Ratings<double>{.dodge = 0.25}) << "HIT was sent as an integer";

    ASSERT_TRUE(hero.equipment.contains(1));
    const CEquipInfo& sword = hero.equipment.at(1);
    EXPECT_EQ(std::tie(sword.goodsId, sword.instanceId, sword.level), std::tuple(1100001, 77, 3));
    ASSERT_EQ(sword.rocks.size(), 1u);
    // Rock type 99 is dropped. Of the two entries with type 1 and grade 1 the first wins, so the
    // count is 2 rather than 5, and the index 1 matches its place in the reply counted from 0.
    const CRockGridInfo& ruby = sword.rocks.at(1200011);
    EXPECT_EQ(std::tie(ruby.index, ruby.rock.count), std::tuple(1, 2));
}

TEST_F(Login, ACreatedHeroHasItsPetAtTheTopLevelAndNoTitle) {
    EXPECT_EQ(
        exchange(create, 3, kCreateRequest, "{'RES':0,'PET':5,'UINFO':{'UID':8,'PET':6,'TITLE':7,'ROLELIST':[{}]}}"),
        "133:0");
    // 'PET' beside 'UINFO' gives 5 and wins over the 6 inside it. The title 7 is ignored and stays
    // 0, unlike in the user information answer.
    EXPECT_EQ(std::tuple(me.uid, me.warPet, me.titleId, me.heroes.size()), std::tuple(8, 5, 0, 1u));
}

TEST_F(Login, TheServerListIsReplacedByEachGoodAnswerAndJoinedWithThisDevicesRoles) {
    // A name may contain a comma, so the fields behind it have to be found from the end of the
    // line. The line of another device and the one with too few fields must not be matched.
    folder.write("userinfo.ini", "h1,Li, the Bold,12,2,a1\r\nh2,Stranger,5,1,other\n\nh2,a1\n");
    fetchList(200, "9,9,Old,1,h0;");
    // Text up to '>' is skipped, as are the empty entry and the extra field. "down" is no number
    // and becomes 0, and server 3 is dropped because no semicolon closes it.
    fetchList(200, "x>1,0,A,1,h1;\n;2,1,B,down,h2,spare;3,0,Unfinished,1,h3");
    // A failed download is reported as 3, and its body does not replace the list.
    fetchList(404, "4,0,Error,1,h4;");
    EXPECT_EQ(heard(), "242:0 242:0 242:3");
    // Server 2 has no role of this device, so its name and level are empty and the number after
    // them is -1.
    EXPECT_EQ(ServiceInfo::getInstance()->servers,
              (std::vector<ServiceInfo::Info>{{1, 0, "A", 1, "h1", "Li, the Bold", "12", 2, 0},
                                              {2, 1, "B", 0, "h2", "", "", -1, 1}}));
}

TEST_F(Login, SavingARoleReplacesOnlyTheLineOfThisServerAndDevice) {
    // Same server but another device, and a long line: it has to survive each save unchanged.
    const std::string foreign = "h1," + std::string(150, 'x') + ",5,1,other\n";
    const std::string path = folder.write("userinfo.ini", "h1,Old,1,0,a1\n" + foreign);
    login.setLoginServerAddress("h1");
    login.saveUserInfo(2, "Li", 11);
    login.saveUserInfo(2, "Li", 12);
    // Without a role name nothing is written; the line with level 12 stays.
    login.saveUserInfo(0, "", 1);
    login.setLoginServerAddress("h2");
    login.saveUserInfo(1, "Two\nlines", 3);
    // Two saves for h1 leave one line in its old place, and the new server is added at the end.
    // The line break in the name becomes a space, since a raw one would split the record.
    EXPECT_EQ(readFile(path), "h1,Li,12,2,a1\n" + foreign + "h2,Two lines,3,1,a1\n");
}

}  // namespace
}  // namespace oblin::test
