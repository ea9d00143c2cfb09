// The first screen of the login scene: it fetches the server list, lets the player pick a server, and logs in to it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/login/RecentLogins.h"
#include "model/login/ServiceInfo.h"
#include "ui/Screen.h"

namespace oblin {

namespace com::tavelin {
class UiListBox;
class UiSlidePage;
}  // namespace com::tavelin
class Button;
class serverSelectButtion;
class serversSelectListboxWg;

class ServiceSelectUILayer : public ScreenLayer {
public:
    enum class Tag { Recommend = 0, LogIn = 1, Reconnect = 2, PreviousPage = 3, NextPage = 4 };

    static engine::Ref<ServiceSelectUILayer> createUI();
    bool init();

    bool hasList() const { return pager_ != nullptr; }
    void initServersListByIndex(int group, bool recommendedOnly = false);
    /// Chooses the server of a pressed button.
    void selectServer(serverSelectButtion& pressed);

    void onButtondown(Node* button) override;

private:
    using Server = ServiceInfo::Info;

    struct ServerList {
        com::tavelin::UiListBox* box = nullptr;
        serversSelectListboxWg* lastRow = nullptr;
        std::vector<serverSelectButtion*> buttons;
    };

    void buildFrame();
    void onDispose() override;

    // Getting the list.
    void update(float dt) override;
    void reConnect();
    void notifySelectInfo(const NetworkState* state);

    // Showing it.
    void uiSetup();
    void initOnceServersList();
    void onRecommendButtondown();
    void listServers(const std::function<bool(const Server&)>& isWanted);
    void renew(ServerList& list, float height, Vec2 at);
    void append(ServerList& list, const engine::Ref<serverSelectButtion>& button);
    void turnPage(int by);

    // Logging in.
    void LOGIN();
    void closeWatting();
    void onLoginCallback(const NetworkState* state);
    void onOperRolesCompleted(const NetworkState* state);
    void onGetUInfoCompleted(const NetworkState* state);
    void onLineInfoCompleted(const NetworkState* state);

    // Never reset, so only the first server screen of a run pauses before it asks for the list.
    static inline int framesWaited_ = 0;

    ServerList group_;
    ServerList recent_;
    com::tavelin::UiSlidePage* pager_ = nullptr;
    Button* previousPage_ = nullptr;
    Button* nextPage_ = nullptr;
    Button* logIn_ = nullptr;
    Button* reconnect_ = nullptr;
    std::string selectedName_;
    // The server of the login under way, as it was when chosen.
    RecentLogin choice_;
};

}  // namespace oblin
