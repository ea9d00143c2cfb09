/*
 * Checks the words in the block that reports one turn's loot, for the three ways in which a turn
 * becomes known. linesOf builds the block, sorts its children by their place on the screen and
 * joins them into lines, so the test compares what a reader would see and not the order in which
 * nodes were added. The table then pairs sets of awards with a report and the lines expected from
 * it.
 */
#include <algorithm>

#include "screens/instances/CleanUpInfoWidget.h"
#include "support/PackTest.h"

namespace oblin::test {
namespace {

constexpr int kCoin = 1;
constexpr int kExperience = 8;
constexpr int kHonour = 9;
constexpr int kMossJelly = 1000001;
constexpr int kCinderHeart = 1000006;

class TurnBlocks : public PackTest {
protected:
    // The block's words, line by line from the top, the parts of a line joined by a blank.
    std::vector<std::string> linesOf(const AwardItems& awards, TurnReport report) {
        engine::Node* block = game.show(CleanUpInfoWidget::createForTurn({1, awards}, report));
        std::vector<const engine::Node*> words;
        for (const auto& child : block->children()) words.push_back(child.get());
        // Heights grow upwards, so the larger top comes first; parts with the same top belong to
        // one line and go from left to right.
        std::ranges::sort(words, [](const engine::Node* a, const engine::Node* b) {
            return a->worldBox().top() != b->worldBox().top() ? a->worldBox().top() > b->worldBox().top()
                                                              : a->x() < b->x();
        });
        std::vector<std::string> lines;
        // No word is expected to have this top, so the first one opens a line. Without that,
        // lines.back() would be called on an empty vector.
        float lineTop = -1;
        const engine::Node* previous = nullptr;
        for (const engine::Node* each : words) {
            if (each->worldBox().top() != lineTop) lines.emplace_back();
            // A line that already has words means previous is set, so it can be compared; its
            // right edge must lie left of the new part.
            if (!lines.back().empty()) {
                lines.back() += " ";
                EXPECT_GT(each->worldBox().x, previous->worldBox().right()) << each->shownText() << " overlaps";
            }
            previous = each;
            lines.back() += each->shownText();
            lineTop = each->worldBox().top();
        }
        lines.erase(lines.begin());  // the title
        // Each case shows a block of its own, so the old one is taken away first.
        block->removeFromParent();
        return lines;
    }
};

TEST_F(TurnBlocks, EachWayOfLearningOfATurnListsItsLootItsOwnWay) {
    using Lines = std::vector<std::string>;
    // The key of an entry repeats the id inside it, next to the count.
    const AwardItems currencies{{kCoin, {kCoin, 120}}, {kExperience, {kExperience, 20}}};
    const AwardItems withItem{{kCoin, {kCoin, 120}}, {kMossJelly, {kMossJelly, 2}}};
    // Goods that are neither currency nor item end the walk through the loot of a turn as it comes.
    const AwardItems withHonour{{kCoin, {kCoin, 120}}, {kHonour, {kHonour, 5}}, {kMossJelly, {kMossJelly, 2}}};
    // A long name pushes the counts of the whole block to the right.
    const AwardItems withLongName{{kCoin, {kCoin, 120}}, {kCinderHeart, {kCinderHeart, 1}}};
    const std::string loot = text("HANGUP_AWARD_TOOL_TITILE");
    // The reports differ in three ways. SpedUp writes the loot heading even when there is no item
    // below it. Offline joins an item's name and count with a star. Honour ends the list for Live,
    // so the Moss Jelly behind it is missing, while SpedUp passes over the honour and still lists
    // it.
    const struct {
        // A reference suffices because the award sets above outlive the table.
        const AwardItems& awards;
        TurnReport report;
        Lines lines;
    } cases[] = {
        {currencies, TurnReport::Live, {"Coins 120", "Experience 20"}},
        {currencies, TurnReport::Offline, {"Coins 120", "Experience 20"}},
        {currencies, TurnReport::SpedUp, {"Coins 120", "Experience 20", loot}},
        {withItem, TurnReport::Live, {"Coins 120", loot, "Moss Jelly 2"}},
        {withItem, TurnReport::Offline, {"Coins 120", loot, "Moss Jelly*2"}},
        {withItem, TurnReport::SpedUp, {"Coins 120", loot, "Moss Jelly 2"}},
        {withHonour, TurnReport::Live, {"Coins 120", loot}},
        {withHonour, TurnReport::SpedUp, {"Coins 120", loot, "Moss Jelly 2"}},
        {withLongName, TurnReport::Live, {"Coins 120", loot, "Cinder Heart 1"}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(expected.report) << " " << expected.awards.size());
        EXPECT_EQ(linesOf(expected.awards, expected.report), expected.lines);
    }
}

}  // namespace
}  // namespace oblin::test
