// The fingers that are on the window, real or played by the mouse and the keys, as the game's touch entry wants them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "app/Entries.h"
#include "base/Geometry.h"

namespace oblin::desktop {

class Fingers {
public:
    enum class Source { Mouse, Screen, Joystick, Button };
    struct Key {
        Source source;
        std::int64_t number = 0;
        auto operator<=>(const Key&) const = default;
    };
    using Sink = std::function<void(OblinTouchPhase, int finger, float x, float y)>;

    explicit Fingers(Sink sink = oblin_touch) : sink_{std::move(sink)} {}

    void setFrameSize(Size pixels) { frameSize_ = pixels; }

    // Places are shares of the window, from its top left. A finger that is not down can neither move nor lift.
    void press(Key key, Vec2 place);
    void move(Key key, Vec2 place);
    void lift(Key key) { remove(key, kOblinTouchEnded); }
    void cancelAll();

private:
    struct Finger {
        int id;
        Vec2 place;
    };

    void remove(Key key, OblinTouchPhase phase);
    void tell(OblinTouchPhase phase, const Finger& finger) const;

    Sink sink_;
    Size frameSize_;
    std::map<Key, Finger> down_;
    int lastId_ = 0;
};

}  // namespace oblin::desktop
