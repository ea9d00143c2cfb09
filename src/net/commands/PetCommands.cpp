/*
 * Sends the war pet requests and applies their answers to the shared CWarPetInfo store. Each
 * request names its own handler, which maps the result code to an outcome; handlers that change
 * the store do so before they post, so listeners find the new data in place. Strengthening,
 * levelling and the upgrade info end in one helper, postStrength. Training only updates elements
 * that are already stored, so postGetPetTrainInfo has to be answered before a training can show.
 */
#include "net/commands/PetCommands.h"

#include <utility>

#include "core/GlobalManager.h"
#include "model/bag/BagEvents.h"
#include "model/city/CityTopics.h"
#include "net/Command.h"
#include "net/commands/Readers.h"

namespace oblin {
namespace {

enum Command {
    kPetList = 4100,
    kChangeStatus = 4101,
    kTrainInfo = 4102,
    kTrain = 4103,
    kExchange = 4104,
    kStrengthen = 4106,
    kLevelUp = 4107,
    kUpInfo = 4108,
};

CWarPetInfo& store() {
    return *CWarPetInfo::getInstance();
}

CWarPetStruct readPet(const Fields& pet) {
    return {.configId = pet.getIntField("ID"),
            .uniqueId = pet.getIntField("UNI"),
            .element = pet.getIntField("WX"),
            .status = pet.getIntField("S"),
            .force = pet.getIntField("FORCE"),
            .stunt = pet.getIntField("STUNT"),
            .magic = pet.getIntField("MAGIC")};
}

CWarPetFiveAtt readElement(const Fields& element) {
    return {.element = element.getIntField("T"),
            .experience = element.getIntField("EXP"),
            .level = element.getIntField("LVL")};
}

std::map<int, CWarPetPropStruct> readMaterials(const Reply& reply) {
    // Keyed by mode, so there is at most one material per mode. The braces below fill the struct
    // by position: ID, NUM and T must follow the order of its fields.
    return readMap(reply, "II", &CWarPetPropStruct::mode, [](const Fields& item) {
        return CWarPetPropStruct{item.getIntField("ID"), item.getIntField("NUM"), item.getIntField("T")};
    });
}

void applyTraining(const CWarPetFiveAtt& trained) {
    const auto found = store().elements.find(trained.element);
    // An element that was not loaded before is ignored, not added.
    if (found == store().elements.end()) return;
    CWarPetFiveAtt& element = found->second;
    // Nothing changed, so lastTrainedElement keeps naming the last element whose training had an
    // effect.
    if (element.experience == trained.experience && element.level == trained.level) return;
    store().lastTrainedElement = trained.element;
    element.experience = trained.experience;
    // exchange stores the new level and returns the old one, so the element data is looked up
    // again only when the level moves: from level 4 to 5 it is, from 90 to 95 experience within
    // level 4 it is not.
    if (std::exchange(element.level, trained.level) != trained.level) store().getWarPetFiveAttFromDB();
}

void postStrength(Topic<NetworkState> topic, Outcome outcome, const Reply& reply) {
    // A failure leaves stage, star and experience as they were but is still posted, on the
    // caller's topic.
    if (outcome.ok()) {
        store().stage = reply.getIntField("L");
        store().star = reply.getIntField("S");
        store().experience = reply.getIntField("E");
        store().getWarPetStrengthenFromDB();
    }
    postState(topic, outcome);
}

}  // namespace

void PetCommands::postGetPetInfo() {
    postProtocol(kPetList, {}, onGetPetInfoCompleted);
}

void PetCommands::onGetPetInfoCompleted(const Reply& reply) {
    const Outcome outcome = kSuccessOrUnknown.read(reply);
    // Cleared before the outcome is looked at, so after a failure the list is empty rather than
    // stale.
    store().pets.clear();
    if (outcome.ok()) {
        store().pets = readMap(reply, "PL", &CWarPetStruct::uniqueId, readPet);
        CWarPetInfo::getWarPetInfoFromDB(store().pets);
    }
    postState(kPetListAnswered, outcome);
}

void PetCommands::postChangePetStatus(PetAction action, int uniqueId) {
    postProtocol(kChangeStatus, {{"T", static_cast<int>(action)}, {"U", uniqueId}}, onChangePetStatusCompleted);
}

void PetCommands::onChangePetStatusCompleted(const Reply& reply) {
    // The keys are result codes; that 4100 and 4101 are also command numbers above has no meaning
    // here.
    static constexpr ResultMap kCodes{{{0, 0}, {4100, 6}, {4101, 7}, {4104, 8}}, kUnknownFailure};
    postState(kPetStatusChanged, kCodes.read(reply));
}

void PetCommands::postGetPetTrainInfo() {
    postProtocol(kTrainInfo, {}, onGetPetTrainInfoCompleted);
}

void PetCommands::onGetPetTrainInfoCompleted(const Reply& reply) {
    const Outcome outcome = kSuccessOrUnknown.read(reply);
    // After a failure both maps stay empty, and applyTraining then finds no element to update.
    store().materials.clear();
    store().elements.clear();
    if (outcome.ok()) {
        store().materials = readMaterials(reply);
        store().getWarPetPropFromDB();
        store().elements = readMap(reply, "WX", &CWarPetFiveAtt::element, readElement);
        store().getWarPetFiveAttFromDB();
    }
    postState(kPetTrainInfoAnswered, outcome);
}

void PetCommands::postTrainPet(int mode, const std::vector<int>& lockedElements) {
    // Locks 2 and 5 become [{"T": 2}, {"T": 5}]; this inner T is an element, while the T beside
    // the list is the mode.
    const auto locks = listOf(lockedElements, [](int element) { return Body{{"T", element}}; });
    postProtocol(kTrain, {{"T", mode}, {"L", locks}}, onTrainPetCompleted);
}

void PetCommands::onTrainPetCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 27}, {4100, 6}, {4101, 7}, {4102, 26}, {4104, 8}}, kUnknownFailure};
    const Outcome outcome = kCodes.read(reply);
    if (outcome.ok()) {
        // The trained element's fields lie at the top level of the reply, so the reply itself is
        // read as one.
        applyTraining(readElement(reply));
        // Without costs and pictures: by now the screen needs only the counts.
        if (auto materials = readMaterials(reply); !materials.empty()) store().materials = std::move(materials);
    }
    postState(kPetTrained, outcome);
}

void PetCommands::postExchangePet(int gridNumber) {
    postProtocol(kExchange, {{"GID", gridNumber}}, onExchangePetCompleted);
}

void PetCommands::onExchangePetCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {4102, 26}, {4103, 18}, {4107, 36}}, kNoPayload};
    const Outcome outcome = kCodes.read(reply);
    // Asked when the answer arrives, not when the request goes out: if the bag was closed in
    // between, the city gets the event.
    const bool inBag = globals().getPlayerBagDialogOpended();
    if (outcome.ok()) {
        const BagPageItemInfo grid{.gridIndex = reply.getIntField("GID"),
                                   .goodsId = reply.getIntField("ID", -1),
                                   .count = reply.getIntField("N")};
        inBag ? post(kBagEvent, {BagEvent::PetExchanged, grid})
              : post(kCityHudEvent, {CityHudEvent::PetExchanged, grid});
    } else if (outcome.state()) {
        // An outcome without a state is not posted at all; the other refusals go to the topic
        // chosen by inBag.
        postState(inBag ? kPetExchangeRefusedInBag : kPetExchangeRefusedInCity, outcome);
    }
}

void PetCommands::postStrengthenPet(int useYuanbao) {
    postProtocol(kStrengthen, {{"T", useYuanbao}}, onStrengthenPetCompleted);
}

void PetCommands::onStrengthenPetCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{
        {{0, 0}, {1, 27}, {14, 23}, {4100, 6}, {4101, 7}, {4104, 8}, {4108, 35}, {4109, 50}}, kNoPayload};
    const Outcome outcome = kCodes.read(reply);
    if (outcome.ok()) {
        // These two are set first because postStrength posts the topic, and listeners may read
        // them then.
        store().addedExperience = reply.getIntField("AE");
        store().strikeKind = reply.getIntField("C");
    }
    postStrength(kPetStrengthened, outcome, reply);
}

void PetCommands::postLevelUpPet() {
    postProtocol(kLevelUp, {}, onLevelPetCompleted);
}

void PetCommands::onLevelPetCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {4100, 6}, {4101, 7}, {4104, 8}, {4110, 36}, {4111, 50}}, kNoPayload};
    postStrength(kPetLevelledUp, kCodes.read(reply), reply);
}

void PetCommands::postGetPetUpInfo() {
    postProtocol(kUpInfo, {}, onGetPetUpInfoCompleted);
}

void PetCommands::onGetPetUpInfoCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {4100, 6}, {4101, 7}}, kNoPayload};
    // addedExperience and strikeKind are not touched here and still describe the last
    // strengthening.
    postStrength(kPetUpInfoAnswered, kCodes.read(reply), reply);
}

}  // namespace oblin
