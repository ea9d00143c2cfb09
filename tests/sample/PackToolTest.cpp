// Runs the pack's tool on tiny source folders.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace oblin::test {
namespace {

namespace fs = std::filesystem;

// Gives each test a temporary folder of its own, with the texts to build from under "sources", the
// results under "package/assets", and the output of the latest run in "said".
class PackTool : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = fs::temp_directory_path() / "oblin-pack-XXXXXX";
        // mkdtemp writes the final name over the X's in place, so it needs the string's own
        // buffer, and the folder is known only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        write("settings/app.txt", "APP_VERSION = 1.0");
        write("settings/server.txt", "SERVICE_INFO = none");
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path source(const std::string& name) const { return folder_ / "sources" / name; }
    fs::path asset(const std::string& name) const { return folder_ / "package/assets" / name; }

    void write(const std::string& name, const std::string& text) const {
        fs::create_directories(source(name).parent_path());
        std::ofstream(source(name)) << text << '\n';
    }

    static std::string read(const fs::path& file) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    }

    bool build() const {
        // The tool runs inside the folder, so its relative paths land there. The cache variable is
        // emptied for this one command, so a value set outside does not reach it. Errors join the
        // normal output in "said", which each run overwrites.
        const std::string command = fmt::format("cd '{}' && OBLIN_PACK_CACHE= '{}' sources package cache >said 2>&1",
                                                folder_.string(), OBLIN_PACK_TOOL);
        // Zero means that both the cd and the tool succeeded.
        return std::system(command.c_str()) == 0;
    }

    testing::AssertionResult said(const std::string& words) const {
        const std::string all = read(folder_ / "said");
        return testing::AssertionResult(all.find(words) != std::string::npos) << "no \"" << words << "\" in: " << all;
    }

private:
    fs::path folder_;
};

TEST_F(PackTool, ABadRowStopsTheBuildWithItsFileAndLine) {
    // In the fifth row a{1..3} stands for three pictures while red|blue offers two colours, hence
    // "2 choices for 3".
    const struct {
        std::string file, row, complaint;
    } cases[] = {
        {"pictures.txt", "a 9x9 buton", "buton"},
        {"pictures.txt", "a 9x9 button colour=red", "colour"},
        {"pictures.txt", "a 9x9 button color=reed", "reed"},
        {"pictures.txt", "a 9by9 button", "9by9"},
        {"pictures.txt", "a{1..3} 9x9 gem color=red|blue", "2 choices for 3"},
        {"pictures.txt", "a 9x9 scene theme=moon", "theme"},
        {"pictures.txt", "+ 9x9 gem", "no picture above"},
        {"sounds.txt", "a honk", "honk"},
        {"sounds.txt", "a blip length=0", "length"},
        {"texts.txt", "KEY = one; two", ";"},
        {"rows.sql", "INSERT INTO nowhere VALUES (1);", "nowhere"},
    };
    for (const auto& [file, row, complaint] : cases) {
        SCOPED_TRACE(row);
        write("bag/" + file, "\n\n" + row);
        EXPECT_FALSE(build());
        EXPECT_TRUE(said("bag/" + file + ":3"));
        EXPECT_TRUE(said(complaint));
        // A bad row left behind would also fail the next case's build.
        fs::remove(source("bag/" + file));
    }
}

TEST_F(PackTool, ANameDefinedTwiceIsReportedWithBothPlaces) {
    // Names clash after they are expanded: a{1..3} already contains a2, and a plain "a" collides
    // with the listed path 100/a.png.
    const struct {
        std::string file, first, second;
    } cases[] = {
        {"pictures.txt", "a{1..3} 9x9 gem", "a2 9x9 star"},
        {"pictures.txt", "a 9x9 gem", "100/a.png 9x9 star listed"},
        {"pictures.txt", "100/a.png 9x9 gem", "100/a.png 9x9 gem"},
        {"sounds.txt", "click blip", "click coin"},
        {"texts.txt", "KEY = one", "KEY = two"},
    };
    for (const auto& [file, first, second] : cases) {
        SCOPED_TRACE(second);
        write("bag/" + file, first);
        write("mail/" + file, "\n" + second);
        EXPECT_FALSE(build());
        EXPECT_TRUE(said("bag/" + file + ":1"));
        EXPECT_TRUE(said("mail/" + file + ":2"));
        fs::remove_all(source("bag"));
        fs::remove_all(source("mail"));
    }
}

TEST_F(PackTool, RebuildsOnlyWhatChangedAndDropsWhatIsGone) {
    write("bag/pictures.txt", "100/kept.png 9x9 gem\n100/changed.png 9x9 gem\n100/gone.png 9x9 gem");
    ASSERT_TRUE(build());
    const std::string before = read(asset("100/changed.png"));
    // Setting the file an hour back makes any rewrite visible, even if both builds fall within one
    // tick of the file clock.
    const auto longAgo = fs::last_write_time(asset("100/kept.png")) - std::chrono::hours(1);
    fs::last_write_time(asset("100/kept.png"), longAgo);

    write("bag/pictures.txt", "100/kept.png 9x9 gem\n100/changed.png 9x9 gem color=blue");
    ASSERT_TRUE(build());
    // The old time survives only if the second build left the unchanged picture alone.
    EXPECT_EQ(fs::last_write_time(asset("100/kept.png")), longAgo);
    EXPECT_NE(read(asset("100/changed.png")), before);
    EXPECT_FALSE(fs::exists(asset("100/gone.png")));
}

}  // namespace
}  // namespace oblin::test
