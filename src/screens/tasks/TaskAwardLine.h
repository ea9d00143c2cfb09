// A task's award in one line: one kind of goods, the experience and the coin, each in the next free slot.
#pragma once

#include <array>

#include "ui/Screen.h"
#include "ui/layout/Labels.h"

namespace oblin {

struct CTaskInfo;

class TaskAwardLine : public Screen<engine::Node> {
public:
    struct Slot {
        float captionX;
        float valueX;
        float endX;
    };
    struct Look {
        std::array<Slot, 3> slots;
        TextStyle style;
        // Whether goods without a name are passed over for the next ones, or leave the line without goods.
        bool skipsNamelessGoods;
    };

    bool init(const CTaskInfo& task, const Look& look);

private:
    void addGoods(const CTaskInfo& task);
    void add(std::string_view captionKey, std::string_view value, Color color);

    Look look_{};
    std::size_t filled_ = 0;
};

}  // namespace oblin
