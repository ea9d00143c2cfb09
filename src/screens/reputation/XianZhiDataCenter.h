// What the columns of the rank screen ask of the screen: its last answers, its requests and its tips.
#pragma once

#include <string_view>

#include "model/reputation/XianZhiInfo.h"

namespace oblin {

class XianZhiDataCenter {
public:
    static constexpr int kClaimSalary = 201;
    static constexpr int kPromote = 202;
    enum Answer { kPosition = 1, kSalary = 2, kPromotion = 3 };

    // Level, count and award, and the result of that answer.
    virtual void getXianZhiInfo(XianZhiInfo& /*info*/, int /*type*/) {}
    virtual void posProtocl(int /*code*/) {}
    virtual void showTip(std::string_view /*text*/) {}

protected:
    ~XianZhiDataCenter() = default;
};

}  // namespace oblin
