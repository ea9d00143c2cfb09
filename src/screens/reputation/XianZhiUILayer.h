// The reputation ranks: the hero's rank, the page of the next or of a chosen one, and the list of all. The salary
// is claimed and promotion asked for here; the server decides both.
#pragma once

#include "model/reputation/XianZhiInfo.h"
#include "screens/reputation/XianZhiDataCenter.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class XianZhiLeftWidget;
class XianZhiMiddleWidget;
class XianZhiRightWidget;

class XianZhiUILayer : public BaseGameUILayer, public XianZhiDataCenter {
public:
    static constexpr Size kSize{800, 448};
    static constexpr int kCloseTag = 200;

    bool init();

    void getXianZhiInfo(XianZhiInfo& info, int type) override;
    void posProtocl(int code) override;
    void showTip(std::string_view words) override;

    XianZhiLeftWidget& left() const { return *left_; }
    XianZhiMiddleWidget& middle() const { return *middle_; }
    XianZhiRightWidget& right() const { return *right_; }

private:
    void onOpened() override;
    void onClosing() override;
    void onButtondown(engine::Node* pressed) override;
    void uiSetup();
    // Each request of a kind is answered once; another's answer of that kind is not this screen's.
    void send(ReputationEvent kind);
    void notifyCenterCallBack(const NotifyData* data);
    void onPosition(const XianZhiInfo& info);
    void onSalary(const XianZhiInfo& info);
    void onPromotion(const XianZhiInfo& info);
    void showLevel(int level);

    XianZhiInfo position_;
    XianZhiInfo salary_;
    XianZhiInfo promotion_;
    int level_ = -1;
    int count_ = -1;
    bool waiting_[3] = {};
    XianZhiLeftWidget* left_ = nullptr;
    XianZhiMiddleWidget* middle_ = nullptr;
    XianZhiRightWidget* right_ = nullptr;
};

}  // namespace oblin
