/*
 * Ten times a second adds up the silence since a pet last talked and, once it is long enough for
 * the number of pets, resets it and picks one at random.
 */
#include "world/city/CWarPetChatController.h"

#include <algorithm>

#include "base/Chance.h"
#include "world/entity/CWarPet.h"
#include "world/entity/EntityManager.h"

namespace oblin {

bool CWarPetChatController::init() {
    schedule(&CWarPetChatController::updateChat, 0.1f);
    return true;
}

// Seven pets talk after more than 2 seconds, three to six from 3 seconds on, one or two from 6;
// with none the silence just grows.
bool CWarPetChatController::isTimeToChat(int petCount, float silentSeconds) {
    if (petCount >= 7) return silentSeconds > 2;
    if (petCount >= 3) return silentSeconds >= 3;
    return petCount >= 1 && silentSeconds >= 6;
}

void CWarPetChatController::updateChat(float dt) {
    silentSeconds_ += dt;
    if (!isTimeToChat(checkWarPetNum(), silentSeconds_)) return;
    silentSeconds_ = 0;
    teaseWarPetToChat();
}

int CWarPetChatController::checkWarPetNum() {
    return static_cast<int>(entities().count(EntityType::WarPet));
}

void CWarPetChatController::teaseWarPetToChat() {
    const auto pets = entities().getEntitysFromType<CWarPet>(EntityType::WarPet);
    if (pets.empty()) return;
    const auto drawn = static_cast<std::size_t>(Chance::unit() * static_cast<float>(pets.size()));
    // With 4 pets a draw of 0.6 gives 2.4, cut to index 2; the min keeps a draw of 1 from pointing
    // past the end.
    pets[std::min(drawn, pets.size() - 1)]->beginToChat();
}

}  // namespace oblin
