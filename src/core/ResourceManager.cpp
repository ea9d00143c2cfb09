/*
 * Fills three tables, of application values, server addresses and texts, from files in the
 * configuration folder, and answers lookups with references into them. A lookup made before its
 * table is filled gives the empty text. Pictures are not held here: those calls go on to the
 * shared UIManager. The clean-up methods empty the engine's caches in an order that lets go of the
 * users before the things they use.
 */
#include "core/ResourceManager.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Text.h"
#include "core/UserDefaultEx.h"
#include "core/catalogue/UIManager.h"
#include "core/ini/IniFile.h"
#include "core/ini/ORVIKIniFile.h"
#include "engine/draw/Animation.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/text/BitmapFont.h"

namespace oblin {
namespace {

// Lookups return references, so the empty answer needs an object that outlives the call.
const std::string kNoText;

const std::string& valueOf(const StringMap<std::string>& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? kNoText : found->second;
}

}  // namespace

// IniFile is only declared in the header, so both are defined here, where unique_ptr sees the
// whole type it has to delete.
ResourceManager::ResourceManager() : textReader_{std::make_unique<IniFile>()} {}
ResourceManager::~ResourceManager() = default;

void ResourceManager::initAppVersionFile() {
    auto& files = engine::files();
    std::string line = files.read(files.resolvePackagedFirst(kConfigFolder + "app")).value_or("");
    // Line ends are deleted, not split on, so only ";" parts one pair from the next.
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    for (const std::string& pair : splitText(line, ";")) {
        const auto parts = splitText(pair, "=");
        // "A=1;B" gives A the value "1" and B an empty one. Of two pairs with the same key the
        // first stays, because emplace does not overwrite.
        if (!parts[0].empty()) application_.emplace(parts[0], parts.size() > 1 ? parts[1] : "");
    }
}

void ResourceManager::initServerInfo() {
    orvik::ORVIKIniFile file;
    file.initWithFileName(kConfigFolder + "server.ini");
    const auto& section = file.getSSMap("server");
    // The whole table is replaced, so references from getServerValue do not outlive a second call.
    servers_ = {section.begin(), section.end()};
}

void ResourceManager::initChineseFile() {
    loadIniFile(IniKind::TextTable, kConfigFolder + "chinese.ini");
    // Here the later of two equal keys wins, because assignment overwrites.
    for (const Section& entry : textReader_->entries("Chinese")) texts_[entry.key] = entry.value;
}

void ResourceManager::initIniFile() {
    loadIniFile(IniKind::Catalogue, "res.ini");
}

void ResourceManager::loadIniFile(IniKind kind, const std::string& name) {
    // The name enters the set before the read, so it is not read again even if the first read
    // found nothing. A catalogue name has no such check here and is passed on at each call.
    if (kind == IniKind::TextTable && textFilesRead_.insert(name).second) textReader_->read(name, false);
    if (kind == IniKind::Catalogue) com::tavelin::UIManager::sharedManager()->loadFile(name);
}

engine::Ref<engine::Sprite> ResourceManager::getSpriteByName(std::string_view name) const {
    return com::tavelin::UIManager::sharedManager()->getSpriteByName(name);
}

engine::FramePtr ResourceManager::getFrameWithName(std::string_view name) const {
    return com::tavelin::UIManager::sharedManager()->getFrameWithName(name);
}

bool ResourceManager::hasPicture(std::string_view name) const {
    return com::tavelin::UIManager::sharedManager()->hasPicture(name);
}

void ResourceManager::removeUnusedResources() {
    engine::textures().logContents();
    // Holders go before what they hold: animations keep frames, and frames keep textures. Textures
    // come last, because removeUnused would pass over those that a cache still held.
    for (const auto& purge : purgers_) purge();
    engine::bitmapFonts().purge();
    engine::files().purgeCache();
    UserDefaultEx::purgeSharedUserDefault();
    engine::animations().purge();
    engine::frames().purge();
    engine::textures().removeUnused();
    engine::textures().logContents();
}

void ResourceManager::removeUnusedResourcesOnExit() {
    engine::animations().purge();
    // Frames still in use stay in the cache here, unlike the purge above; the animations go first
    // so that their frames can count as unused.
    engine::frames().removeUnused();
    engine::textures().removeUnused();
}

const std::string& ResourceManager::getChinese(std::string_view key) const {
    if (const auto found = texts_.find(key); found != texts_.end()) return found->second;
    reportMissing("text", key);
    return kNoText;
}

// Unlike getChinese, this does not report a missing key.
const std::string& ResourceManager::getAppValue(std::string_view key) const {
    return valueOf(application_, key);
}
const std::string& ResourceManager::getServerValue(std::string_view key) const {
    return valueOf(servers_, key);
}
const std::string& ResourceManager::getAppVersion() const {
    return getAppValue("APP_VERSION");
}
const std::string& ResourceManager::getAPKNamePrefix() const {
    return getAppValue("APK_NAME_PREFIX");
}
int ResourceManager::getIsFullAppVersion() const {
    return toInt(getAppValue("FULL_APP_VERSION"));
}
int ResourceManager::getIsSDKVersion() const {
    return toInt(getAppValue("IS_SDK_VERSION"));
}
int ResourceManager::getIsNeedStartupPage() const {
    return toInt(getAppValue("IS_NEED_STARTUP_PAGE"));
}
int ResourceManager::getIsMainVersion() const {
    return toInt(getAppValue("IS_MAIN_VERSION"));
}
int ResourceManager::getFilesNum() const {
    return std::max(0, toInt(getAppValue("FILES_NUM")));
}

}  // namespace oblin
