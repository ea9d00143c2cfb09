// The rules of the town-demon ladder's page: which chapter and slot it opens on, what each slot shows, and where the
// chapter's digits stand. They read the store and know no window.
#pragma once

#include <vector>

#include "model/instance/CTownDemonChapters.h"

namespace oblin::TownDemonLadder {

inline constexpr int kSlots = 5;

struct Place {
    int chapter = 0;  ///< From 1; 0 when there is none.
    int slot = 0;     ///< From 1; 0 on a chapter without stages.
};

/// The chapter of that id, or null when the list has none.
const CTownDemonChapter* chapterOf(const CTownDemonChapters& store, int chapter);
/// The stages that a chapter's page shows: those present, at most five.
int stagesShown(const CTownDemonChapters& store, int chapter);
/// The newest chapter, on its newest stage.
Place opening(const CTownDemonChapters& store);
/// A page turned to: the fifth stage, or the last one of a shorter chapter.
Place turnedTo(const CTownDemonChapters& store, int chapter);
/// The stage in that slot, or null for an empty slot.
const CTownDemonStage* stageAt(const CTownDemonChapters& store, Place place);
CTownDemonStage* stageAt(CTownDemonChapters& store, Place place);

/// The x of each digit of a chapter number, in reading order, along the title bar.
std::vector<float> digitXs(int chapter);

/// Minutes and seconds of a record time; the hours are dropped.
struct RecordTime {
    int minutes = 0;
    int seconds = 0;
};
RecordTime recordTime(int seconds);

}  // namespace oblin::TownDemonLadder
