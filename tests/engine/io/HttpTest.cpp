/*
 * Fetches from a small server on the loopback address and checks what the callback gets for whole,
 * refused and cut-off answers. The server answers on a thread of its own, while fetch() starts the
 * request and then pumps deliver() on the test's thread until the client is no longer busy. A
 * request ends in exactly one callback, failed or not.
 */
#include "engine/io/Http.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace oblin::test {
namespace {

// Answers one request with fixed bytes, then hangs up.
class OneAnswerServer {
public:
    explicit OneAnswerServer(std::string answer) {
        // The port stays zero, so the system picks a free one; getsockname() writes it back for
        // the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* name = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(listener_, name, length) + listen(listener_, 1) + getsockname(listener_, name, &length), 0);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/list";
        thread_ = std::jthread{[this, answer = std::move(answer)] {
            const int peer = accept(listener_, nullptr, nullptr);
            std::array<char, 4096> request;
            if (recv(peer, request.data(), request.size(), 0) > 0) send(peer, answer.data(), answer.size(), 0);
            close(peer);
            close(listener_);
        }};
    }

    std::string url;

private:
    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // Declared last, so it is destroyed, and thereby joined, before the members its thread uses.
    // The join waits until a client has connected.
    std::jthread thread_;
};

engine::HttpResponse fetch(const std::string& url) {
    std::vector<engine::HttpResponse> answers;
    engine::http().get(url, "tag", [&, caller = std::this_thread::get_id()](const engine::HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        answers.push_back(response);
    });
    // get() must not call back from within itself; answers come only out of deliver().
    EXPECT_TRUE(answers.empty());
    for (; engine::http().busy(); std::this_thread::yield()) engine::http().deliver();
    EXPECT_EQ(answers.size(), 1u);
    return answers.at(0);
}

TEST(Http, AWholeAnswerWithStatus200Succeeds) {
    const auto response = fetch(OneAnswerServer{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi"}.url);
    EXPECT_TRUE(response.succeeded) << response.error;
    EXPECT_EQ(response.body + response.tag, "hitag");
}

TEST(Http, EveryOtherOutcomeCallsBackAsAFailure) {
    // A 404, three bytes of body where nine were promised, and a hang-up without a word.
    for (const char* answer : {"HTTP/1.1 404 No\r\n\r\nno", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", ""})
        EXPECT_FALSE(fetch(OneAnswerServer{answer}.url).succeeded) << answer;
    EXPECT_FALSE(fetch("").succeeded);
    EXPECT_EQ(fetch("file:///etc/passwd").body, "");
}

}  // namespace
}  // namespace oblin::test
