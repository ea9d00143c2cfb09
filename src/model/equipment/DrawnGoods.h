// How the gem draw completes a good that it names only by id: its picture, name, grade and quality, from the table
// of the goods' kind. Goods of other kinds stay without picture, name and grade.
#pragma once

#include <string>

namespace oblin {

struct DrawnGoodsLook {
    std::string pictureId;
    std::string name;
    int grade = 0;  ///< A rock's grade, a piece's quality; 0 for materials.
    int quality = 0;
};

DrawnGoodsLook lookUpDrawnGoods(int goodsId);

}  // namespace oblin
