#include "app/scenes/LoadingScene.h"

#include "base/Chance.h"
#include "base/CommonUtils.h"
#include "core/MusicManager.h"
#include "core/ResourceManager.h"
#include "core/SQLiteManager.h"
#include "core/SceneManager.h"
#include "engine/draw/DrawActions.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/text/Label.h"
#include "model/player/CPersonalInfo.h"

namespace oblin {
namespace {

using engine::create;

constexpr std::string_view kFont = "Arial Rounded MT Bold";
constexpr int kFull = 100;
constexpr float kRunnerStride = 499.f / kFull;
constexpr int kRunnerFrames = 4;
constexpr float kRunnerFrameSeconds = 0.12f;

constexpr int kPreloadFrame = 10;
constexpr int kIdleFrame = 90;
constexpr int kLastFrame = 100;

std::string randomTip() {
    const int count = db().first("SELECT COUNT(*) FROM tbl_loading").getInt(0);
    std::string tip = text("LOADING_SHOW_TIP_FIRST");
    if (count > 0)
        tip += db().first("SELECT * FROM tbl_loading WHERE ID=@id", Chance::below(count) + 1).getText("DESC");
    return tip;
}

std::string percentText(int percent) {
    return text("LOADING_SHOW_PERCENT") + std::to_string(percent) + text("LOADING_SHOW_PERCENT_SYMBOL");
}

engine::ActionPtr running() {
    std::vector<engine::FramePtr> frames;
    for (int i = 0; i < kRunnerFrames; ++i)
        frames.push_back(resources().getFrameWithName(fmt::format("1370100_{}.png", i)));
    return act::forever(act::animate(std::move(frames), kRunnerFrameSeconds));
}

void preloadMap(SceneType target) {
    if (target != SceneType::MainCity && target != SceneType::InstanceFight) return;
    const auto query = target == SceneType::MainCity ? "SELECT MID_RES,BG_RES FROM tbl_city WHERE ID=@id"
                                                     : "SELECT MID_RES,BG_RES FROM tbl_level WHERE ID=@id";
    std::vector<std::string> names;
    for (const sql::Row& row : db().query(query, player().currentMapId)) {
        for (const char* column : {"MID_RES", "BG_RES"}) Helper::splitWithForm(row.getText(column), names);
    }
    for (const std::string& name : names) {
        if (const std::string file = kMapFolder + name; engine::files().exists(file)) engine::textures().load(file);
    }
}

}  // namespace

bool LoadingScene::init() {
    const auto place = [this](const auto& node, Vec2 position) {
        if (node) node->setPosition(position);
        return addChild(node);
    };
    const std::string background = kConfigFolder + "900109.jpg";
    if (auto* picture = place(create<engine::Sprite>(background), {0, 0})) picture->setAnchor({0, 0});
    engine::textures().remove(background);

    place(create<engine::Label>(randomTip(), kFont, 17.f), {390, 50});
    place(resources().getSpriteByName("13701031"), {400, 79});
    bar_ =
        place(create<engine::ProgressTimer>(resources().getSpriteByName("137010312"), engine::ProgressTimer::Type::Bar),
              {400, 79});
    if (bar_) {
        bar_->setMidpoint({0, 0});
        bar_->setBarChangeRate({1, 0});
    }
    runner_ = place(resources().getSpriteByName("1370100_0"), {148, 75});
    if (runner_) runner_->run(running());
    percent_ = place(create<engine::Label>(percentText(0), kFont, 15.f), {400, 79});

    schedule(&LoadingScene::step);
    return true;
}

void LoadingScene::onEnter() {
    music().unloadAllEffects();
    engine::textures().logContents();
}

void LoadingScene::onExit() {
    if (runner_) runner_->stopAllActions();
}

void LoadingScene::step() {
    if (frame_ == kPreloadFrame) preloadMap(scenes().pendingType());
    if (frame_ != kIdleFrame) advanceProgress();
    if (frame_ >= kLastFrame) {
        post(kLoadingComplete, *this);
        frame_ = 0;
    }
    ++frame_;
}

void LoadingScene::advanceProgress() {
    progress_ = std::min(progress_ + 1, kFull);
    if (runner_) runner_->setX(runner_->x() + kRunnerStride);
    if (bar_) bar_->setPercentage(static_cast<float>(progress_));
    percent_->setText(percentText(progress_));
}

}  // namespace oblin
