// A row of the guild's tables: a separator at its foot and words centred in columns, each cut to its column. A
// column reaches halfway to its neighbours' centres, or to the row's edge.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/Color.h"
#include "ui/layout/Labels.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"
#include "ui/widgets/ExtendTableView.h"

namespace oblin {

inline constexpr TextStyle kGuildRowStyle = bold(16);

struct GuildColumn {
    float x = 0;
    std::string words;  ///< As typed or received: fitted here.
};

// Each column's words on one line and within its width.
std::vector<std::string> fitColumns(std::span<const GuildColumn> columns, float rowWidth);

template <class Info, int Width, int Height>
class GuildRowCell : public ExtendTableViewCell<Info, Width, Height> {
public:
    using Base = ExtendTableViewCell<Info, Width, Height>;
    explicit GuildRowCell(const Info& info) : Base(info, kWhite, kBlue) {}

protected:
    void addColumns(std::span<const GuildColumn> columns, float separatorWidth) {
        constexpr float kMiddleY = Height / 2.0f;
        place(this, nineSlice("9905039", {separatorWidth, 2}), {Width / 2.0f, 0}).anchor(kMiddleBottom);
        const std::vector<std::string> fitted = fitColumns(columns, Width);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            this->addLabelTTF(fitted[i], {columns[i].x, kMiddleY}, kGuildRowStyle.font, kGuildRowStyle.size, kWhite);
        }
    }
};

}  // namespace oblin
