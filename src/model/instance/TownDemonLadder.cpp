/*
 * Turns the stored chapters into what one page of the ladder shows. A Place, from opening or
 * turnedTo, names a chapter and slot, and stageAt resolves it to a stage; both rest on
 * stagesShown, so they agree on the limit of slots.
 */
#include "model/instance/TownDemonLadder.h"

#include <algorithm>
#include <string>

namespace oblin::TownDemonLadder {
namespace {

constexpr float kDigitStep = 15;
// Where the first digit stands for one, two and three digits; longer numbers go on at the same step.
constexpr float kFirstDigitX[] = {444, 435, 428};

}  // namespace

const CTownDemonChapter* chapterOf(const CTownDemonChapters& store, int chapter) {
    const auto found = store.chapters.find(chapter);
    return found == store.chapters.end() ? nullptr : &found->second;
}

int stagesShown(const CTownDemonChapters& store, int chapter) {
    const CTownDemonChapter* stages = chapterOf(store, chapter);
    return stages ? std::min(static_cast<int>(stages->size()), kSlots) : 0;
}

Place opening(const CTownDemonChapters& store) {
    // The number of chapters doubles as the newest id, which relies on ids running from 1 without
    // gaps. An empty store gives chapter 0, slot 0.
    return turnedTo(store, static_cast<int>(store.chapters.size()));
}

Place turnedTo(const CTownDemonChapters& store, int chapter) {
    return {chapter, stagesShown(store, chapter)};
}

const CTownDemonStage* stageAt(const CTownDemonChapters& store, Place place) {
    // A missing chapter shows 0 stages, so every slot fails here and the dereference below never
    // meets null.
    if (place.slot < 1 || place.slot > stagesShown(store, place.chapter)) return nullptr;
    return &chapterOf(store, place.chapter)->at(place.slot - 1);
}

CTownDemonStage* stageAt(CTownDemonChapters& store, Place place) {
    return const_cast<CTownDemonStage*>(stageAt(std::as_const(store), place));
}

std::vector<float> digitXs(int chapter) {
    const auto digits = static_cast<int>(std::to_string(std::max(chapter, 0)).size());
    // Beyond three digits the start moves left: 1234 begins at 428 - 15 = 413 and ends at 458. A
    // negative chapter is laid out as 0.
    const float first = kFirstDigitX[std::min(digits, 3) - 1] - kDigitStep * std::max(digits - 3, 0);
    std::vector<float> xs;
    for (int digit = 0; digit < digits; ++digit) xs.push_back(first + kDigitStep * static_cast<float>(digit));
    return xs;
}

RecordTime recordTime(int seconds) {
    constexpr int kHour = 3600;
    // For 3725 seconds the hour is dropped and 125 remain, giving 2 minutes and 5 seconds.
    return {(seconds % kHour) / 60, seconds % 60};
}

}  // namespace oblin::TownDemonLadder
