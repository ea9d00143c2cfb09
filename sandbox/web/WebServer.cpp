#include "sandbox/web/WebServer.h"

#include <httplib.h>

#include "sandbox/web/Certificates.h"

namespace sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kNotFound = 404;
constexpr int kRangeNotSatisfiable = 416;
constexpr std::size_t kThreads = 2;

void answer(const WebServer::Site& site, const httplib::Request& request, httplib::Response& response) {
    const ssize_t first = request.ranges.empty() ? 0 : request.ranges.front().first;
    const auto start = static_cast<std::size_t>(std::max<ssize_t>(first, 0));
    std::optional<WebServer::Page> page = site(request.path, start);
    if (!page) {
        response.status = kNotFound;
        return;
    }
    const std::size_t size = page->content.size();
    if (!request.ranges.empty() && start >= size) {
        response.status = kRangeNotSatisfiable;
        response.set_header("Content-Range", "bytes */" + std::to_string(size));
        return;
    }
    if (size == 0) return;

    page->content.resize(start + std::min(size - start, page->cutAfter));
    response.set_content_provider(
        size, "application/octet-stream",
        [content = std::move(page->content)](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            return offset < content.size() && sink.write(&content[offset], std::min(length, content.size() - offset));
        });
}

std::unique_ptr<httplib::Server> makeServer(const Certificates* certificates) {
    if (!certificates) return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>(certificates->server.c_str(), certificates->serverKey.c_str());
}

}  // namespace

WebServer::WebServer(int port, Site site, const Certificates* certificates)
    : server_(makeServer(certificates)), port_(port) {
    if (!server_->is_valid()) throw std::runtime_error("cannot use the certificate " + certificates->server.string());
    // The library's default, SO_REUSEPORT, would let a second sandbox share the port unnoticed.
    server_->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server_->set_tcp_nodelay(true);
    // A connection that is kept alive would hold a thread, and the server's end, up.
    server_->set_keep_alive_max_count(1);
    server_->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
    server_->Get(".*", std::bind_front(answer, std::move(site)));

    if (port == 0) port_ = server_->bind_to_any_port(kLoopback);
    if (port_ < 0 || (port != 0 && !server_->bind_to_port(kLoopback, port))) {
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " + std::strerror(errno));
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A `stop` that came sooner would be lost.
    while (!server_->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    server_->stop();
    thread_.join();
}

}  // namespace sandbox
