/*
 * Moves a runner, a bar and a percentage by counting calls of step(), not by measuring work done.
 * On the way it loads the next map's pictures in a single step, and at the last frame it posts
 * kLoadingComplete. The frame count is static and outlives the scene, while progress_ starts again
 * at 1 in each new one.
 */
#include "app/scenes/LoadingScene.h"

#include <fmt/core.h>

#include "base/Chance.h"
#include "base/CommonUtils.h"
#include "core/MusicManager.h"
#include "core/ResourceManager.h"
#include "core/SQLiteManager.h"
#include "core/SceneManager.h"
#include "engine/draw/DrawActions.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "model/player/CPersonalInfo.h"
#include "ui/Layout.h"
#include "ui/widgets/Progress.h"

namespace oblin {
namespace {

constexpr int kFull = 100;
// 499 / 100 = 4.99 per step, so a hundred steps carry the runner from x 148 to 647.
constexpr float kRunnerStride = 499.f / kFull;
constexpr int kRunnerFrames = 4;
constexpr float kRunnerFrameSeconds = 0.12f;

constexpr int kPreloadFrame = 10;
// The one frame without an advance: frames 0 to 100 are 101 steps but make 100 advances.
constexpr int kIdleFrame = 90;
constexpr int kLastFrame = 100;

std::string randomTip() {
    const int count = db().first("SELECT COUNT(*) FROM tbl_loading").getInt(0);
    std::string tip = text("LOADING_SHOW_TIP_FIRST");
    // The draw of 0 to count - 1 is raised by 1, so the table's IDs must run from 1 to count
    // without a gap. An empty table leaves just the opening words.
    if (count > 0)
        tip += db().first("SELECT * FROM tbl_loading WHERE ID=@id", Chance::below(count) + 1).getText("DESC");
    return tip;
}

std::string percentText(int percent) {
    return text("LOADING_SHOW_PERCENT") + std::to_string(percent) + text("LOADING_SHOW_PERCENT_SYMBOL");
}

engine::ActionPtr running() {
    std::vector<engine::FramePtr> frames;
    for (int i = 0; i < kRunnerFrames; ++i) frames.push_back(pictureFrame(fmt::format("1370100_{}.png", i)));
    return act::forever(act::animate(std::move(frames), kRunnerFrameSeconds));
}

void preloadMap(SceneType target) {
    // The two kinds of map have their pictures in different tables; for other targets nothing is
    // loaded ahead. The player's current map id must already be that of the target.
    if (target != SceneType::MainCity && target != SceneType::InstanceFight) return;
    const auto query = target == SceneType::MainCity ? "SELECT MID_RES,BG_RES FROM tbl_city WHERE ID=@id"
                                                     : "SELECT MID_RES,BG_RES FROM tbl_level WHERE ID=@id";
    std::vector<std::string> names;
    for (const sql::Row& row : db().query(query, player().currentMapId)) {
        // Each column holds a list in braces, and both add to the same names. A cell without such
        // a list adds none.
        for (const char* column : {"MID_RES", "BG_RES"}) Helper::splitWithForm(row.getText(column), names);
    }
    for (const std::string& name : names) {
        if (const std::string file = kMapFolder + name; engine::files().exists(file)) engine::textures().load(file);
    }
}

}  // namespace

bool LoadingScene::init() {
    const std::string background = kConfigFolder + "900109.jpg";
    place(this, picture(background)).anchor(kLeftBottom);
    engine::textures().remove(background);

    place(this, label(randomTip(), rounded(17)), {390, 50});
    place(this, picture("13701031"), {400, 79});
    bar_ = place(this, progressBar("137010312", {}, 0, kFull), {400, 79});
    bar_->setisload(true);
    runner_ = place(this, picture("1370100_0"), {148, 75}).run(running());
    percent_ = place(this, label(percentText(0), rounded(15)), {400, 79});

    schedule(&LoadingScene::step);
    return true;
}

void LoadingScene::onEnter() {
    music().unloadAllEffects();
    engine::textures().logContents();
}

void LoadingScene::onExit() {
    runner_->stopAllActions();
}

void LoadingScene::step() {
    if (frame_ == kPreloadFrame) preloadMap(scenes().pendingType());
    if (frame_ != kIdleFrame) advanceProgress();
    if (frame_ >= kLastFrame) {
        post(kLoadingComplete, *this);
        // Raised to 1 just below, so the next loading starts at frame 1 and makes 99 advances.
        frame_ = 0;
    }
    ++frame_;
}

// The count starts at 1 and the bar at 0. The first loading of a run takes one step more, which the text does not show.
void LoadingScene::advanceProgress() {
    ++progress_;
    runner_->setX(runner_->x() + kRunnerStride);
    // The bar stays one behind the text: the first advance makes progress_ 2, which gives 1 here
    // and 2 there. A first loading ends with progress_ at 101, hence the cap on both.
    bar_->setNowValue(static_cast<float>(std::min(progress_ - 1, kFull)));
    percent_->setText(percentText(std::min(progress_, kFull)));
}

}  // namespace oblin
