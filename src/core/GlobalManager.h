// The client state that screens, game layers and reply handlers share.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "base/Singleton.h"
#include "core/FightArgc.h"
#include "core/ResourcePaths.h"

namespace tinyxml2 {
class XMLDocument;
}

namespace oblin {

namespace engine {
class Node;
}
class BaseGameLayer;
struct HostSignals;

enum class FightMode {
    None = 0,
    Prologue = 1,
    Instance = 2,
    TownDemon = 3,
    MultiPlayerInstance = 4,
    OnlinePvp = 5,
    GuildWar = 6,
    OfflineArena = 7,
    ClimbingTower = 8,
};

enum class PvpMatchResult { Won = 1, None = 2, Lost = 3 };

class GlobalManager : public Singleton<GlobalManager> {
public:
    static constexpr int kNoWalkTarget = -1;
    static constexpr int kAwardDialogClosed = -1;

    std::string deviceId;
    // The resource folder. Empty on a device without external storage: then nothing may be written.
    std::string storageRoot = "/mnt/sdcard/OBLINRes";
    std::string defaultFont{kDefaultFontName};

    // The city.
    bool inCity = true;  // also on the guild-war preparation map
    int walkTargetMode = kNoWalkTarget;
    int openPanelCount = 0;
    bool functionListReceived = false;
    bool campChoicePending = false;
    bool systemNoticeCheckPending = true;

    // Fights.
    FightMode fightMode = FightMode::Instance;
    std::array<int, 3> fightArea{};
    bool instanceNotYetCleared = false;
    bool switchPending = false;
    int noFreeRevive = 1;
    bool pvpPeerReady = false;
    PvpMatchResult pvpMatchResult = PvpMatchResult::None;

    // The path of a file in the resource folder, given as "/name"; empty when there is no such folder.
    std::string storagePath(std::string_view name) const;
    // The copy result, the count of copied files and the account login, as the host reports them.
    HostSignals& hostReports() const;

    bool getPlayerAttributeDialogOpened() const { return playerAttributeOpen_; }
    void setPlayerAttributeDialogOpened(bool open) { playerAttributeOpen_ = open; }
    bool getPlayerBagDialogOpended() const { return playerBagOpen_; }
    void setPlayerBagDialogOpended(bool open) { playerBagOpen_ = open; }
    bool getPlayerAttributeDetailDlgOpended() const { return attributeDetailOpen_; }
    void setPlayerAttributeDetailDlgOpended(bool open) { attributeDetailOpen_ = open; }
    bool getSpiritLoadDlgOpended() const { return spiritLoadOpen_; }
    void setSpiritLoadDlgOpended(bool open) { spiritLoadOpen_ = open; }
    bool getRockMergeDlgOpended() const { return rockMergeOpen_; }
    void setRockMergeDlgOpended(bool open) { rockMergeOpen_ = open; }
    bool getRockFillInDlgOpended() const { return rockFillInOpen_; }
    void setRockFillInDlgOpended(bool open) { rockFillInOpen_ = open; }
    bool getBusinessDlgOpended() const { return businessOpen_; }
    void setBusinessDlgOpended(bool open) { businessOpen_ = open; }
    bool getReinforceDlgOpended() const { return reinforceOpen_; }
    void setReinforceDlgOpended(bool open) { reinforceOpen_ = open; }
    bool getSkillDlgOpended() const { return skillOpen_; }
    void setSkillDlgOpended(bool open) { skillOpen_ = open; }
    // The tab that the award centre shows.
    int getAwardDlgType() const { return awardDialogType_; }
    void setAwardDlgType(int type) { awardDialogType_ = type; }

    bool getMusicState() const { return musicOn_; }
    void setMusicState(bool on) { musicOn_ = on; }

    // The layer takes itself out again when it is disposed.
    BaseGameLayer* getCurrentBaseGameLayer() const { return currentGameLayer_; }
    void setCurrentBaseGameLayer(BaseGameLayer* layer) { currentGameLayer_ = layer; }

    // The main city's HUD; null outside the city.
    engine::Node* getMainGameUILayer() const;
    void closeAllTips();
    void closeAllSys();
    void closeLeftWingDlg();
    void closeAllSystemExcept(std::span<const int> keptTags);

    const FightArgc& getFightArgc() const { return fightArgc_; }
    void initFightArgcFromDB() { fightArgc_ = FightArgc::fromDatabase(); }
    void cleanFightArgc() { fightArgc_ = {}; }

    // Tells the new-player guide, when one is running, kGuideAdvance or kGuideWait.
    void pushOnNewComerGuide(int step);
    // An answer has come: a guide that waited for it goes on.
    void advanceGuideOnAnswer();

    // Parsed documents by name, for whoever wants to keep one.
    std::map<std::string, std::shared_ptr<tinyxml2::XMLDocument>> xmlDocuments;
    void removeAllXMLDocument() { xmlDocuments.clear(); }

private:
    bool playerAttributeOpen_ = false;
    bool playerBagOpen_ = false;
    bool attributeDetailOpen_ = false;
    bool spiritLoadOpen_ = false;
    bool rockMergeOpen_ = false;
    bool rockFillInOpen_ = false;
    bool businessOpen_ = false;
    bool reinforceOpen_ = false;
    bool skillOpen_ = false;
    int awardDialogType_ = kAwardDialogClosed;
    bool musicOn_ = true;
    BaseGameLayer* currentGameLayer_ = nullptr;
    FightArgc fightArgc_;
};

inline GlobalManager& globals() {
    return *GlobalManager::getInstance();
}

}  // namespace oblin
