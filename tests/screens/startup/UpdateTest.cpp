/*
 * Runs the startup update from its first check to the login scene, against a sandbox server and
 * folders in temporary storage. A test publishes patches or a package, starts the game, answers
 * the question on screen and then follows the updater's state. Results are read from the files in
 * storage, the stored keys and the offsets at which downloads were asked for. Most failures are
 * set up between publishing and answering, so the order of these steps matters. The last test
 * starts this program again as a child process and kills it in the middle of an update.
 */
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <random>

#include "app/Entries.h"
#include "base/File.h"
#include "base/Text.h"
#include "core/UserDefaultEx.h"
#include "core/update/AssetsManagerEx.h"
#include "engine/io/Files.h"
#include "screens/startup/AskIfUpdate.h"
#include "screens/startup/UpdateResLayer.h"
#include "support/Game.h"

namespace oblin::test {
namespace {

namespace fs = std::filesystem;

// Touch points on a screen of 800 by 480. The first two belong to the question with two buttons,
// the third to the package offer, whose single button sits in the middle.
constexpr Vec2 kOk{332, 188};
constexpr Vec2 kCancel{470, 188};
constexpr Vec2 kOnlyOk{400, 188};

// It does not compress, so an archive of it is as large.
std::string noise(std::size_t size) {
    std::string bytes(size, 0);
    // The generator starts from its default seed on each call, so equal sizes give equal bytes, in
    // a child process too.
    std::ranges::generate(bytes, [random = std::minstd_rand()]() mutable { return static_cast<char>(random() >> 8); });
    return bytes;
}

struct Update : GameTest {
    // Set here so that it is in place before a test starts the game.
    Update() { game.setAppValue("IS_NEED_STARTUP_PAGE", "0"); }

    static AssetsManagerEx& updater() { return *UpdateResLayer::getAssetsManager(); }
    static std::string stored(const char* key) { return UserDefaultEx::sharedUserDefault()->getStringForKey(key); }
    // The names of the unpacked patches in the order they were applied, joined by semicolons.
    // Empty means that nothing was recorded.
    static std::string applied() { return stored(AssetsManagerEx::kAppliedPatchesKey); }

    // Returns right after the tap, so the caller has to wait for the state or scene it expects.
    void startAndAnswer(Vec2 button) {
        game.start();
        ASSERT_TRUE(game.awaitNode<AskIfUpdate>());
        game.tap(button);
    }
    void awaitState(UpdateState state) {
        game.await([=] { return updater().state() == state; });
    }
    // Alters the addresses in the game's own package and leaves the server as it is, so it is
    // called before the game starts.
    void changeServerFile(std::string_view from, std::string_view to) {
        game.writePackaged("100/server.ini",
                           replaceAll(*readFile(game.host.options().package / "assets/100/server.ini"), from, to));
    }
    // Lets a test read, replace or remove an archive after it was published.
    fs::path onServer(const std::string& patch) const {
        return game.sandbox.caFile().parent_path() / "updates/patches" / patch;
    }
};

TEST_F(Update, AVersionsResourcesAreCopiedOnceAndAFailedCopyIsStartedAgain) {
    game.host.copiesFiles = true;
    // One failure makes two requests: the copy that fails and the one started in its place.
    game.host.failingCopies = 1;
    // The first check waits for the screen's thirtieth frame.
    game.start();
    game.step(28);
    game.screenshot("update-checking");
    EXPECT_EQ(game.host.copiesAsked, 0);
    game.step();
    EXPECT_EQ(game.host.copiesAsked, 1);
    game.awaitText("%");
    game.awaitScene(SceneType::Login);
    EXPECT_EQ(game.host.copiesAsked, 2);
    EXPECT_EQ(hostSignals().copiedFiles, resources().getFilesNum());
    EXPECT_TRUE(game.storageHas("client.db"));

    // The counter runs on across the restarts. With 1.0 stored it stays at 2, as that version's
    // files are already copied; with 0.9 one more copy is asked for, which makes 3.
    for (const auto& [version, copies] : {std::pair{"1.0", 2}, {"0.9", 3}}) {
        engine::KeyValueStore::privateStore().setStringForKey("cur-verion", version);
        game.host.copiesFiles = false;
        game.start();
        game.awaitScene(SceneType::Login);
        EXPECT_EQ(game.host.copiesAsked, copies) << version;
    }
}

TEST_F(Update, WithoutAFileCountTheCopyShowsNoProgress) {
    game.setAppValue("FILES_NUM", "0");
    // The copy never reports its end, so the state holds still and can be checked. With a count of
    // 0 there is no share to work out, and the text has to stay at 0.00%.
    game.host.endsCopies = false;
    game.start();
    EXPECT_TRUE(game.awaitText("0.00%"));
    EXPECT_EQ(updater().state(), UpdateState::CopyingResources);
}

TEST_F(Update, WithoutAResourceFolderNothingIsDownloaded) {
    const std::string patch = game.sandbox.publishPatch({{"a.txt", "a"}});
    game.start();
    game.awaitNode<AskIfUpdate>();
    const fs::path here = fs::current_path();
    // The empty folder name below could turn a patch's name into a path relative to the working
    // directory. Moving that into the temporary storage makes a stray file land where the test can
    // see it.
    fs::current_path(game.storage.path());
    AssetsManagerEx nowhere("");
    nowhere.update();
    EXPECT_EQ(nowhere.state(), UpdateState::Stopped);
    EXPECT_TRUE(game.sandbox->downloadOffsets().empty());
    // The two places where a name without a folder could end up: the working directory and the
    // root.
    EXPECT_FALSE(fileExists(game.storage / patch) || fileExists("/" + patch));

    // Nor is an archive that lies where a name without a folder would find it unpacked there.
    game.storage.write(patch, *readFile(onServer(patch)));
    nowhere.callUncompress();
    game.await([&] { return nowhere.state() != UpdateState::Idle; });
    // The working directory belongs to the whole process, so later tests would inherit the change.
    fs::current_path(here);
    EXPECT_EQ(nowhere.state(), UpdateState::Stopped);
    EXPECT_FALSE(fileExists(game.storage / "a.txt"));
}

TEST_F(Update, TwoPatchesAreOfferedResumedUnpackedAndRecorded) {
    const std::string big = noise(300'000);
    const std::string first = game.sandbox.publishPatch({{"news/", ""}, {"news/a.txt", "old"}, {"news/big", big}});
    const std::string second = game.sandbox.publishPatch({{"news/a.txt", "new"}});
    // The first transfer breaks off after 100,000 bytes, which forces a resume.
    game.sandbox->cutNextDownload(100'000);
    game.start();
    // The noise keeps its size when packed: 300,000 / 1,048,576 is 0.286, shown as 0.29.
    game.awaitText("(0.29");
    game.screenshot("update-offer");
    game.tap(kOk);
    game.awaitText(text("AUTO_UPDATE_TIP_DOWNLOADING"));
    game.screenshot("update-downloading");
    game.awaitScene(SceneType::Login);

    // The first patch starts at 0 and goes on at 100,000 after the cut; the second starts at 0.
    EXPECT_EQ(game.sandbox->downloadOffsets(), (std::vector<std::size_t>{0, 100'000, 0}));
    // Both patches hold this file, so the later one has to be unpacked last.
    EXPECT_EQ(game.readStorage("news/a.txt"), "new");
    // Compared inside EXPECT_TRUE so that a failure does not print 300,000 raw bytes.
    EXPECT_TRUE(game.readStorage("news/big") == big);
    EXPECT_EQ(fs::status(game.storagePath("news")).permissions(), fs::perms::all);
    EXPECT_EQ(applied(), first + ";" + second);
    EXPECT_FALSE(game.storageHas(first) || game.storageHas(second));
    EXPECT_FALSE(updater().checkUpdate());
    // The update folder is searched first, so its files win over the packaged ones of the same
    // name.
    EXPECT_EQ(engine::files().searchPaths().front(), updater().getStoragePath());
}

TEST_F(Update, AWholeArchiveOnDiskIsNotFetchedAgainAndATooLongOneIs) {
    const std::string whole = game.sandbox.publishPatch({{"a.txt", "a"}});
    const std::string stale = game.sandbox.publishPatch({{"b.txt", "b"}});
    const std::string archive = *readFile(onServer(whole));
    game.writeStorage(whole, archive);
    game.writeStorage(stale, noise(5000));
    startAndAnswer(kOk);
    game.awaitScene(SceneType::Login);
    // Each file on disk is first continued from its end. For the whole archive nothing is left to
    // fetch, so one request is enough. The stale file is longer than the real archive, so the
    // request at 5000 leads to a fresh one at 0.
    EXPECT_EQ(game.sandbox->downloadOffsets(), (std::vector<std::size_t>{archive.size(), 5000, 0}));
    EXPECT_EQ(game.readStorage("a.txt") + game.readStorage("b.txt"), "ab");
}

TEST_F(Update, AFailedTransferIsTriedAgainASecondLater) {
    game.sandbox.publishPatch({{"a.txt", "a"}});
    game.start();
    game.awaitNode<AskIfUpdate>();
    // PatchDue is the state a failed transfer leaves behind. Setting it by hand starts the wait
    // without a real failure.
    updater().setState(UpdateState::PatchDue);
    // After 59 steps the wait still holds and 5 more end it, so the retry falls between step 60
    // and step 64.
    game.step(59);
    EXPECT_EQ(updater().state(), UpdateState::PatchDue);
    game.step(5);
    EXPECT_NE(updater().state(), UpdateState::PatchDue);
    game.awaitScene(SceneType::Login);
    EXPECT_EQ(game.readStorage("a.txt"), "a");
}

TEST_F(Update, RefusingAPatchEndsTheGame) {
    game.sandbox.publishPatch({{"a.txt", "a"}});
    startAndAnswer(kCancel);
    game.step();
    EXPECT_TRUE(game.hasEnded());
    EXPECT_TRUE(game.sandbox->downloadOffsets().empty());
}

TEST_F(Update, WithoutRoomItSaysSoAndDownloadsNothing) {
    game.sandbox.publishPatch({{"big", noise(10'000)}});
    game.host.spaceLeft = false;
    startAndAnswer(kOk);
    game.step();
    EXPECT_TRUE(game.hasEnded());
    EXPECT_EQ(game.host.messageBoxes.size(), 1u);
    EXPECT_NE(updater().state(), UpdateState::PatchDownloading);
    EXPECT_TRUE(game.sandbox->downloadOffsets().empty());
}

TEST_F(Update, ABadArchiveStopsTheUpdateAndIsDeleted) {
    const std::string outside = game.storage / "outside.txt";
    const std::string patch = game.sandbox.publishPatch({{"a.txt", noise(2000)}});
    std::string corrupt = *readFile(onServer(patch));
    // Byte 1000 lies amid the 2000 bytes of noise. The archive keeps its structure and only the
    // content is wrong, so reading the headers alone would not notice.
    corrupt[1000] ^= 1;
    std::vector<std::string> archives{corrupt, "no archive at all"};
    // A name that climbs out of the folder, an absolute path, and a name longer than common file
    // systems allow.
    for (const std::string& name : {std::string("../outside.txt"), outside, std::string(512, 'n')}) {
        // Publishing serves only to build the archive. Its bytes are kept and the file is removed,
        // because the loop below serves each of them under the name of the first patch.
        const fs::path made = onServer(game.sandbox.publishPatch({{name, "evil"}}));
        archives.push_back(*readFile(made));
        fs::remove(made);
    }
    game.writeStorage("a.txt", "sound");
    game.start();
    game.awaitNode<AskIfUpdate>();

    for (const std::string& archive : archives) {
        ASSERT_TRUE(replaceFile(onServer(patch), archive));
        game.find<UpdateResLayer>()->isStartUpdate(true);
        awaitState(UpdateState::Stopped);
        // Neither the archive, nor a half-written file, nor anything outside the folder may
        // remain, and the earlier a.txt must be intact.
        EXPECT_FALSE(game.storageHas(patch) || game.storageHas("a.txt.new") || fileExists(outside));
        EXPECT_EQ(game.readStorage("a.txt"), "sound");
        EXPECT_EQ(applied(), "");
    }
}

TEST_F(Update, AFullDiskRecordsNothing) {
    const std::string patch = game.sandbox.publishPatch({{"big", std::string(400'000, 'x')}});
    // A write past the size limit raises this signal, which by default ends the process. Ignored,
    // it lets the write fail with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    game.start();
    game.awaitNode<AskIfUpdate>();
    // First the archive does not fit, then what comes out of it.
    for (const rlim_t largestFile : {100, 100'000}) {
        // Only the soft limit is lowered. The hard one stays open, or the limit could not be
        // raised again.
        const rlimit full{largestFile, RLIM_INFINITY};
        const rlimit roomy{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &full);
        game.find<UpdateResLayer>()->isStartUpdate(true);
        awaitState(UpdateState::Stopped);
        // Lifted before the checks, as it holds for every file this process writes.
        setrlimit(RLIMIT_FSIZE, &roomy);
        EXPECT_FALSE(game.storageHas("big"));
        // Unlike a bad archive, this one is kept: nothing is wrong with its content, only with the
        // room for it.
        EXPECT_TRUE(game.storageHas(patch));
        EXPECT_EQ(applied(), "");
    }
}

TEST_F(Update, APatchThatCannotBeRecordedStopsTheUpdateInPlaceOfRepeating) {
    const std::string patch = game.sandbox.publishPatch({{"a.txt", "a"}});
    // The record of applied patches goes into this file, and broken XML makes saving it fail.
    game.writeStorage("version.xml", "<broken");
    startAndAnswer(kOk);
    // Without a record the patch would still count as due, so going on would fetch and unpack it
    // again and again.
    awaitState(UpdateState::Stopped);
    EXPECT_EQ(game.readStorage("version.xml"), "<broken");
    // It went before the record was tried, so that no kill can leave it behind for good.
    EXPECT_FALSE(game.storageHas(patch));
}

TEST_F(Update, AnUntrustedServerIsNeverBelieved) {
    const std::string patch = game.sandbox.publishPatch({{"a.txt", "a"}});
    game.start();
    game.awaitNode<AskIfUpdate>();
    // Cleared only after the question is on screen: the offer came over a verified connection, and
    // the download is the first to meet a server it cannot verify.
    game.host.options().caFile.clear();
    updater().startResUpdateThread();
    awaitState(UpdateState::PatchDue);
    // The game still starts, without the patch.
    game.awaitScene(SceneType::Login);
    EXPECT_FALSE(game.storageHas("a.txt") || game.storageHas(patch));
    EXPECT_EQ(applied(), "");
}

TEST_F(Update, NamesOfTheServerThatLeaveTheFolderAreNeitherOfferedNorDownloaded) {
    // Version 9 would be newer than the installed one, so only its name can keep it from being
    // offered.
    game.sandbox->publishPackage("9/../../x.apk", "x.apk", "evil");
    const std::string patch = game.sandbox.publishPatch({{"a.txt", "a"}});
    ASSERT_TRUE(replaceFile(game.sandbox.caFile().parent_path() / "updates/version.ini",
                            "\ufeff[version]\r\n000000000000000001=../" + patch + ";1\r\n"));
    game.start();
    // The question is the one for resources, which shows that the package was passed over.
    EXPECT_TRUE(game.awaitText(text("AUTO_UPDATE_TIP_RES1")));
    game.tap(kOk);
    awaitState(UpdateState::Stopped);
    EXPECT_TRUE(game.sandbox->downloadOffsets().empty());
    // One level above the update folder, where the listed name would have led.
    EXPECT_FALSE(fileExists(game.storage / patch));
}

TEST_F(Update, AnErrorPageIsNeitherAVersionNorAPatch) {
    const std::string patch = game.sandbox.publishPatch({{"a.txt", "a"}});
    // Both addresses now lead to nothing, so the server answers with an error page in place of the
    // package version and of the patch.
    changeServerFile("/patches/", "/nowhere/");
    changeServerFile("/package.txt", "/nothing.txt");
    game.writeStorage(patch, "the first bytes");
    startAndAnswer(kOk);
    awaitState(UpdateState::PatchDue);
    // Were the error page added to these bytes, a later resume would continue from a spoilt file.
    EXPECT_EQ(game.readStorage(patch), "the first bytes");
}

TEST_F(Update, ANewerPackageIsResumedAfterAnOutageAndReachesTheHost) {
    const std::string package = noise(200'000);
    // The line break after the version must not get into the file name.
    game.sandbox->publishPackage("1.3.apk\n", "oblin_1.3.apk", package);
    game.sandbox->cutNextDownload(50'000);
    startAndAnswer(kOnlyOk);
    awaitState(UpdateState::PackageDue);
    game.sandbox.stop();
    // Longer than the wait before a retry, so at least one attempt finds no server, and the
    // updater has to keep trying.
    game.wait(3);
    EXPECT_EQ(updater().state(), UpdateState::PackageDue);
    game.sandbox.start();
    game.await([&] { return !game.host.installedPackages.empty(); });

    EXPECT_EQ(game.host.installedPackages, std::vector{game.storagePath("oblin_1.3.apk")});
    EXPECT_TRUE(game.readStorage("oblin_1.3.apk") == package);
    const std::vector<std::size_t> offsets = game.sandbox->downloadOffsets();
    ASSERT_FALSE(offsets.empty());
    // The last request begins after the 50,000 bytes kept from the cut transfer. How many attempts
    // came before it is left open.
    EXPECT_EQ(offsets.back(), 50'000u);
    // The name is remembered so that removeAPKFile can delete the package on a later start.
    EXPECT_EQ(stored(AssetsManagerEx::kDownloadedPackageKey), "oblin_1.3.apk");
    game.step();
    EXPECT_TRUE(game.hasEnded());
}

TEST_F(Update, AWithdrawnPackageLetsTheGameGoOn) {
    game.sandbox->publishPackage("2.0.apk", "oblin_2.0.apk", "package");
    game.start();
    game.awaitNode<AskIfUpdate>();
    game.screenshot("update-package");
    // The package is exchanged while the question is open. The version has to be looked up again
    // after the answer, and 1.0 is no newer than the installed one.
    game.sandbox->publishPackage("1.0.apk", "oblin_1.0.apk", "package");
    game.tap(kOnlyOk);
    game.awaitScene(SceneType::Login);
}

TEST_F(Update, InstalledPackagesAreDeletedButNothingOutsideTheFolder) {
    game.storage.write("precious", "");
    // Named by no key: it has to be found through the installed version. The other two names are
    // given through the stored key.
    game.writeStorage("oblin_1.0.apk", "");
    game.writeStorage("old.apk", "");
    game.start();
    for (const char* name : {"../precious", "old.apk"}) {
        UserDefaultEx::sharedUserDefault()->setStringForKey(AssetsManagerEx::kDownloadedPackageKey, name);
        game.find<UpdateResLayer>()->removeAPKFile();
        // The key is cleared for the refused name too, so it is not tried again on each start.
        EXPECT_EQ(stored(AssetsManagerEx::kDownloadedPackageKey), "");
    }
    EXPECT_FALSE(game.storageHas("oblin_1.0.apk") || game.storageHas("old.apk"));
    EXPECT_TRUE(fileExists(game.storage / "precious"));
}

TEST_F(Update, AnAccountBuildWaitsForTheHostsLoginAndATapAsksAgain) {
    game.setAppValue("IS_SDK_VERSION", "1");
    game.host.logsIn = false;
    game.start();
    game.awaitText(text("AUTO_UPDATE_TIP_LOGIN_CLICK"));
    game.screenshot("update-account-login");
    game.tap({400, 240});
    game.wait(5);
    // One login is asked for at the start and one by the tap. The five seconds of waiting add
    // none.
    EXPECT_EQ(game.host.loginsAsked, 2);
    EXPECT_FALSE(game.isIn(SceneType::Login));
    hostSignals().onLoginSucceeded();
    game.awaitScene(SceneType::Login);
}

TEST(UpdateRules, VersionsAndNames) {
    // Taken together, these fit a rule that drops what follows the last dot and compares the rest
    // as a decimal number: 1.3.0 gives 1.3, above 1.2; 1.3 gives 1, below it; 1.10.apk gives 1.10,
    // which is less than 1.9.
    EXPECT_TRUE(isNewerPackage("1.3.0", "1.2"));
    EXPECT_FALSE(isNewerPackage("1.3", "1.2"));
    EXPECT_FALSE(isNewerPackage("1.10.apk", "1.9"));
    // The pattern is filled in as plain text. As a printf format, its %n would write to memory.
    // The version takes the place of the first %s, its own %s stays as it is, and everything from
    // the line break on is cut.
    EXPECT_EQ(packageFileName("%s%n_%s", "1.3%s\nmore"), "1.3%s");

    // An entry without a size has none, even when its name begins like a number.
    const PatchList list(
        "\ufeff[version]\r\n000000000000000002=2resource000000000000000002.zip\r\n"
        "000000000000000001=resource_000000000000000001.zip;1.5\r\n3=../third;4\r\n");
    // The entries come out in the order of their numbers, not of their lines: 1.5 for the first, 0
    // for the second, 4 for the third. An applied name that is not in the list skips nothing.
    EXPECT_EQ(list.sizesLeftAfter({"short.zip"}), (std::vector{1.5f, 0.f, 4.f}));
    const PatchList::Names two{list.nextAfter({}), "2resource000000000000000002.zip"};
    EXPECT_EQ(list.sizesLeftAfter(two), std::vector{4.f});
    // The list hands out a name that leaves the folder, so whoever uses it has to check it with
    // isPlainFileName.
    EXPECT_FALSE(isPlainFileName(list.nextAfter(two)));
}

// ---- Being killed

// Each name with a hash of its content.
using Files = std::map<std::string, std::size_t>;

// Folders are listed too, and what cannot be read counts as empty. The map is sorted by name,
// which the comparison of two runs relies on.
Files filesIn(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        files[entry.path().lexically_relative(folder)] = std::hash<std::string>()(readFile(entry.path()).value_or(""));
    }
    return files;
}

// A process of its own, on the folders of the test that started it. It stops itself once it is ready to be timed.
[[noreturn]] void updateAndExit(Phone& phone) {
    phone.host.options() = {.package = std::getenv("UPDATE_PACKAGE"),
                            .storage = std::getenv("UPDATE_STORAGE"),
                            .caFile = std::getenv("UPDATE_AUTHORITY")};
    phone.host.copiesFiles = true;
    oblin_start(800, 480);
    // The parent waits for this stop before it starts its clock, so the start of the program is
    // not part of the measured time.
    std::raise(SIGSTOP);
    for (phone.step(); phone.find<UpdateResLayer>(); phone.step()) {
        if (phone.find<AskIfUpdate>()) phone.tap(kOk);
    }
    // Skips destructors and exit handlers, so the fixture's clean-up does not run and the status
    // is 0.
    _exit(0);
}

TEST_F(Update, KilledAtAnyPointItEndsWithTheFilesOfAnUndisturbedRun) {
    // The child runs this same test. The variable, set by the parent, sends it into the update
    // instead.
    if (std::getenv("UPDATE_STORAGE")) updateAndExit(game);

    Sandbox::Entries many{{"news/", ""}, {"100/chinese.ini", *readFile(packFolder() + "/assets/100/chinese.ini")}};
    // About 4 MB in 200 files, so the update lasts long enough to be hit at different points.
    for (int i = 0; i < 200; ++i) many.emplace_back(fmt::format("news/{}", i), noise(20'000));
    game.sandbox.publishPatch(many);
    game.sandbox.publishPatch({{"news/7", "changed"}});

    // Gives how long the update ran, or nothing when it was killed.
    using Time = std::chrono::steady_clock;
    const auto runIn = [&](const TempFolder& storage, Time::duration allowed) -> std::optional<Time::duration> {
        setenv("UPDATE_PACKAGE", game.host.options().package.c_str(), 1);
        setenv("UPDATE_STORAGE", storage.path().c_str(), 1);
        setenv("UPDATE_AUTHORITY", game.host.options().caFile.c_str(), 1);
        // What a killed process leaves there goes with this test.
        setenv("TMPDIR", game.storage.path().c_str(), 1);
        const char* arguments[] = {"update", "--gtest_brief=1", "--gtest_filter=Update.Killed*", nullptr};
        pid_t child = 0;
        int status = 0;
        // Starts this very program again, with a filter that picks only this test.
        EXPECT_EQ(posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
        // Returns as soon as the child has stopped itself. Without WUNTRACED it would wait for an
        // end that never comes.
        waitpid(child, &status, WUNTRACED);
        const auto start = Time::now();
        kill(child, SIGCONT);
        // Gives 0 while the child runs. A killed child stays known to the system until this call
        // collects it, so a second kill in between does no harm.
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (Time::now() - start > allowed) kill(child, SIGKILL);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // A kill leaves its signal in the status, so only a regular exit with 0 gives a time. A
        // child that failed in another way gives nothing either.
        return status == 0 ? std::optional(Time::now() - start) : std::nullopt;
    };

    constexpr std::chrono::seconds kAmple{60};
    const TempFolder calm;
    // The undisturbed run supplies both the files to compare with and the time from which the
    // kills are spaced.
    const auto whole = runIn(calm, kAmple);
    ASSERT_TRUE(whole);
    const Files expected = filesIn(calm.path());
    ASSERT_EQ(readFile(calm / "OBLINRes/news/7"), "changed");

    constexpr int kMoments = 8;
    int kills = 0;
    for (int moment = 1; moment <= kMoments; ++moment) {
        const TempFolder storage;
        // Nine equal parts with a kill after each of the first eight: for a run of 900 ms, at 100,
        // 200 and so on up to 800. A run that finishes sooner is not counted as killed.
        kills += !runIn(storage, *whole * moment / (kMoments + 1));
        // The second run starts in the folder the first one left behind and has to finish from
        // there.
        ASSERT_TRUE(runIn(storage, kAmple));
        Files different;
        // Holds each file that only one side has, and both versions of a file whose content
        // differs.
        std::ranges::set_symmetric_difference(filesIn(storage.path()), expected,
                                              std::inserter(different, different.end()));
        EXPECT_EQ(different, Files()) << "killed at moment " << moment;
    }
    // If each child had finished before its kill, the comparisons above would have proved nothing.
    EXPECT_GT(kills, 0);
}

}  // namespace
}  // namespace oblin::test
