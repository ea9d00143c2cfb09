// The click-stone game. The answers keep `DianShi` current.
#pragma once

#include "model/activity/DianShi.h"
#include "net/ReplyHandler.h"

namespace oblin {

class ClickStoneCommands {
public:
    static void postDianShiChengJinInfo();
    /// Draws another stone.
    static void postDianShiChengJinRefurbish();
    /// Buys the best stone.
    static void postDianShiChengJinFull();
    static void postDianShiChengJinAddMagic();
    /// Turns the stone into gold.
    static void postDianShiChengJinAction();

private:
    static void onDianShiChengJinInfo(const Reply& reply);
    static void onDianShiChengJinRefurbish(const Reply& reply);
    static void onDianShiChengJinFull(const Reply& reply);
    static void onDianShiChengJinAddMagic(const Reply& reply);
    static void onDianShiChengJinAction(const Reply& reply);
};

}  // namespace oblin
