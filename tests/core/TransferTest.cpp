/*
 * Runs the update download against a local HTTPS server whose page misbehaves in one chosen way. A
 * case describes a page, gets a Transfer aimed at it, and checks the outcome, the bytes left on
 * disk and the progress shown. A partly loaded file is a resource throughout: it has to survive
 * failures, and be replaced when the server will not continue it.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "base/File.h"
#include "core/update/Transfer.h"
#include "engine/io/Http.h"
#include "sandbox/web/Certificates.h"
#include "sandbox/web/WebServer.h"
#include "support/engine/TempFolder.h"

namespace oblin::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Page = sandbox::WebServer::Page;

const std::string kContent(5000, 'c');

// The update server's part in these cases is played by a page that misbehaves in one way.
class Transfers : public testing::Test {
protected:
    Transfers() { engine::http(); }

    // Replaces the server of an earlier call, so a Transfer returned before no longer has one.
    // Port 0 lets the system pick a free port, which is then put into the address.
    Transfer to(const Page& page) {
        server_.emplace(
            0, [page](const std::string&, std::size_t) { return page; }, &certificates_);
        Transfer transfer{fmt::format("https://127.0.0.1:{}/file", server_->port()), certificates_.authority};
        // Small limits make a stalled transfer give up within the times that the cases allow.
        transfer.limits = {1, 1, 1, 1};
        return transfer;
    }
    Transfer::Outcome download(const Transfer& transfer) {
        // Starting from -1 shows whether the download set the value at all, even to 0.
        percent = -1;
        return transfer.downloadTo(path, percent, {});
    }

    const TempFolder folder;
    const std::string path = folder / "download";
    std::atomic<float> percent = 0;

private:
    // The server is given a pointer to the certificates, so they are declared first and destroyed
    // last.
    const sandbox::Certificates certificates_ = sandbox::Certificates::in(folder.path());
    std::optional<sandbox::WebServer> server_;
};

TEST_F(Transfers, AServerThatFallsSilentFailsTheCheckAndTheDownloadInTime) {
    const Page silent{kContent, std::string::npos, 1000, 4s};
    const auto start = Clock::now();
    EXPECT_FALSE(to({kContent, std::string::npos, 0, 3s}).fetchText());
    // Less than the 3 seconds of silence, so it was the client that gave up and not the server
    // that went on.
    EXPECT_LT(Clock::now() - start, 2800ms);

    // It stops once the part that was there has been asked for again.
    ASSERT_TRUE(replaceFile(path, kContent.substr(0, 1000)));
    const Transfer resumed = to(silent);
    const auto resumedAt = Clock::now();
    EXPECT_EQ(download(resumed), Transfer::Outcome::NetworkFailed);
    EXPECT_LT(Clock::now() - resumedAt, 3800ms);
    // The part that was there is neither lost nor extended.
    EXPECT_EQ(readFile(path).value_or("").size(), 1000u);
}

TEST_F(Transfers, AnErrorPageIsNeitherTheTextNorPartOfTheFile) {
    // The content would pass for a proper answer, so the status alone must rule it out.
    const Page error{.content = "1.3.apk", .status = 500};
    EXPECT_FALSE(to(error).fetchText());
    EXPECT_EQ(download(to(error)), Transfer::Outcome::NetworkFailed);
    EXPECT_FALSE(fileExists(path));
    // What had come is kept for the next try.
    ASSERT_TRUE(replaceFile(path, "first part"));
    EXPECT_EQ(download(to(error)), Transfer::Outcome::NetworkFailed);
    EXPECT_EQ(readFile(path), "first part");
}

TEST_F(Transfers, AServerThatIgnoresTheRangeStartsTheFileAgain) {
    ASSERT_TRUE(replaceFile(path, "stale part"));
    EXPECT_EQ(download(to({.content = kContent, .ignoresRange = true})), Transfer::Outcome::Done);
    // Comparing inside EXPECT_TRUE keeps 5000 characters out of a failure message and prints the
    // size instead.
    EXPECT_TRUE(readFile(path) == kContent) << readFile(path).value_or("").size() << " bytes";
    EXPECT_EQ(percent, 100);
}

TEST_F(Transfers, WithoutALengthTheDownloadShowsNoProgress) {
    EXPECT_EQ(download(to({.content = kContent, .unknownSize = true})), Transfer::Outcome::Done);
    EXPECT_TRUE(readFile(path) == kContent) << readFile(path).value_or("").size() << " bytes";
    // The download replaced the -1 with 0, and then had no total from which to work out a share.
    EXPECT_EQ(percent, 0);
}

}  // namespace
}  // namespace oblin::test
