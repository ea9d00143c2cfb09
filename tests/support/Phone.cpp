/*
 * Gives a test its own storage and a package that starts as the shared sample pack. The first
 * change to a packaged file switches the host to a private tree of links, and later changes work
 * in that same tree. Pictures are recognised on the stage by what their sprites draw.
 */
#include "support/Phone.h"

#include <gtest/gtest.h>

#include "base/File.h"
#include "core/ResourceManager.h"
#include "core/SceneManager.h"
#include "engine/draw/Sprite.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/Files.h"
#include "engine/scene/Stage.h"
#include "support/LinkedFiles.h"

namespace oblin::test {

namespace fs = std::filesystem;

std::string packFolder() {
    return buildFolder() + "/package";
}

void usePack() {
    engine::files().setPackage(packFolder());
    resources().initAppVersionFile();
    resources().initServerInfo();
    resources().initChineseFile();
    resources().initIniFile();
}

// The host takes the storage path, so `storage` must stay declared before `host`.
Phone::Phone() : host{{.package = packFolder(), .storage = storage.path()}} {}

Phone::~Phone() {
    // Runs before the members are destroyed, so the scenes end while storage and host still exist.
    leaveScenes();
}

void Phone::leaveScenes() {
    engine::Stage& stage = engine::Stage::instance();
    engine::TouchDispatcher::instance().cancelAll();
    stage.end();
    stage.step(0);
    SceneManager::releaseInstance();
}

std::string Phone::storagePath(std::string_view name) const {
    return storage / fmt::format("{}/{}", kResourceFolderName, name);
}

bool Phone::storageHas(std::string_view name) const {
    return fs::exists(storagePath(name));
}

std::string Phone::readStorage(std::string_view name) const {
    return readFile(storagePath(name)).value_or("");
}

void Phone::writeStorage(std::string_view name, std::string_view bytes) const {
    storage.write(fmt::format("{}/{}", kResourceFolderName, name), bytes);
}

// The package becomes a tree of links to the pack's files, so that one of them can be taken out.
fs::path Phone::unlinkPackaged(std::string_view name) {
    const fs::path assets = ownPackage_ / "assets";
    // The first call gets the shared pack here. Later calls get the private folder itself, and the
    // check for existing assets keeps that tree from being linked into itself.
    const fs::path shared = std::exchange(host.options().package, ownPackage_.path());
    if (!fs::exists(assets)) linkFiles(shared / "assets", assets);
    // Removes the link, not the file it points to; a name that is not there is no error.
    fs::remove(assets / name);
    return assets / name;
}

void Phone::writePackaged(std::string_view name, std::string_view bytes) {
    const fs::path file = unlinkPackaged(name);
    // The name may lie in a folder that the pack does not have.
    fs::create_directories(file.parent_path());
    EXPECT_TRUE(replaceFile(file, bytes));
}

void Phone::removePackaged(std::string_view name) {
    unlinkPackaged(name);
}

void Phone::setAppValue(std::string_view key, std::string_view value) {
    // Of two pairs with one key the first counts.
    const std::string pairs = readFile(host.options().package / "assets/100/app").value_or("");
    // The new pair goes in front: setting A to 1 over "A=0;" gives "A=1;A=0;", so the latest call
    // wins. The old pairs are read beforehand because this call removes the file.
    writePackaged("100/app", fmt::format("{}={};{}", key, value, pairs));
}

engine::Node* Phone::findPicture(std::string_view name) const {
    const engine::FramePtr wanted = resources().getFrameWithName(name);
    return findLast([&](engine::Node& node) {
        const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
        // Texture and rectangle must both match, since pictures can share a texture. Without a
        // frame for the name, no node matches.
        return wanted && sprite && sprite->texture() == wanted->texture && sprite->textureRect() == wanted->rect;
    });
}

}  // namespace oblin::test
