/*
 * Exercises the managers that the rest of the game reaches through global accessors:
 * configuration, texts, the client database, fight constants, guide progress, sound, user
 * defaults, textures and cached ini files. The first cases set up a bare Phone and configure the
 * application themselves, because they change packaged files beforehand. The later ones build on
 * PackTest. As managers keep what they have read, several cases alter a file afterwards and check
 * whether the old content is still used.
 */
#include "app/GameApp.h"
#include "base/Sql.h"
#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "core/MusicManager.h"
#include "core/SQLiteManager.h"
#include "core/UserDefaultEx.h"
#include "core/ini/ORVIKIniFileCache.h"
#include "core/notify/Observing.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Stage.h"
#include "support/PackTest.h"

namespace oblin::test {
namespace {

TEST(Configuration, TheApplicationFileIsOneLineOfPairs) {
    Phone phone;
    // Line breaks are taken out before the pairs are cut, so the version reads 1.2, and the first
    // of two equal keys counts. An entry without =, a negative count and a key with a blank behind
    // it all come out as 0.
    phone.writePackaged("100/app", "APP_VERSION=1.\r\n2;APP_VERSION=9;IS_SDK_VERSION;FILES_NUM=-4;IS_MAIN_VERSION =1;");
    // The packaged file is the one used, so this copy must have no effect.
    phone.writeStorage("100/app", "APP_VERSION=stale");
    GameApp::instance().configure(Phone::kScreen);

    EXPECT_EQ(resources().getAppVersion(), "1.2");
    EXPECT_EQ(resources().getIsSDKVersion(), 0);
    EXPECT_EQ(resources().getFilesNum(), 0);
    EXPECT_EQ(resources().getIsMainVersion(), 0);
    EXPECT_TRUE(resources().getServerValue("SERVICE_INFO").starts_with("http://"));
}

TEST(Configuration, TheLastTextOfAKeyWinsAndTheFileIsReadOnce) {
    Phone phone;
    phone.writePackaged("100/chinese.ini", "[Chinese]\nHELLO=first\nHELLO=%d of %s\nBLANK=\n[Other]\nELSEWHERE=x");
    GameApp::instance().configure(Phone::kScreen);
    // The texts are already loaded, so asking for them again must not pick up this change.
    phone.writePackaged("100/chinese.ini", "[Chinese]\nHELLO=changed");
    resources().initChineseFile();

    EXPECT_EQ(text("HELLO", 3, "them"), "3 of them");
    EXPECT_EQ(text("BLANK"), "");
    // Keys outside the Chinese section are not found, which gives an empty text and a log entry.
    // An empty text that is present, like BLANK, is not reported.
    EXPECT_EQ(text("ELSEWHERE"), "");
    phone.log.expect("ELSEWHERE");
}

TEST(ClientDatabase, AMissingOrDamagedFileStopsTheGameWithAMessage) {
    Phone phone;
    phone.removePackaged("client.db");
    GameApp::instance().configure(Phone::kScreen);
    phone.log.tolerate("tbl_loading");

    EXPECT_FALSE(db().first("SELECT * FROM tbl_loading"));
    EXPECT_TRUE(engine::Stage::instance().isEnding());
    phone.writeStorage("client.db", std::string(4096, 'x'));
    // The purge makes the next access open the database again, this time from the damaged copy in
    // storage.
    SQLiteManager::purgeSharedSQLiteManager();
    EXPECT_FALSE(db().first("SELECT * FROM tbl_loading"));
    // One message for the missing file and one for the damaged file.
    EXPECT_EQ(phone.host.messageBoxes,
              std::vector(2, text("CLIENT_DB_DAMAGED_TITLE") + ": " + text("CLIENT_DB_DAMAGED")));
}

using Managers = PackTest;

TEST_F(Managers, FightConstantsComeFromTheFirstRowAndAreZeroWithoutOne) {
    // The row is fetched anew for each comparison, so the constants are checked against the table
    // and not against fixed numbers.
    const auto row = [] { return db().first("SELECT * FROM tbl_common_fight"); };
    globals().initFightArgcFromDB();
    EXPECT_GT(globals().getFightArgc().flyHeight, 0);
    EXPECT_EQ(globals().getFightArgc().flyHeight, row().getInt("FLY_HEIGHT"));
    EXPECT_EQ(globals().getFightArgc().beatenTime, row().getFloat("BEATEN_TIME"));

    db().execute("DELETE FROM tbl_common_fight");
    globals().initFightArgcFromDB();
    // Without a row the earlier values must not linger.
    EXPECT_EQ(globals().getFightArgc(), FightArgc{});
}

TEST_F(Managers, ProgressReachesTheGuideOnlyWhileOneRuns) {
    std::vector<int> heard;
    Subscriptions subscriptions;
    subscriptions.observe(kGuideProgressed, [&](const NotifyData* data) { heard.push_back(data->type()); });
    // No guide is active yet, so this progress is neither posted nor remembered.
    globals().pushOnNewComerGuide(kGuideAdvance);
    CNewGuideIDList::getInstance()->active = true;
    globals().pushOnNewComerGuide(kGuideWait);
    EXPECT_EQ(heard, std::vector{kGuideWait});
    EXPECT_EQ(CNewGuideIDList::getInstance()->lastProgress, kGuideWait);
}

TEST_F(Managers, TheSoundSwitchGatesWhatStartsButStopsNothing) {
    music().playMainGameBGMusic();
    EXPECT_NE(music().playSoundWithFile("click"), 0u);
    globals().setMusicState(false);
    // With the sound off this starts nothing, and the main music stays current.
    music().playFightingBGMusic();
    EXPECT_EQ(music().playSoundWithFile("fail"), 0u);
    EXPECT_EQ(engine::audio().currentMusic(), "60000/300mc.ogg");
    // The refused effect left no trace, so the last one is still the click from before the switch.
    EXPECT_EQ(engine::audio().lastEffect(), "60000/click.ogg");
    music().playClickMenuEffect();
    // It is the menu click, not the switch, after which no music is current.
    EXPECT_EQ(engine::audio().currentMusic(), "");
}

TEST_F(Managers, TheUserDefaultsLieInTheResourceFolder) {
    ASSERT_TRUE(UserDefaultEx::sharedUserDefault());
    // The first access creates the file, with an empty root, before any value is set.
    EXPECT_NE(game.readStorage("version.xml").find("<userDefaultRoot/>"), std::string::npos);
    UserDefaultEx::sharedUserDefault()->setStringForKey("downloaded", "a.apk");
    // Dropping the shared object forces the next call to read the value back from the file.
    UserDefaultEx::purgeSharedUserDefault();
    EXPECT_EQ(UserDefaultEx::sharedUserDefault()->getStringForKey("downloaded"), "a.apk");
}

TEST_F(Managers, FreeingResourcesKeepsWhatIsOnScreen) {
    for (const char* name : {"kept.png", "dropped.png"}) engine::Image{4, 4, kWhite}.savePng(game.storagePath(name));
    game.show(engine::create<engine::Sprite>("kept.png"));
    engine::textures().load("dropped.png");
    resources().removeUnusedResources();
    // The sprite on screen still uses this texture, while nothing uses the other one.
    EXPECT_TRUE(engine::textures().find("kept.png"));
    EXPECT_FALSE(engine::textures().find("dropped.png"));
}

TEST_F(Managers, AStrictIniFileLoadsInTheBackgroundAndIsThenHeld) {
    game.writeStorage("a.ini", "\xEF\xBB\xBF[s]\r\nk=7\r\n");
    auto& cache = *orvik::ORVIKIniFileCache::sharedORVIKIniFileCache();
    int sum = 0;
    const auto add = [&](const orvik::ORVIKIniFile& file) { sum += file.getInt("s", "k"); };
    // For a file that cannot be read the callback must not run at all.
    cache.addFileAsync("absent.ini", [](auto&) { ADD_FAILURE(); });
    cache.addFileAsync("a.ini", add);
    // The callback runs during a later step of the game, not inside addFileAsync.
    EXPECT_EQ(sum, 0);
    while (sum == 0) game.step();

    game.writeStorage("a.ini", "changed");
    cache.addFileAsync("a.ini", add);
    // The file is held by now, so the callback runs within the call and sees the old 7 again: 7 +
    // 7 = 14.
    EXPECT_EQ(sum, 14);
    EXPECT_EQ(cache.getInt("a.ini", "s", "k"), 7);
}

}  // namespace
}  // namespace oblin::test
