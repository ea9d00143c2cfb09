// One prize of a lottery or of a reward list.
#pragma once

namespace oblin {

struct LotteryAward {
    int uid = 0;
    int goodsId = 0;
    int amount = 0;
    int available = 0;
};

}  // namespace oblin
