// The way from the server list to a logged-in hero. Screens start each step when the one before is answered.
#pragma once

#include <string>

#include "model/login/CCreateRoleInfos.h"
#include "net/ReplyHandler.h"

namespace oblin {

namespace tvel {
struct TvelResponse;
}

class LoginCommands {
public:
    /// Asks the host who this is and switches the music for the device. Runs when the manager is first used.
    bool init();
    /// Signs the account anew.
    void getAccountInfo();

    const std::string& deviceId() const { return deviceId_; }
    const std::string& accountId() const { return accountId_; }
    void setAccountId(std::string accountId) { accountId_ = std::move(accountId); }
    /// The role that the user information is asked for.
    int roleId() const { return roleId_; }
    void setRoleId(int roleId) { roleId_ = roleId; }
    const std::string& loginServerAddress() const { return loginServerAddress_; }
    void setLoginServerAddress(std::string address) { loginServerAddress_ = std::move(address); }

    /// Fetches the server list into `ServiceInfo`.
    static void postServiceInfo();
    /// Remembers the hero for the server list. Does nothing for an empty name.
    void saveUserInfo(int occupation, const std::string& roleName, int level) const;

    /// Connects to the login server and logs in.
    void postLoginProtocol();
    /// Connects to the game server that the login named, and lists the roles.
    void postGetRoleInfoProtocol();
    void postOperRoles(RoleOperation operation, int roleUid = -1);
    /// For the sex that the player model holds.
    static void postGetRandomNameProtocol();
    /// Creates a hero under the player model's role name.
    void postRegUserProtocol(int occupation, int roleUid);
    void postGetUInfoProtocol();
    static void postLineInfoProtocol();

    /// The heartbeat.
    static void postHelloProtocol();

private:
    void onconnectionResp(const tvel::TvelResponse& response);
    void onLoginCompleted(const Reply& reply);
    void onGetRoleResp(const tvel::TvelResponse& response);
    static void onOperRolesCompleted(const Reply& reply);
    static void onGetRandomNameCompleted(const Reply& reply);
    static void onRegUserCompleted(const Reply& reply);
    void onGetUInfoCompleted(const Reply& reply);
    static void onLineInfoCompleted(const Reply& reply);
    static void onConnectionLost(const tvel::TvelResponse& response);

    std::string loginServerAddress_;
    std::string gameServerAddress_;
    std::string deviceId_ = "343439429";
    std::string accountId_;
    std::string machineInfo_;
    std::string loginTime_;
    std::string signature_;
    int roleId_ = -1;
};

}  // namespace oblin
