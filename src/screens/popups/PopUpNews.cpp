/*
 * Gathers the icon, the words and the title colour of an announcement from the database, the goods
 * data and the text table. Each factory starts with withIcon; those for skills, goods and online
 * awards finish through gained, which gives them a common head line.
 */
#include "screens/popups/PopUpNews.h"

#include "core/ResourceManager.h"
#include "core/SQLiteManager.h"
#include "model/goods/BagView.h"
#include "ui/Helper.h"

namespace oblin {
namespace {

constexpr int kSecondsPerMinute = 60;

// iconId stays bare, while iconPicture gets a path only when a folder is given; without one, both
// hold the same name.
PopUpNews withIcon(const std::string& id, ResourceFolder folder = {}) {
    PopUpNews news;
    news.iconId = id;
    news.iconPicture = folder.path.empty() ? id : Helper::getJpgPath(folder.path, id);
    return news;
}

// Touches only head, title and detail, so the icon and a colour set beforehand, as in ofGoods,
// survive.
PopUpNews gained(PopUpNews news, std::string title, std::string detail) {
    news.head = text("SKILL_OPEN_NEW_SKILL_HEAD");
    news.title = std::move(title);
    news.detail = std::move(detail);
    return news;
}

}  // namespace

PopUpNews PopUpNews::ofFunction(int functionId) {
    const auto row =
        db().first("select OPEN_FUNC,ICON_NAME_NORMAL, FUNC_DETAIL from tbl_openfunc where ID=@id", functionId);
    PopUpNews news = withIcon(row.getText("ICON_NAME_NORMAL"));
    news.head = text("OPEN_FUNC_NEW_HEAD");
    news.title = text("SKILL_OPEN_NEW_LEFT_BRACKET") + row.getText("OPEN_FUNC") + text("SKILL_OPEN_NEW_RIGHT_BRACKET");
    news.detail = row.getText("FUNC_DETAIL");
    return news;
}

PopUpNews PopUpNews::ofSkill(int skillId, bool passive) {
    // Active and passive skills have separate tables, so the flag has to belong to the id or the
    // wrong table is searched.
    const auto row = db().first(passive ? "select NAME, ICON_ID from tbl_passive_skill_conf where ID=@id"
                                        : "select NAME, ICON_ID from tbl_skill_conf where ID=@id",
                                skillId);
    return gained(withIcon(row.getText("ICON_ID"), kSkillIconFolder), text("SKILL_OPEN_NEW_SKILL"),
                  row.getText("NAME"));
}

PopUpNews PopUpNews::ofGoods(int goodsId) {
    PopUpNews news = withIcon(BagView::pictureOf(goodsId), kGoodsIconFolder);
    news.titleColor = Helper::getColorByQuality(BagView::qualityOf(goodsId));
    return gained(news, BagView::nameOf(goodsId), BagView::descriptionOf(goodsId));
}

PopUpNews PopUpNews::ofOnlineAward(int awardIndex) {
    // awardIndex counts from 0 and times from 1, so index 2 reads the row with times 3. Its
    // online_time is in seconds and is shown in whole minutes: 330 gives 5. Where the table has no
    // such row, a fixed text takes the place of the minutes.
    const auto row = db().first("select online_time from tbl_OnlineAward_conf where times=@t", awardIndex + 1LL);
    return gained(
        withIcon("13201034"), text("ONLINE_AWARD_POP_WIN_LAB_1"),
        row ? std::to_string(row.getInt("online_time") / kSecondsPerMinute) + text("ONLINE_AWARD_POP_WIN_LAB_2")
            : text("ONLINE_AWARD_POP_WIN_LAB_3"));
}

// head stays empty, and by that the window knows to give the title the whole line.
PopUpNews PopUpNews::getStronger() {
    PopUpNews news = withIcon("902801");
    news.title = text("MORE_STRONG_TITLE");
    news.detail = text("MORE_STRONG_DETAIL");
    return news;
}

}  // namespace oblin
