/*
 * Sends touches and typing through the driver and checks who receives them. Listeners write each
 * event into `heard`, so the expected strings fix both the receivers and their order. The typing
 * test instead looks at the text gathered by two delegates that compete for the one input.
 */
#include <gtest/gtest.h>

#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "support/engine/Driver.h"

namespace oblin::engine {
namespace {

std::string heard;

struct Listener : Layer {
    bool init(char called, int priority, bool swallows) {
        name = called;
        setTouchPriority(priority);
        setSwallowsTouches(swallows);
        setTouchEnabled(true);
        return true;
    }
    // Writes for instance "av0 ": listener a, touch began, finger 0. Only ids 0 to 9 give a digit.
    void note(char event, const Touch& touch) { heard += {name, event, static_cast<char>('0' + touch.id), ' '}; }
    bool onTouchBegan(const Touch& touch) override {
        note('v', touch);
        if (whenTouched) whenTouched();
        return true;
    }
    void onTouchMoved(const Touch& touch) override { note('>', touch); }
    void onTouchEnded(const Touch& touch) override { note('^', touch); }
    void onTouchCancelled(const Touch& touch) override { note('x', touch); }

    char name = 0;
    std::function<void()> whenTouched;
};

TEST(Touches, GoByPriorityThenToTheLatestUntilOneSwallows) {
    test::Driver game;
    game.show(create<Listener>('z', 5, true));
    const auto parent = create<Listener>('p', 0, true);
    parent->addChild(create<Listener>('c', 0, false));
    game.show(parent);
    game.show(create<Listener>('a', -1, false));
    game.show(create<Layer>())->setTouchEnabled(true);
    game.tap({10, 10});
    // a, at -1, comes first and lets the touch through. At priority 0 the child c precedes its
    // parent p, which swallows it, so z at 5 hears nothing. The end goes to the same three, in the
    // same order.
    EXPECT_EQ(heard, "av0 cv0 pv0 a^0 c^0 p^0 ");
}

TEST(Touches, EachFingerGetsOneEndOrOneCancel) {
    test::Driver game;
    Listener* listener = game.show(create<Listener>('a', 0, true));
    game.press({10, 10}, 0);
    game.press({20, 20}, 1);
    game.move({30, 30}, 1);
    game.release({10, 10}, 0);
    // Only finger 1 is still down, so it alone is cancelled, and its release afterwards is silent.
    TouchDispatcher::instance().cancelAll();
    game.release({30, 30}, 1);
    game.press({10, 10}, 2);
    // Switching touches off cancels the finger that is down; the release that follows reaches
    // nobody.
    listener->setTouchEnabled(false);
    game.release({10, 10}, 2);
    EXPECT_EQ(heard, "av0 av1 a>1 a^0 ax1 av2 ax2 ");
}

TEST(Touches, AListenerAddedDuringADispatchWaitsAndARemovedOneIsPassedOver) {
    test::Driver game;
    Listener* later = game.show(create<Listener>('l', 2, false));
    Listener* first = game.show(create<Listener>('f', 0, false));
    // Changes the listeners in the middle of a dispatch: l is due next but gone, n is new and must
    // wait for the second tap, and f, having removed itself, gets no end for its own touch.
    first->whenTouched = [&] {
        later->removeFromParent();
        game.show(create<Listener>('n', 1, false));
        first->removeFromParent();
    };
    game.tap({10, 10});
    game.tap({10, 10});
    EXPECT_EQ(heard, "fv0 nv0 n^0 ");
}

TEST(Typing, ReachesTheOneAttachedDelegate) {
    struct Field : TextInputDelegate {
        bool mayDetach() override { return !clings; }
        void insertText(std::string_view typed) override { text += typed; }
        void deleteBackward() override { text.pop_back(); }
        std::string text;
        bool clings = false;
    };
    test::Driver game;
    Field first;
    {
        Field second;
        first.attachToInput();
        first.clings = true;
        // The attached delegate is asked first, and while it refuses to let go, attaching another
        // one fails.
        EXPECT_FALSE(second.attachToInput());
        game.type("ab");
        first.clings = false;
        EXPECT_TRUE(second.attachToInput());
        game.type("cd");
        game.backspace();
        EXPECT_EQ(second.text, "c");
    }
    // `second` was destroyed at the end of its block while attached. Input is now inactive and
    // doesn't go back to `first`.
    game.type("lost");
    EXPECT_FALSE(TextInput::isActive());
    EXPECT_EQ(first.text, "ab");
}

}  // namespace
}  // namespace oblin::engine
