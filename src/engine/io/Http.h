// HTTP GET on a worker, with the answer delivered on the main thread.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

namespace oblin::engine {

struct HttpResponse {
    std::string tag;
    bool succeeded = false;  // the transfer completed with status 200
    long status = 0;
    std::string body;
    std::string error;
};

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static Http& instance();
    Http();
    ~Http();

    // Trusts these authorities for https in place of the system's; empty goes back to the system's.
    void setCertificateAuthorityFile(std::string path) { authorityFile_ = std::move(path); }

    // The callback runs exactly once, also on failure, and never from inside this call.
    void get(std::string url, std::string tag, Callback callback);

    // Runs the callbacks of the requests that have ended. The frame loop calls it.
    void deliver();
    // Abandons every request without calling back.
    void cancelAll();
    // Some callback has yet to run; some transfer has yet to end.
    bool busy() const { return !requests_.empty(); }
    bool isWaiting() const;

private:
    struct Request;

    std::string authorityFile_;
    std::list<std::unique_ptr<Request>> requests_;
};

inline Http& http() {
    return Http::instance();
}

}  // namespace oblin::engine
