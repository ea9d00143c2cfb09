// A small HTTP or HTTPS server on loopback that answers GET, with ranges, on threads of its own.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace sandbox {

struct Certificates;

class WebServer {
public:
    struct Page {
        std::string content;
        std::size_t cutAfter = std::string::npos;  ///< The connection breaks once this many bytes have gone.
        // Ways in which a real server lets its clients down.
        std::size_t pauseAfter = std::string::npos;  ///< Then nothing is sent for `pause`.
        std::chrono::milliseconds pause{0};
        bool ignoresRange = false;  ///< The whole page, whatever part was asked for.
        bool unknownSize = false;   ///< Sent in chunks, with no length given first.
        int status = 200;           ///< Any other sends the content whole, as an error page.
    };
    /// Gives the whole page, or none for 404; `offset` is where the range that was asked for begins.
    using Site = std::function<std::optional<Page>(const std::string& path, std::size_t offset)>;

    /// Speaks TLS if given certificates. Throws if the port is taken.
    WebServer(int port, Site site, const Certificates* certificates = nullptr);
    ~WebServer();

    int port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::thread thread_;
};

}  // namespace sandbox
