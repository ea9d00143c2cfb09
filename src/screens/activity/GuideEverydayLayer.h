// The daily guide, the schedule's second tab: categories of what there is to do each day on the left, and their
// entries with a rating and a go button on the right. All of it comes from the tables.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "screens/activity/IconTile.h"

namespace oblin {

namespace com::tavelin {
class UiListBox;
}

struct GuideDetailConfig {
    int id = 0;
    int category = 0;
    std::string icon;
    std::string unused;
    int stars = 0;
    std::string description;
    int functionId = 0;
};

struct GuideEverydayConfig {
    int id = 0;
    std::string icon;
    std::string unused;
    std::string name;
    std::vector<GuideDetailConfig> entries;
};

class GuideEverydayLayer;

class GuideButtonImage : public IconTile {
public:
    static engine::Ref<GuideButtonImage> create(const GuideEverydayConfig& category, bool enabled,
                                                GuideEverydayLayer* guide) {
        return engine::create<GuideButtonImage>(category, enabled, guide);
    }
    bool init(const GuideEverydayConfig& category, bool enabled, GuideEverydayLayer* guide);

    const GuideEverydayConfig& category() const { return category_; }
    void setSelectEffect(bool shown) { setHighlighted(shown); }

private:
    GuideEverydayConfig category_;
};

class GuideDetailWidget : public Screen<com::tavelin::UiObject> {
public:
    static engine::Ref<GuideDetailWidget> create(const GuideDetailConfig& entry) {
        return engine::create<GuideDetailWidget>(entry);
    }
    bool init(const GuideDetailConfig& entry);

private:
    GuideDetailConfig entry_;
};

class GuideEverydayLayer : public Screen<engine::Layer> {
public:
    static engine::Ref<GuideEverydayLayer> create() { return engine::create<GuideEverydayLayer>(); }
    bool init();

    void selectImageBtnDelegate(GuideButtonImage* chosen);

private:
    void getConfigFromDB();

    std::map<int, GuideEverydayConfig> categories_;
    std::vector<GuideButtonImage*> buttons_;
    com::tavelin::UiListBox* entries_ = nullptr;
    std::vector<engine::Weak<Node>> titles_;
};

}  // namespace oblin
