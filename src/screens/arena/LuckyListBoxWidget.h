// The rows of the lucky-rank lists: rank, name and amount of the last draw, rank and amount of the coming one. Each
// has a dividing line along its bottom.
#pragma once

#include <span>
#include <string_view>

#include "ui/Screen.h"
#include "ui/kit/UiObject.h"

namespace oblin {

namespace engine {
class Label;
}  // namespace engine

class LuckyListBoxWidget : public Screen<kit::UiObject> {
public:
    // The place of each label in the row; a column with no place is not shown.
    struct Columns {
        float rank;
        float name;
        float gold;
    };
    static constexpr float kNoColumn = -1;

    bool init(Size size, const Columns& columns);

    void setTTF_Rank(std::string_view words) { setLabel(rank_, words); }
    void setTTF_Name(std::string_view words);
    void setTTF_Gold(std::string_view words) { setLabel(gold_, words); }
    std::string rowText() const;

private:
    engine::Label* addColumn(float x, std::string_view placeholder);
    static void setLabel(engine::Label* label, std::string_view words);

    engine::Label* rank_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* gold_ = nullptr;
};

class LuckyListBoxPrevWidget : public LuckyListBoxWidget {
public:
    static constexpr Size kSize{243, 30};
    static engine::Ref<LuckyListBoxPrevWidget> creatList(Size size) {
        return engine::create<LuckyListBoxPrevWidget>(size);
    }
    bool init(Size size) { return LuckyListBoxWidget::init(size, {40, 138, 217}); }
};

class LuckyListBoxCurWidget : public LuckyListBoxWidget {
public:
    static constexpr Size kSize{208, 30};
    static engine::Ref<LuckyListBoxCurWidget> creatList(Size size) {
        return engine::create<LuckyListBoxCurWidget>(size);
    }
    bool init(Size size) { return LuckyListBoxWidget::init(size, {36, kNoColumn, 170}); }
};

}  // namespace oblin
