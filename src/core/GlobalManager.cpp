/*
 * Closes groups of dialogs by their tags, builds storage paths and passes progress to the
 * new-player guide. Tips are children of the running scene, the other dialogs of the city's HUD
 * layer, so outside the city closing those does nothing.
 */
#include "core/GlobalManager.h"

#include <algorithm>

#include "core/CNewGuideIDList.h"
#include "core/SceneManager.h"
#include "core/notify/NotificationCenterEx.h"
#include "engine/scene/Stage.h"
#include "host/Host.h"

namespace oblin {
namespace {

// Both ends are included.
struct TagRange {
    int first;
    int last;
};
constexpr TagRange kItemTips{113, 126};
constexpr TagRange kLeftWingDialogs{148, 151};
constexpr TagRange kFeatureDialogs{154, 189};

void removeChildren(engine::Node* parent, TagRange tags, std::span<const int> keptTags = {}) {
    if (!parent) return;
    for (int tag = tags.first; tag <= tags.last; ++tag) {
        if (std::ranges::find(keptTags, tag) == keptTags.end()) parent->removeChildByTag(tag);
    }
}

}  // namespace

std::string GlobalManager::storagePath(std::string_view name) const {
    // Adds no separator, so the name must bring its own slash.
    return storageRoot.empty() ? std::string{} : storageRoot + std::string{name};
}

HostSignals& GlobalManager::hostReports() const {
    return hostSignals();
}

engine::Node* GlobalManager::getMainGameUILayer() const {
    return scenes().layerOf(SceneType::MainCity, kHudTag);
}

void GlobalManager::closeAllTips() {
    removeChildren(engine::Stage::instance().runningScene(), kItemTips);
}

void GlobalManager::closeAllSys() {
    // An empty list of kept tags spares nothing.
    closeAllSystemExcept({});
}

void GlobalManager::closeLeftWingDlg() {
    removeChildren(getMainGameUILayer(), kLeftWingDialogs);
}

void GlobalManager::closeAllSystemExcept(std::span<const int> keptTags) {
    removeChildren(getMainGameUILayer(), kFeatureDialogs, keptTags);
}

void GlobalManager::pushOnNewComerGuide(int step) {
    CNewGuideIDList& guide = *CNewGuideIDList::getInstance();
    if (!guide.active) return;
    // Stored before the post, so a receiver already sees the new value, and `advanceGuideOnAnswer`
    // can later tell that an answer is awaited.
    guide.lastProgress = step;
    post(kGuideProgressed, NotifyData{step});
}

void GlobalManager::advanceGuideOnAnswer() {
    // With an active guide the push overwrites kGuideWait, so a second answer does not advance it
    // again.
    if (CNewGuideIDList::getInstance()->lastProgress == kGuideWait) pushOnNewComerGuide(kGuideAdvance);
}

}  // namespace oblin
