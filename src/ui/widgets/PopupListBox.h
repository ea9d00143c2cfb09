// A scrolling list of messages, with a box to type another and a button to add it.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/controls/ScrollView.h"
#include "ui/widgets/Delegates.h"

namespace oblin {

namespace com::tavelin {
class UiEditBox;
}

class PopupListBox : public engine::Layer, public engine::ScrollViewDelegate, public ButtonDelegate {
public:
    static engine::Ref<PopupListBox> create(Size containerSize, Size viewSize, float x, float y);
    bool init(Size containerSize, Size viewSize, Vec2 corner);

    void setBg(std::string_view name);
    void createEditBox(std::string_view normal, std::string_view focused, int maximumWidth, int fontSize, int margin);
    void createButton(Vec2 at, std::string_view normal, std::string_view selected);

    // The prefix stands on a line of its own, above the message.
    void addLabel(std::string_view message, std::string_view prefix);
    // Drops the older half of a full list.
    void cut();

    // The step from one entry to the next.
    void setPadding(float padding) { padding_ = padding; }
    void setFontName(std::string_view name) { fontName_ = name; }
    void setFontSize(float size) { fontSize_ = size; }
    void setLeftPadding(float padding) { leftPadding_ = padding; }
    void setMaxCount(int count) { maxCount_ = static_cast<std::size_t>(std::max(count, 0)); }

    void onButtondown(Node* button) override;
    void onScrolled(engine::ScrollView& view) override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    // Of the entry at that place in the list.
    float lineY(std::size_t index) const;
    Vec2 newestOffset() const { return {0, -lineY(entries_.size())}; }
    void glideTo(Vec2 offset);

    engine::ScrollView* view_ = nullptr;
    com::tavelin::UiEditBox* editBox_ = nullptr;
    std::deque<Node*> entries_;
    std::string fontName_ = "Arial";
    float fontSize_ = 20;
    float padding_ = 50;
    float leftPadding_ = 10;
    std::size_t maxCount_ = 10;
    bool full_ = false;
    bool gliding_ = false;
};

}  // namespace oblin
