// The spirit shop inside the hunting house: pages of twelve spirits, the chosen one's picture, words and debris
// price, and the button that buys it for debris.
#pragma once

#include <map>

#include "model/fate/FateShop.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class PackWidget;
struct NetworkState;
namespace com::tavelin {
class UiSlidePage;
}

class CSpiritShopUILayer : public BaseGameUILayer, public PackDelegate {
public:
    enum class Tag {
        Pages = 1,
        Name = 2,
        Description = 3,
        Picture = 4,
        PriceIcon = 5,
        Price = 6,
        Debris = 7,
        Buy = 8,
        Close = 9
    };
    static constexpr int kHighlight = 1003;

    bool init();

    void onButtondown(engine::Node* button) override;
    void onPackClick(engine::Node* slot, Vec2 worldCentre) override;
    void showDebris();
    // The pages' clip follows the shop.
    void setPosition(Vec2 position) override;

    int currentPage() const { return page_; }
    int selectedFate() const { return selectedFate_; }
    int highlightedSlot() const { return highlighted_; }
    bool isBuyAllowed() const { return buyAllowed_; }
    // Where the flight of a purchase from that slot of the page starts.
    static Vec2 flightStart(int slot);

private:
    // What the shop sells, by its place in the pages.
    void getExchangeList();
    void createSlideBox();
    void initPage();
    void refreshCurPage(bool forward);
    void slidePageCallback();
    void setHighLightBox();
    void refreshFateDetail();
    void setLabelContent(std::string_view words, Color colour, Tag tag);
    PackWidget* packOf(int page) const;
    void onBuyFateCompleted(const NetworkState* state);

    std::map<int, CFateExchangeInfo> entries_;
    int page_ = 0;
    int selectedFate_ = 0;
    int selectedEntry_ = -1;
    int highlighted_ = 0;
    bool buyAllowed_ = true;
    com::tavelin::UiSlidePage* pages_ = nullptr;
};

}  // namespace oblin
