/*
 * Plays the mail screen end to end against a sandbox server: the tests tap through the inbox, the
 * reading and writing windows and the buttons for taking and deleting, then compare what is on
 * screen, the client's mail store and the hero that the sandbox keeps. The fixture unlocks the
 * mail function, enters the city and opens the box, so each test starts from an open box. Rows are
 * found by mail id, and the bag is filled and counted on the server's side. Answers and slides
 * take time, so the checks that depend on them come after settle() or a wait.
 */
#include "app/Entries.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "model/mail/Mailbox.h"
#include "screens/contacts/ContactPlayerWidget.h"
#include "screens/mail/EmailLaer.h"
#include "screens/mail/EmailLookLayer.h"
#include "screens/mail/MailRow.h"
#include "support/CitySteps.h"
#include "support/Game.h"
#include "ui/Layout.h"
#include "ui/kit/UiEditBox.h"

namespace oblin::test {
namespace {

constexpr int kMailFunction = 115;
// Command numbers under which the sandbox logs requests; the deletion test looks up both.
constexpr int kDelete = 2304;
constexpr int kTake = 2305;
constexpr int kWelcome = 1;  // the mail with a parcel
constexpr int kPlain = 2;
// Differs from the goods that the parcel checks count, so a bag full of it leaves those counts at
// zero.
constexpr int kFillerGoods = 1000004;

// The client's copy of the mail, shared through a singleton. The sandbox hero holds the server's
// copy, which has to be checked separately.
putAndSendEmailInfo& store() {
    return *putAndSendEmailInfo::getInstance();
}

class MailBoxes : public GameTest {
protected:
    // The function has to be in the hero's set before its button is tapped. A constructor cannot
    // use ASSERT_TRUE, so the tests themselves begin by asserting that the box is there.
    MailBoxes() {
        game.startInCity([](sandbox::Hero& hero) {
            hero.level = 12;
            hero.functions.insert(kMailFunction);
        });
        tapFunction(game, kMailFunction);
        game.settle();
    }

    EmailLaer* box() { return game.find<EmailLaer>(); }
    EmailLookLayer* window() { return game.find<EmailLookLayer>(); }
    // Needs an open box, since box() is used unchecked. Gives nullptr when no row carries the id.
    MailRow* row(int mailId) {
        for (MailRow* each : box()->rows()) {
            if (each->mailId() == mailId) return each;
        }
        return nullptr;
    }
    // Taps the row first and then the button that opens the mail. The 0.6 seconds let the slide
    // finish, so positions compared afterwards are resting ones.
    void read(int mailId) {
        game.tap(row(mailId));
        game.tapPicture("9805332");
        game.wait(0.6);
        game.settle();
    }
    // Changes the sandbox's hero directly. The bag is first reset to one default grid for each
    // open grid, which drops whatever it held; with 20 open grids, true then leaves 20 grids of
    // one filler each and false leaves 20 empty ones.
    void fillBag(bool full) {
        game.sandbox->alterHero(Game::kHeroName, [full](sandbox::Hero& hero) {
            hero.bag.assign(static_cast<std::size_t>(hero.openGrids), {});
            if (full) {
                for (sandbox::BagGrid& grid : hero.bag) grid = {.goods = kFillerGoods, .count = 1};
            }
        });
    }
    // Adds up the counts over all grids, so goods split into stacks of 2 and 1 give 3. Gives 0
    // when the goods are absent.
    int inBag(int goods) {
        int count = 0;
        for (const auto& grid : game.sandbox->hero(Game::kHeroName).bag) count += grid.goods == goods ? grid.count : 0;
        return count;
    }
};

TEST_F(MailBoxes, TheParcelWaitsForRoomAndThenGoesIntoTheBag) {
    ASSERT_TRUE(box());
    ASSERT_EQ(store().received.size(), 2u);
    game.screenshot("mail-inbox");
    // The envelope and the sender's name hang 5 points below the top of the highlight, which is lower than the row's.
    const float hangsFrom = row(kPlain)->toWorld({0, 66 - 5}).y;
    const engine::FramePtr envelope = resources().getFrameWithName("9905082");
    int hanging = 0;
    // The envelope is recognised by the part of the texture it shows, the sender by being the node
    // that draws the name. Other children are passed over.
    for (const engine::Node* child : row(kPlain)->children()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
        const bool isEnvelope = sprite && sprite->textureRect() == envelope->rect;
        if (!isEnvelope && child != game.findText("Marigold")) continue;
        EXPECT_NEAR(child->worldBox().top(), hangsFrom, 0.5f);
        ++hanging;
    }
    // Without this count the loop would also pass if it had found neither child, as no height
    // would have been compared.
    EXPECT_EQ(hanging, 2);
    // Taken before a window opens, as the resting place that the later positions are measured
    // from.
    const float centre = box()->x();

    // With every grid taken the parcel has nowhere to go: the notice appears, the window stays
    // open and all three attachments remain in the mail.
    fillBag(true);
    read(kWelcome);
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->mode(), EmailLookLayer::Mode::ReadReceived);
    // The box gives way by half its width, to the left of where it stood.
    EXPECT_NEAR(box()->x(), centre - EmailLaer::kSize.width / 2, 1);
    EXPECT_NEAR(window()->x(), 400, 1);
    game.screenshot("mail-read-parcel");

    game.tapPicture("9805110");
    game.settle();
    EXPECT_TRUE(game.shows(text("PAGE_FULL")));
    EXPECT_TRUE(window());
    EXPECT_EQ(store().findReceived(kWelcome)->attachments.size(), 3u);
    EXPECT_EQ(inBag(1000002), 0);

    fillBag(false);
    // Read before the parcel is taken, so the 500 coins are checked as a difference and the hero's
    // starting sum does not matter.
    const int coins = game.sandbox->hero(Game::kHeroName).coin;
    game.tapPicture("9805110");
    game.settle();
    EXPECT_FALSE(window());
    EXPECT_EQ(inBag(1000002), 3);
    EXPECT_EQ(inBag(1000003), 2);
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).coin, coins + 500);
    // The mail itself must still be in the store, as the result is dereferenced; only its parcel
    // is gone.
    EXPECT_TRUE(store().findReceived(kWelcome)->attachments.empty());
    // The box comes back to the middle once the window is gone.
    game.wait(0.6);
    EXPECT_NEAR(box()->x(), centre, 1);
}

// The box's take-all hands out the parcel that the open window shows: the window goes with it.
TEST_F(MailBoxes, TakingAllClosesTheWindowOfTheParcel) {
    ASSERT_TRUE(box());
    const float centre = box()->x();
    read(kWelcome);
    ASSERT_TRUE(window());
    game.tapPicture("9805491");
    game.settle();
    EXPECT_FALSE(window());
    EXPECT_EQ(inBag(1000002), 3);
    EXPECT_TRUE(store().findReceived(kWelcome)->attachments.empty());
    game.wait(0.6);
    EXPECT_NEAR(box()->x(), centre, 1);
}

TEST_F(MailBoxes, AReplyGoesToTheSenderAndJoinsTheSentBox) {
    ASSERT_TRUE(box());
    read(kPlain);
    ASSERT_TRUE(window());
    EXPECT_TRUE(game.shows("Marigold"));
    game.tapPicture("9805346");
    game.settle();
    // The mail box has made room; the read window stays beside the reply.
    EXPECT_FALSE(box());
    // The mail being read and the reply are windows of the same class, so the mode has to tell
    // which one was found.
    EmailLookLayer* reply = game.find<EmailLookLayer>();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->mode(), EmailLookLayer::Mode::Reply);
    game.wait(0.6);
    game.screenshot("mail-reply");
    // Pressed again, the reply begins anew in the same place: still one reply beside its mail.
    game.tapPicture("9805346");
    game.wait(0.6);
    // Collects every shown window of the class, where find() gives a single one. A second reply
    // left behind by the second press would raise the count to three.
    const auto windows = [&] {
        std::vector<EmailLookLayer*> shown;
        for (engine::Node* node : game.shownNodes()) {
            if (auto* window = dynamic_cast<EmailLookLayer*>(node)) shown.push_back(window);
        }
        return shown;
    };
    ASSERT_EQ(windows().size(), 2u);
    // The order of the two windows is left open. If neither were a reply, the second would be
    // picked and the next check would fail.
    reply = windows()[0]->mode() == EmailLookLayer::Mode::Reply ? windows()[0] : windows()[1];
    EXPECT_EQ(reply->mode(), EmailLookLayer::Mode::Reply);
    // The point is in the window's own coordinates, so the tap hits the title field wherever the
    // window stands.
    game.tap(reply->toWorld({230, 343}));
    game.type("Found him!");
    game.tapPicture("9805031");
    game.settle();
    EXPECT_TRUE(game.shows(text("SEND_UP")));
    EXPECT_FALSE(game.find<EmailLookLayer>());
    ASSERT_EQ(store().sent.size(), 1u);
    // No name was typed: the reply takes its correspondent from the mail it answers.
    EXPECT_EQ(store().sent[0].correspondent, "Marigold");
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).sent.at(0).title, "Found him!");
}

TEST_F(MailBoxes, ARowsOwnButtonDeletesThatRowAndTheAnswerKeepsToItsBox) {
    ASSERT_TRUE(box());
    // One row is selected and the other row's button is used, which shows that the button follows
    // its row and not the selection.
    game.tap(row(kWelcome));
    ASSERT_EQ(box()->selectedMail(), kWelcome);
    box()->onDeleteEmail(*row(kPlain));
    // The sent box shows before the answer is handled; the inbox still loses its own mail.
    box()->onTabButtonDown(EmailLaer::kSentBox);
    game.settle();
    ASSERT_EQ(game.sandbox->requests(kDelete).size(), 1u);
    // SID is the id of the plain mail, although the welcome mail is the selected one.
    EXPECT_EQ(game.sandbox->requests(kDelete)[0].body, R"({"F":1,"T":1,"SID":2})");
    ASSERT_EQ(store().received.size(), 1u);
    EXPECT_EQ(store().received[0].id, kWelcome);
    EXPECT_EQ(box()->currentTab(), EmailLaer::kSentBox);

    box()->onTabButtonDown(EmailLaer::kInbox);
    game.tapPicture("9805336");
    game.settle();
    EXPECT_TRUE(store().received.empty());
    EXPECT_TRUE(game.sandbox->hero(Game::kHeroName).inbox.empty());
    game.tapPicture("9805491");
    EXPECT_TRUE(game.shows(text("EMAIL_EMPTY_AWARD")));
    // The empty inbox is noticed on the client, so the tap on take-all sends no request.
    EXPECT_TRUE(game.sandbox->requests(kTake).empty());
}

TEST_F(MailBoxes, ANewMailReachesAnotherHero) {
    // Mail is addressed by name, so the receiving hero has to exist before the letter is sent.
    game.sandbox->createHero("a2", "Pen Pal");
    ASSERT_TRUE(box());
    game.tapPicture("9805330");
    game.wait(0.6);
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->mode(), EmailLookLayer::Mode::New);
    game.tap(window()->toWorld({230, 382}));
    game.type("Pen Pal");
    game.tap(window()->toWorld({230, 343}));
    game.type("Hello");
    // The body as the host's keyboard types it: Enter begins a new line, and the keyboard stays open.
    game.tap(window()->toWorld({189, 230}));
    for (const char* keys : {"Dear Pen Pal,", "\n", "see you\nat the well"}) oblin_text(keys);
    // Lines below the box's height scroll it, so that the last one stays in sight.
    const std::string more = "\nbring the rope\nand the lantern\nand two apples\nfor the mule\nthe way is long\nyours";
    // Makes nine lines in all: three from the pieces above and six from this one.
    oblin_text(more.c_str());
    game.step();
    const auto* body = dynamic_cast<const engine::Label*>(game.findText("yours"));
    ASSERT_TRUE(body && body->parent());
    ASSERT_FALSE(body->block().characters.empty());
    EXPECT_EQ(body->block().characters.back().code, U's') << "the last line is laid out";
    // Pen positions are relative to the label. Turning them into world coordinates makes them
    // comparable with the edges of the box, which is the label's parent.
    const float lastLine = body->toWorld({0, body->block().characters.back().pen.y}).y;
    const float firstLine = body->toWorld({0, body->block().characters.front().pen.y}).y;
    const float boxLow = body->parent()->toWorld({}).y,
                boxHigh = body->parent()->toWorld({0, body->parent()->height()}).y;
    EXPECT_GE(lastLine, boxLow);
    EXPECT_LT(lastLine, boxHigh);
    EXPECT_GE(firstLine - body->font().descent(), boxHigh - 0.5f)
        << "the first line has scrolled wholly out of the top";
    game.screenshot("mail-write");
    game.tapPicture("9805031");
    game.settle();
    const auto inbox = game.sandbox->hero("Pen Pal").inbox;
    ASSERT_FALSE(inbox.empty());
    EXPECT_EQ(inbox.back().title, "Hello");
    // The stored body begins with a space that the test does not type, and Enter arrives as a
    // plain newline.
    EXPECT_EQ(inbox.back().body, " Dear Pen Pal,\nsee you\nat the well" + more);
    EXPECT_EQ(inbox.back().correspondent, Game::kHeroName);

    game.tapPicture("9805326");
    game.wait(0.6);
    ASSERT_EQ(box()->rows().size(), 1u);
    game.screenshot("mail-sent-box");
}

TEST_F(MailBoxes, HostileWordsStayOnOneLineOfTheirRow) {
    game.sandbox->alterHero(Game::kHeroName, [](sandbox::Hero& hero) {
        // Markup, format signs and a line break in the name, and a title far wider than a row,
        // must be drawn as plain text. The row turns the name's line break into a space, while the
        // window keeps the one in the body.
        hero.inbox.push_back({.id = 9,
                              .correspondent = "<b>%s%n</b>\nEvil",
                              .time = 0,
                              .title = std::string(600, 'W'),
                              .body = "line one\nline two",
                              .attachments = {{1, 10}, {2, 5}, {1000002, 1}, {1000003, 1}, {1000004, 1}}});
    });
    // The mail went straight into the sandbox's inbox, so the box is opened anew to list it.
    box()->removeFromParent();
    tapFunction(game, kMailFunction);
    game.settle();
    ASSERT_TRUE(row(9));
    EXPECT_TRUE(game.shows("<b>%s%n</b> Evil"));
    read(9);
    EXPECT_TRUE(game.shows("line one\nline two"));
    // The slots are tagged from 1, not 0, and the five attachments must fill them all.
    for (int slot = 1; slot <= EmailLookLayer::kSlots; ++slot) EXPECT_TRUE(window()->childByTag(slot)->isVisible());
    game.screenshot("mail-five-attachments");
}

}  // namespace
}  // namespace oblin::test
