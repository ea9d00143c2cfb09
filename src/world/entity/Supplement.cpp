/*
 * Takes a supply from its database rows to the hero's hands, one state after another. The first
 * update() sets it up as a standing box or as an item on the ground. A hit delivered to
 * handleMessage() breaks the box, and the end of the breaking animation draws the item from the
 * box's list. From then on update() waits for the hero to step into area_, and UseSupply() hands
 * over the gift and takes the supply off the stage. rows_ holds one row for each kind, filled at
 * init and again when the box breaks.
 */
#include "world/entity/Supplement.h"

#include "base/Chance.h"
#include "base/Log.h"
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

// A look of the supply, the row that gives its area, and what follows it: it loops unless something does.
struct Look {
    SupplyKind row;
    Frames frames;
    void (Supplement::*then)() = nullptr;
};
// kBoxStanding, kBoxBreaking and kLying refer to these entries by position, so they must change
// with any entry that is inserted or moved.
constexpr Look kLooks[] = {
    {SupplyKind::Box, {kInCatalogue, "810", 0, 1, kFrameSeconds}},
    {SupplyKind::Box, {kInCatalogue, "805", 0, 7, kFrameSeconds}, &Supplement::playShowSupplyAnimationByRate},
    {SupplyKind::Life, {kInCatalogue, "806", 0, 6, kFrameSeconds}},
    {SupplyKind::Life, {kInCatalogue, "809", 0, 7, kFrameSeconds}, &Supplement::UseSupply},
    {SupplyKind::Morale, {kInCatalogue, "807", 0, 6, kFrameSeconds}},
    {SupplyKind::Morale, {kInCatalogue, "808", 0, 7, kFrameSeconds}, &Supplement::UseSupply},
    {SupplyKind::Time, {kInCatalogue, "811", 0, 1, kFrameSeconds}},
    {SupplyKind::Time, {kInCatalogue, "808", 0, 7, kFrameSeconds}, &Supplement::UseSupply},
};
constexpr int kBoxStanding = 0;
constexpr int kBoxBreaking = 1;
// The look of each item lying there, by kind.
constexpr std::pair<SupplyKind, int> kLying[] = {{SupplyKind::Life, 2}, {SupplyKind::Morale, 4}, {SupplyKind::Time, 6}};

engine::ActionPtr hover() {
    const auto drift = [](float height) { return act::sequence({act::moveBy(2, {0, height}), act::delay(0.25f)}); };
    return act::forever(act::sequence({drift(30), drift(-30)}));
}

}  // namespace

std::map<int, int> parseDropRates(std::string_view list) {
    std::map<int, int> rates;
    for (const std::string& entry : splitText(list, ";")) {
        const auto fields = splitText(entry, ":", Pieces::DropEmpty);
        if (fields.size() == 2) rates.emplace(toInt(fields[0]), std::max(toInt(fields[1]), 0));
    }
    return rates;
}

engine::Ref<Supplement> Supplement::create(int supplyId, Vec2 position) {
    return engine::create<Supplement>(supplyId, position);
}

bool Supplement::init(int supplyId, Vec2 position) {
    setID(supplyId);
    setPosition(position);
    loadSupplyDataFromDB(supplyId);
    // The hovering runs on a node between the supply and its sprite. The supply's own position()
    // stays still, and area_ is built from that.
    Node* carrier = place(this, engine::create<Node>()).run(hover());
    sprite_ = place(carrier, engine::create<engine::Sprite>()).anchor({0.5, 0.2});
    createShadow();
    scheduleUpdate();
    return true;
}

// Rows are stored by kind, so a later row of the same kind replaces the earlier one. Rows with a
// type outside 1 to 4 are skipped.
void Supplement::loadSupplyDataFromDB(int supplyId) {
    for (const sql::Row& row : db().query("SELECT * FROM tbl_supply_config WHERE ID = @id", supplyId)) {
        const SupplyKind kind{row.getInt("TYPE")};
        if (kind < SupplyKind::Box || kind > SupplyKind::Time) continue;
        const Rect area{row.getInt("ANIM_X"), row.getInt("ANIM_Y"), row.getInt("WEIGHT"), row.getInt("HEIGTH")};
        rows_[kind] = {supplyId, area, row.getText("EFFECT")};
    }
}

const SupplyAnim* Supplement::rowOf(SupplyKind kind) const {
    const auto row = rows_.find(kind);
    return row == rows_.end() ? nullptr : &row->second;
}

int Supplement::getToolRateFromID(bool loaded, int id) const {
    const auto rate = rates_.find(id);
    return loaded && rate != rates_.end() ? rate->second : 0;
}

// area_ is worked out from position() only here, so it does not follow a supply that is moved
// while a look is showing.
void Supplement::playShowAnimation(int index) {
    if (!check(index >= 0 && index < static_cast<int>(std::size(kLooks)), "a supply's look")) return;
    const Look& look = kLooks[index];
    const SupplyAnim* row = rowOf(look.row);
    area_ = (row ? row->area : Rect{}).moved(position());
    if (!sprite_) return;
    // This also drops the call waiting at the end of the old look, so a look that is replaced
    // midway does not trigger what would have followed it.
    sprite_->stopAllActions();
    if (!look.then) {
        sprite_->run(act::forever(playFrames(look.frames)));
    } else {
        sprite_->run(
            act::sequence({playFrames(look.frames), act::call([this, then = look.then] { (this->*then)(); })}));
    }
}

void Supplement::playShowSupplyAnimation() {
    for (const auto& [kind, look] : kLying) {
        if (kind == kind_) playShowAnimation(look);
    }
}

void Supplement::update(float) {
    if (state_ == State::New) {
        // The choice waits for the first step, so a position given after create() still counts for
        // the area. A box row wins over the others; without one, the map's order puts Life before
        // Morale.
        if (rowOf(SupplyKind::Box)) {
            kind_ = SupplyKind::Box;
            state_ = State::BoxStanding;
            playShowAnimation(kBoxStanding);
        } else if (!rows_.empty() && rows_.begin()->first != SupplyKind::Time) {
            // Time only ever comes out of a box.
            kind_ = rows_.begin()->first;
            state_ = State::OnTheGround;
            playShowSupplyAnimation();
        }
    } else if (state_ == State::OnTheGround) {
        const Player* hero = entities().getMe();
        if (hero && !hero->isDead() && isInCollsion(hero->position(), area_)) UseSupply();
    }
}

bool Supplement::handleMessage(const Message& message) {
    // An item on the ground or used up leaves messages to others. In the other states, messages
    // that are not SupplyHit count as used though nothing happens.
    if (state_ == State::OnTheGround || state_ == State::Used) return false;
    if (message.id != MessageId::SupplyHit) return true;
    const auto* attacker = entities().getEntityFromID<DynamicEntity>(message.sender);
    Skills::Skill* blow = attacker && state_ == State::BoxStanding ? Skills::findHit(*attacker, area_) : nullptr;
    if (!blow) return false;

    blow->finishedRemoteSkill();
    // Leaving BoxStanding at once means that a second blow during the breaking animation finds no
    // box to hit, so the drop is drawn once.
    state_ = State::BoxBreaking;
    playShowAnimation(kBoxBreaking);
    return true;
}

void Supplement::playShowSupplyAnimationByRate() {
    rates_.clear();
    const SupplyAnim* box = rowOf(SupplyKind::Box);
    if (!box) return realseRes();
    // The list is copied into rates_ before the items are loaded, because loading writes to rows_,
    // the map that box points into.
    rates_ = parseDropRates(box->effect);
    for (const auto& [itemId, rate] : rates_) loadSupplyDataFromDB(itemId);
    const auto rateOf = [this](SupplyKind item) {
        const SupplyAnim* row = rowOf(item);
        return getToolRateFromID(row != nullptr, row ? row->id : 0);
    };

    int total = 0;
    for (const auto& [item, look] : kLying) total += rateOf(item);
    // Rates are shares of their total, not percentages. With Life 50, Morale 30 and Time 20, a
    // draw of 60 becomes 10 after Life and -20 after Morale, so Morale comes out. Rates are never
    // negative, so an item with rate 0 leaves the draw as it was and is not chosen.
    int draw = Chance::below(total);
    for (const auto& [item, look] : kLying) {
        draw -= rateOf(item);
        if (draw >= 0) continue;
        kind_ = item;
        state_ = State::OnTheGround;
        return playShowSupplyAnimation();
    }
    state_ = State::Used;
    releaseResAndRemoveFromParent();
}

void Supplement::UseSupply() {
    // Set before anything else, so that a later update() does not hand the gift over again.
    state_ = State::Used;
    if (kind_ == SupplyKind::Time) {
        TowerCommands::postClimbingAddTime();
    } else {
        const SupplyAnim* row = rowOf(kind_);
        const int percent = row ? toInt(row->effect) : 0;
        // An effect of "30" becomes {Life, 30, 0} or {Morale, 0, 30}; a missing row gives 0
        // percent. The hero must exist here, which update() checks before it calls.
        const supplyAddHSP gift = kind_ == SupplyKind::Life ? supplyAddHSP{supplyAddHSP::Kind::Life, percent, 0}
                                                            : supplyAddHSP{supplyAddHSP::Kind::Morale, 0, percent};
        Player& hero = *entities().getMe();
        hero.displaySupplyEffect(gift);
        sendMessage(getID(), hero.getID(), MessageId::Supply, gift);
    }
    releaseResAndRemoveFromParent();
}

void Supplement::realseRes() {
    if (!sprite_) return;
    sprite_->stopAllActions();
    sprite_->removeFromParent();
    // Clearing the pointer makes a second call do nothing, and playShowAnimation() then sets the
    // area without touching a sprite.
    sprite_ = nullptr;
}

void Supplement::releaseResAndRemoveFromParent() {
    realseRes();
    stopAllActions();
    removeFromParent();
}

}  // namespace oblin
