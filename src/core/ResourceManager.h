// The build properties, the server addresses and the text table by key, and the door to the picture catalogue.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Format.h"
#include "base/Singleton.h"
#include "base/StringMap.h"
#include "core/ResourcePaths.h"

namespace oblin {

namespace engine {
template <class T>
class Ref;
class Sprite;
struct SpriteFrame;
}  // namespace engine
class IniFile;

class ResourceManager : public Singleton<ResourceManager> {
public:
    enum class IniKind { TextTable = 0, Catalogue = 1 };

    ResourceManager();
    ~ResourceManager();

    void initAppVersionFile();
    void initServerInfo();
    void initChineseFile();
    // Loads the picture catalogue's index.
    void initIniFile();
    // Each name is read once.
    void loadIniFile(IniKind kind, const std::string& name);

    // The text of a key. A missing key gives the empty text and is reported.
    const std::string& getChinese(std::string_view key) const;
    bool hasText(std::string_view key) const { return texts_.contains(key); }

    const std::string& getAppVersion() const;
    // A package's file name, with "%s" in place of its version.
    const std::string& getAPKNamePrefix() const;
    int getIsFullAppVersion() const;
    int getIsSDKVersion() const;
    int getIsNeedStartupPage() const;
    int getIsMainVersion() const;
    // How many files the package holds; never negative.
    int getFilesNum() const;
    // Any value of the application file, or of the section "server" of "server.ini"; empty when it is not there.
    const std::string& getAppValue(std::string_view key) const;
    const std::string& getServerValue(std::string_view key) const;

    bool hasPicture(std::string_view name) const;
    // Null, and reported, for a name that the catalogue does not know.
    engine::Ref<engine::Sprite> getSpriteByName(std::string_view name) const;
    std::shared_ptr<const engine::SpriteFrame> getFrameWithName(std::string_view name) const;

    // A cache of a higher layer, to be emptied first by removeUnusedResources.
    void addCachePurger(std::function<void()> purge) { purgers_.push_back(std::move(purge)); }
    void removeUnusedResources();
    void removeUnusedResourcesOnExit();

private:
    std::unique_ptr<IniFile> textReader_;
    std::set<std::string> textFilesRead_;
    StringMap<std::string> texts_;
    StringMap<std::string> servers_;
    StringMap<std::string> application_;
    std::vector<std::function<void()>> purgers_;
};

inline ResourceManager& resources() {
    return *ResourceManager::getInstance();
}

// The text of a key in the text table.
inline const std::string& text(std::string_view key) {
    return resources().getChinese(key);
}

// The same with its "%d" and "%s" fields filled in.
template <class First, class... Rest>
std::string text(std::string_view key, const First& first, const Rest&... rest) {
    return formatText(text(key), first, rest...);
}

}  // namespace oblin
