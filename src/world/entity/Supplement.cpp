#include "world/entity/Supplement.h"

#include "base/Chance.h"
#include "base/Text.h"
#include "core/SQLiteManager.h"
#include "engine/action/Actions.h"
#include "net/commands/TowerCommands.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"
#include "world/entity/EntityManager.h"
#include "world/entity/MessageDispatcher.h"
#include "world/entity/Player.h"
#include "world/skill/Skill.h"

namespace oblin {
namespace {

constexpr float kFrameSeconds = 0.1f;
constexpr Frames kBoxBreaking{kInCatalogue, "805", 0, 7, kFrameSeconds};
// By kind, from the box on.
constexpr Frames kLooks[] = {{kInCatalogue, "810", 0, 1, kFrameSeconds},
                             {kInCatalogue, "806", 0, 6, kFrameSeconds},
                             {kInCatalogue, "807", 0, 6, kFrameSeconds},
                             {kInCatalogue, "811", 0, 1, kFrameSeconds}};
constexpr SupplyKind kItems[] = {SupplyKind::Life, SupplyKind::Morale, SupplyKind::Time};

engine::ActionPtr hover() {
    const auto drift = [](float height) { return act::sequence({act::moveBy(2, {0, height}), act::delay(0.25f)}); };
    return act::forever(act::sequence({drift(30), drift(-30)}));
}

// "item:rate;item:rate"
std::map<int, int> parseDropRates(std::string_view list) {
    std::map<int, int> rates;
    for (const std::string& entry : splitText(list, ";")) {
        const auto fields = splitText(entry, ":", Pieces::DropEmpty);
        if (fields.size() == 2) rates.emplace(toInt(fields[0]), std::max(toInt(fields[1]), 0));
    }
    return rates;
}

}  // namespace

engine::Ref<Supplement> Supplement::create(int supplyId, Vec2 position) {
    return engine::create<Supplement>(supplyId, position);
}

bool Supplement::init(int supplyId, Vec2 position) {
    setID(supplyId);
    setPosition(position);
    loadSupplyDataFromDB(supplyId);
    Node* carrier = place(this, engine::create<Node>()).run(hover());
    sprite_ = place(carrier, engine::create<engine::Sprite>()).anchor({0.5, 0.2});
    createShadow();
    scheduleUpdate();
    return true;
}

void Supplement::loadSupplyDataFromDB(int supplyId) {
    for (const sql::Row& row : db().query("SELECT * FROM tbl_supply_config WHERE ID = @id", supplyId)) {
        const SupplyKind kind{row.getInt("TYPE")};
        if (kind < SupplyKind::Box || kind > SupplyKind::Time) continue;
        const Rect area{row.getInt("ANIM_X"), row.getInt("ANIM_Y"), row.getInt("WEIGHT"), row.getInt("HEIGTH")};
        rows_[kind] = {supplyId, area, row.getText("EFFECT")};
    }
}

Rect Supplement::area() const {
    return rows_.at(kind_).area.moved(position());
}

void Supplement::show(SupplyKind kind) {
    kind_ = kind;
    state_ = kind == SupplyKind::Box ? State::BoxStanding : State::OnTheGround;
    sprite_->stopAllActions();
    sprite_->run(act::forever(playFrames(kLooks[static_cast<int>(kind) - 1])));
}

void Supplement::update(float) {
    if (state_ == State::New) {
        // Time only ever comes out of a box.
        if (!rows_.empty() && rows_.begin()->first != SupplyKind::Time) show(rows_.begin()->first);
    } else if (state_ == State::OnTheGround) {
        const Player* hero = entities().getMe();
        if (hero && !hero->isDead() && area().contains(hero->position())) UseSupply();
    }
}

bool Supplement::handleMessage(const Message& message) {
    if (state_ == State::OnTheGround || state_ == State::Used) return false;
    if (message.id != MessageId::SupplyHit) return true;
    const auto* attacker = entities().getEntityFromID<DynamicEntity>(message.sender);
    Skills::Skill* blow = attacker && state_ == State::BoxStanding ? Skills::findHit(*attacker, area()) : nullptr;
    if (!blow) return false;

    blow->finishedRemoteSkill();
    state_ = State::BoxBreaking;
    sprite_->stopAllActions();
    sprite_->run(act::sequence({playFrames(kBoxBreaking), act::call([this] { dropItem(); })}));
    return true;
}

void Supplement::dropItem() {
    std::map<int, int> rates = parseDropRates(rows_.at(SupplyKind::Box).effect);
    for (const auto& [itemId, rate] : rates) loadSupplyDataFromDB(itemId);
    const auto rateOf = [&](SupplyKind item) { return rows_.contains(item) ? rates[rows_.at(item).id] : 0; };

    int total = 0;
    for (const SupplyKind item : kItems) total += rateOf(item);
    int draw = Chance::below(total);
    for (const SupplyKind item : kItems) {
        draw -= rateOf(item);
        if (draw < 0) return show(item);
    }
    state_ = State::Used;
    releaseResAndRemoveFromParent();
}

void Supplement::UseSupply() {
    state_ = State::Used;
    if (kind_ == SupplyKind::Time) {
        TowerCommands::postClimbingAddTime();
    } else {
        const int percent = toInt(rows_.at(kind_).effect);
        const supplyAddHSP gift = kind_ == SupplyKind::Life ? supplyAddHSP{supplyAddHSP::Kind::Life, percent, 0}
                                                            : supplyAddHSP{supplyAddHSP::Kind::Morale, 0, percent};
        Player& hero = *entities().getMe();
        hero.displaySupplyEffect(gift);
        sendMessage(getID(), hero.getID(), MessageId::Supply, gift);
    }
    releaseResAndRemoveFromParent();
}

}  // namespace oblin
