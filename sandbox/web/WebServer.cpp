/*
 * Answers GET requests on loopback, over TLS if certificates are given, with pages that a callback
 * supplies. A page can also ask for misbehaviour: a pause, an early end, an unknown size or a
 * disregarded range. `answer` settles the status and the range, then hands the content to a
 * provider that the library calls until all is sent. The constructor returns once the server is
 * running, and the destructor stops it and waits for its thread.
 */
#include "sandbox/web/WebServer.h"

#include <httplib.h>

#include "sandbox/web/Certificates.h"

namespace sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kNotFound = 404;
constexpr int kRangeNotSatisfiable = 416;
// A page that pauses holds one of them for as long as it sleeps.
constexpr std::size_t kThreads = 2;

constexpr int kWhole = 200;

// Writes what the page holds from `offset` on, but stops short of its pause and takes the pause first.
bool send(const WebServer::Page& page, std::size_t offset, std::size_t length, httplib::DataSink& sink) {
    // False makes the library drop the connection. For a page that was cut this happens before the
    // promised size is reached, so the client sees a broken download.
    if (offset >= page.content.size()) return false;
    if (offset == page.pauseAfter) std::this_thread::sleep_for(page.pause);
    // Ends this write exactly at the pause, so that the next call starts there and sleeps: with
    // 100 bytes and a pause after 40, bytes 0 to 39 go out first. A download that resumes beyond
    // the pause does not sleep.
    if (offset < page.pauseAfter) length = std::min(length, page.pauseAfter - offset);
    return sink.write(&page.content[offset], std::min(length, page.content.size() - offset));
}

// The library would cut the answer to the range that was asked for. The request is the server's own, and only looks
// const here.
void ignoreRange(const httplib::Request& request) {
    const_cast<httplib::Request&>(request).ranges.clear();
}

void answer(const WebServer::Site& site, const httplib::Request& request, httplib::Response& response) {
    const ssize_t first = request.ranges.empty() ? 0 : request.ranges.front().first;
    // A range that gives only a length from the end, such as "bytes=-500", has -1 as its first
    // position and counts as 0 here. Only the first range is looked at.
    const auto asked = static_cast<std::size_t>(std::max<ssize_t>(first, 0));
    std::optional<WebServer::Page> page = site(request.path, asked);
    if (!page) {
        response.status = kNotFound;
        return;
    }
    if (page->status != kWhole) {
        // Otherwise the library would cut the error page to the range as well.
        ignoreRange(request);
        response.status = page->status;
        response.set_content(page->content, "text/html");
        return;
    }
    const std::size_t size = page->content.size();
    const std::size_t start = page->ignoresRange ? 0 : asked;
    // Leaves `start` below `size` for any page with content, so the subtraction below cannot wrap.
    if (!request.ranges.empty() && !page->ignoresRange && start >= size) {
        response.status = kRangeNotSatisfiable;
        response.set_header("Content-Range", "bytes */" + std::to_string(size));
        return;
    }
    if (size == 0) return;

    // The cut counts from where this answer starts: of 100 bytes asked for from 30 on, a cut after
    // 20 keeps the first 50. Taking the minimum first also keeps a huge `cutAfter` from
    // overflowing the sum.
    page->content.resize(start + std::min(size - start, page->cutAfter));
    if (page->ignoresRange) {
        ignoreRange(request);
        response.status = kWhole;
    }
    if (page->unknownSize) {
        response.set_chunked_content_provider("application/octet-stream",
                                              [page = *page](std::size_t offset, httplib::DataSink& sink) {
                                                  // The content may be shortened already, but without
                                                  // an announced size the client cannot tell: `done`
                                                  // ends the answer in the regular way.
                                                  if (offset < page.content.size()) {
                                                      return send(page, offset, page.content.size(), sink);
                                                  }
                                                  sink.done();
                                                  return true;
                                              });
        return;
    }
    // `size` was taken before the cut, so the header still promises the full length. The page is
    // moved into the provider because that runs after this function has returned.
    response.set_content_provider(
        size, "application/octet-stream",
        [page = *std::move(page)](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            return send(page, offset, length, sink);
        });
}

std::unique_ptr<httplib::Server> makeServer(const Certificates* certificates) {
    if (!certificates) return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>(certificates->server.c_str(), certificates->serverKey.c_str());
}

}  // namespace

WebServer::WebServer(int port, Site site, const Certificates* certificates)
    : server_(makeServer(certificates)), port_(port) {
    // A plain server is always valid, so `certificates` is not null when the message is built.
    if (!server_->is_valid()) throw std::runtime_error("cannot use the certificate " + certificates->server.string());
    // The library's default, SO_REUSEPORT, would let a second sandbox share the port unnoticed.
    server_->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server_->set_tcp_nodelay(true);
    // A connection that is kept alive would hold a thread, and the server's end, up.
    server_->set_keep_alive_max_count(1);
    // The library takes ownership of the raw pointer.
    server_->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
    // Matches every path, so the site itself decides what exists. It is called on the pool's
    // threads, possibly on both at once, and must allow that.
    server_->Get(".*", std::bind_front(answer, std::move(site)));

    if (port == 0) port_ = server_->bind_to_any_port(kLoopback);
    // `bind_to_any_port` reports failure as a negative port. Binding here and not on the thread
    // lets the constructor throw.
    if (port_ < 0 || (port != 0 && !server_->bind_to_port(kLoopback, port))) {
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " + std::strerror(errno));
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A `stop` that came sooner would be lost.
    while (!server_->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    // Makes `listen_after_bind` return; without it the `join` would not end.
    server_->stop();
    thread_.join();
}

}  // namespace sandbox
