// The cards of a city's instances, a page at a time, with a dot for each page. It shows and reports; its owner chooses.
#pragma once

#include <functional>

#include "screens/instances/InstancePages.h"
#include "ui/Screen.h"

namespace oblin {

class PackWidget;
namespace com::tavelin {
class UiSlidePage;
}

// Laid out in the coordinates of the selection screen.
class InstancePager : public Screen<engine::Node>, public PackDelegate {
public:
    using Entry = InstancePages::Entry;
    // The frame of the chosen card, the page marker, and the first of the page dots and of a page's cards.
    static constexpr int kFrameTag = 100, kMarkerTag = 101, kFirstDotTag = 102, kFirstCardTag = 138;

    struct Listener {
        std::function<void()> touched;
        // Null for an empty slot.
        std::function<void(const Entry*)> cardTapped;
        std::function<void(int page)> pageTurned;
    };

    InstancePager(InstancePages pages, Listener listener) : pages_(std::move(pages)), listener_(std::move(listener)) {}
    bool init();

    const InstancePages& pages() const { return pages_; }
    // At once, and without telling the listener.
    void showPage(int page);
    // Moves the one frame to that card.
    void createHighLineBox(const Entry& instance);
    Size slotSize() const;

    void onPackClick(Node* slot, Vec2 worldCentre) override;

private:
    PackWidget* gridOf(int page) const;
    Vec2 dotPosition(int page) const;
    // The page dots and the marker on the current one.
    void initIndex();
    void setPageIndex();
    void arriveAt(int page);
    void initCurPage(bool forward);
    void fillPage(int page);
    void slidePageCallback();
    void slidePageCallback_TouchBegan();

    InstancePages pages_;
    Listener listener_;
    com::tavelin::UiSlidePage* slider_ = nullptr;
    Node* marker_ = nullptr;
    Node* frame_ = nullptr;
    int page_ = 0;
};

}  // namespace oblin
