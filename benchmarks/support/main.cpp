// Runs the benchmarks one after another, each in a fresh process. Figures go to standard output, failures to standard
// error. An argument narrows the run to the benchmarks whose "Suite.Name" contains it.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace {

class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) fmt::print(stderr, "{}\n", result.message());
    }
};

bool runAlone(const std::string& name) {
    const pid_t child = fork();
    if (child == 0) {
        GTEST_FLAG_SET(filter, name);
        std::exit(RUN_ALL_TESTS());
    }
    int status = 0;
    const bool passed = child > 0 && waitpid(child, &status, 0) == child && status == 0;
    if (!passed) fmt::print(stderr, "{} failed\n", name);
    return passed;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest& all = *testing::UnitTest::GetInstance();
    const std::unique_ptr<testing::TestEventListener> chatter{
        all.listeners().Release(all.listeners().default_result_printer())};
    all.listeners().Append(std::make_unique<FailurePrinter>().release());

    const std::string_view wanted = argc > 1 ? argv[1] : "";
    bool passed = true;
    for (int suiteIndex = 0; suiteIndex < all.total_test_suite_count(); ++suiteIndex) {
        const testing::TestSuite& suite = *all.GetTestSuite(suiteIndex);
        for (int index = 0; index < suite.total_test_count(); ++index) {
            const std::string name = fmt::format("{}.{}", suite.name(), suite.GetTestInfo(index)->name());
            if (name.find(wanted) != name.npos) passed &= runAlone(name);
        }
    }
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
