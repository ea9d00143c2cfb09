// The list and update servers, as libcurl sees them.
#include <curl/curl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "sandbox/Files.h"
#include "sandbox/Sandbox.h"
#include "support/Sandbox.h"

namespace oblin::test {
namespace {

// The body keeps what arrived before a failure, so a broken download can be resumed from its
// length.
struct Download {
    CURLcode result = CURLE_OK;
    std::string body;
};

// Without an authority file libcurl checks against its default certificates, which do not know the
// sandbox's.
Download fetch(const std::string& url, const std::filesystem::path& authority = {}, curl_off_t from = 0) {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    // The lambda captures nothing and so converts to libcurl's function pointer type. The named
    // type matters: curl_easy_setopt is variadic and would otherwise be handed the lambda object.
    // Returning less than the size received would abort the transfer.
    const curl_write_callback append = [](char* data, std::size_t, std::size_t size, void* body) {
        static_cast<std::string*>(body)->append(data, size);
        return size;
    };
    Download download;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    // The star rules out a proxy for every host, so proxy variables in the environment cannot
    // divert these local requests.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "*");
    // Otherwise libcurl would remove "../" from the path before sending, and the test that asks
    // for a file outside the folder would test nothing.
    curl_easy_setopt(curl.get(), CURLOPT_PATH_AS_IS, 1L);
    // A status of 400 or above becomes CURLE_HTTP_RETURNED_ERROR; without this an error page would
    // pass as a good download.
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_RESUME_FROM_LARGE, from);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &download.body);
    if (!authority.empty()) curl_easy_setopt(curl.get(), CURLOPT_CAINFO, authority.c_str());
    download.result = curl_easy_perform(curl.get());
    return download;
}

class SandboxWeb : public testing::Test {
protected:
    /// As the test's own "server.ini" has it.
    std::string setting(const std::string& key) const {
        // The key must be present, as the result of find is used unchecked. The value runs from
        // behind the equals sign to the carriage return that ends the line.
        const std::string text = sandbox::readFile(sandbox.packageFolder() / "assets/100/server.ini").value();
        const std::size_t start = text.find(key + '=') + key.size() + 1;
        return text.substr(start, text.find('\r', start) - start);
    }

    Download get(const std::string& key, const std::string& file = "", curl_off_t from = 0) const {
        return fetch(setting(key) + file, sandbox.caFile(), from);
    }

    Sandbox sandbox;
};

TEST_F(SandboxWeb, TheListNamesTheLoginServer) {
    EXPECT_EQ(setting("LOGIN_ADDRESS"), "127.0.0.1:" + std::to_string(sandbox.ports().login));
    EXPECT_NE(get("SERVICE_INFO").body.find(";2,1,Green Meadow,1," + setting("LOGIN_ADDRESS") + ';'),
              std::string::npos);
}

TEST_F(SandboxWeb, ACutPatchResumesOverVerifiedTls) {
    // With nothing published the list is still a byte order mark and a section heading.
    EXPECT_EQ(get("DOWNLOAD_FILE_VERSION").body, "\ufeff[version]\r\n");
    // This makes 524288 + 1048576 bytes, 1.5 MiB, which the version list gives as 1.500.
    const std::string archive = std::string(1 << 19, 'a') + std::string(1 << 20, 'b');
    const std::string name = sandbox->publishPatch(archive);
    // The entry's key is the 18 characters of the patch name from index 9 on.
    EXPECT_EQ(get("DOWNLOAD_FILE_VERSION").body,
              "\ufeff[version]\r\n" + name.substr(9, 18) + '=' + name + ";1.500\r\n");
    EXPECT_EQ(fetch(setting("DOWNLOAD_FILE_NAME") + name).result, CURLE_PEER_FAILED_VERIFICATION);

    sandbox->cutNextDownload(70000);
    const Download head = get("DOWNLOAD_FILE_NAME", name);
    EXPECT_NE(head.result, CURLE_OK);
    // The second request starts at the length that did arrive, which the offsets below show to be
    // 70000.
    const Download tail = get("DOWNLOAD_FILE_NAME", name, std::ssize(head.body));
    EXPECT_EQ(tail.result, CURLE_OK);
    // A plain comparison keeps a failure from printing both strings of 1.5 MiB.
    EXPECT_TRUE(head.body + tail.body == archive);
    // The fetch without the authority adds no offset, because it failed in the TLS handshake
    // before any request was sent.
    EXPECT_EQ(sandbox->downloadOffsets(), (std::vector<std::size_t>{0, 70000}));
    // Resuming a file that is already complete must add no bytes; the result code is left open
    // here.
    EXPECT_EQ(get("DOWNLOAD_FILE_NAME", name, std::ssize(archive)).body, "");
}

TEST_F(SandboxWeb, OnlyWhatWasPublishedIsServedAndTheAuthorityOutlivesARestart) {
    EXPECT_EQ(get("DOWNLOAD_APK_FILE_VERSION").body, "");
    sandbox->publishPackage("1.3.apk", "oblin_1.3.apk", "package");
    const auto authority = sandbox::readFile(sandbox.caFile());
    sandbox.restart();
    // A client that holds the old authority file could not verify the restarted servers if they
    // made a new one.
    EXPECT_EQ(sandbox::readFile(sandbox.caFile()), authority);
    EXPECT_EQ(get("DOWNLOAD_APK_FILE_VERSION").body, "1.3.apk");
    EXPECT_EQ(get("DOWNLOAD_APK_FILE_NAME", "oblin_1.3.apk").body, "package");
    EXPECT_EQ(get("DOWNLOAD_APK_FILE_NAME", "../../server.key").result, CURLE_HTTP_RETURNED_ERROR);
}

TEST_F(SandboxWeb, APortInUseIsNamed) {
    using Ports = Sandbox::Ports;
    // Pointers to members let one loop body take each of the four ports in turn.
    for (const auto port : {&Ports::list, &Ports::update, &Ports::login, &Ports::game}) {
        // The second sandbox has a data folder of its own, so the port is what the two contend
        // for.
        sandbox::Options second{sandbox.packageFolder() / "assets", sandbox.packageFolder() / "second"};
        second.ports.*port = sandbox.ports().*port;
        try {
            sandbox::Sandbox::start(second);
            ADD_FAILURE() << "two sandboxes share a port";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(),
                      fmt::format("cannot listen on port {}: Address already in use", second.ports.*port));
        }
    }
}

}  // namespace
}  // namespace oblin::test
