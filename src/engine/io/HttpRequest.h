// One blocking HTTP GET, for any thread. It follows redirects and verifies the server's certificate.
#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace oblin::engine {

class HttpRequest {
public:
    // Either answers false to break the transfer off.
    using Sink = std::function<bool(std::string_view bytes)>;
    using Progress = std::function<bool(std::int64_t received, std::int64_t total)>;

    // The authorities are trusted in place of the system's, unless the name is empty.
    HttpRequest(const std::string& url, const std::string& authorityFile);

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle_.get(), option, value);
    }

    // True when a whole answer arrived, of whatever status.
    bool perform(Sink sink, Progress progress = {});
    // Fails for a body that is too large to be a text.
    bool performInto(std::string& body, Progress progress = {});

    // These can be asked from inside the sink too.
    long status() const;
    std::string header(const char* name) const;
    // In words, for the log.
    std::string failure() const;

private:
    std::unique_ptr<CURL, void (*)(CURL*)> handle_;
    CURLcode result_ = CURLE_OK;
};

}  // namespace oblin::engine
