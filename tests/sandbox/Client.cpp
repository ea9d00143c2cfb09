/*
 * Talks to the sandbox's servers over a blocking loopback socket, in BSON documents behind fixed
 * binary headers. A request goes out through frame and write; ask then reads frames until one
 * bears the command it sent, and sets the others aside in unasked_. pushes and pending look into
 * that store, pushes after a round trip that brings in what was still on its way. enterCity and
 * clear string such requests together in the order the server expects.
 */
#include "Client.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include "base/cipher/Md5.h"

namespace oblin::test {
namespace {

/// No such command exists, so its refusal marks the end of what the server had to say.
constexpr int kFence = 32000;

// A plain char may be signed: 200 would become -56 and spoil the shifts in ask.
unsigned byteAt(std::string_view bytes, std::size_t index) {
    return static_cast<unsigned char>(bytes.at(index));
}

std::string inflated(const std::string& packed) {
    std::string plain(65536, '\0');
    // Goes in as the room available and comes out as the size used; a document over 65536 bytes
    // fails the expectation.
    uLongf size = plain.size();
    EXPECT_EQ(Z_OK, uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
                               reinterpret_cast<const Bytef*>(packed.data()), packed.size()));
    return plain.substr(0, size);
}

}  // namespace

Client::Client(int port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    // A server that stays silent for 20 seconds makes read return nothing, so a test fails instead
    // of hanging.
    const timeval patience{.tv_sec = 20};
    const int on = 1;
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(0, connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address));
}

Client::~Client() {
    close(socket_);
}

std::string Client::frame(int command, const Json& body) {
    std::string document;
    if (!body.is_null()) Json::to_bson(body, document);
    // The length counts the 18 header bytes too and has two bytes, the high one first, as has the
    // command: 3501 goes out as 13 and 173.
    const std::size_t length = 18 + document.size();
    const auto byte = [](std::size_t value) { return static_cast<char>(value); };
    return std::string{0, 0, byte(length >> 8), byte(length), 9, 0, 1, 0, byte(command >> 8), byte(command)} +
           std::string(8, '\0') + document;
}

void Client::write(std::string_view bytes) {
    EXPECT_EQ(std::ssize(bytes), send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

std::optional<std::string> Client::read(std::size_t size) {
    std::string bytes(size, '\0');
    if (recv(socket_, bytes.data(), size, MSG_WAITALL) != std::ssize(bytes)) return std::nullopt;
    return bytes;
}

Json Client::ask(int command, const Json& body) {
    tell(command, body);
    for (;;) {
        const std::string header = read(26).value();
        const std::size_t length = byteAt(header, 1) << 16 | byteAt(header, 2) << 8 | byteAt(header, 3);
        EXPECT_LE(length, 8192u);
        const std::string document = read(length - 26).value();
        lastWasCompressed = header[7] == 1;
        sandbox::Frame frame{static_cast<int>(byteAt(header, 8) << 8 | byteAt(header, 9)),
                             Json::from_bson(lastWasCompressed ? inflated(document) : document)};
        // The first frame with this command is taken for the reply, even a push of the same
        // number.
        if (frame.command == command) return frame.body;
        unasked_.push_back(std::move(frame));
    }
}

std::vector<Json> Client::pushes(int command) {
    // Frames arrive in order, so once the fence is answered, whatever was sent before that answer
    // is in unasked_.
    ask(kFence);
    std::vector<Json> found;
    for (const sandbox::Frame& frame : unasked_) {
        if (frame.command == command) found.push_back(frame.body);
    }
    std::erase_if(unasked_, [&](const sandbox::Frame& frame) { return frame.command == command; });
    return found;
}

std::vector<int> Client::pending() const {
    std::vector<int> commands;
    for (const sandbox::Frame& frame : unasked_) commands.push_back(frame.command);
    return commands;
}

bool Client::isClosed() {
    std::array<char, 4096> ignored{};
    ssize_t size = 0;
    while ((size = recv(socket_, ignored.data(), ignored.size(), 0)) > 0) continue;
    // 0 is an orderly close; a timeout on an open line gives -1 with another errno, hence false.
    return size == 0 || errno == ECONNRESET;
}

Json Client::askUserInformation(int uid, const std::string& account) {
    // For "a1", md5sum gives 2f51ae5306ebb324869b3754e0aeebb8.
    return ask(2, {{"PID", "tavelin"},
                   {"AC", account},
                   {"PUID", uid},
                   {"IMEI", account},
                   {"TIME", "20260101000000"},
                   {"SIGN", md5Hex(account + "_tavelin_20260101000000_sandboxkey")}});
}

Json Client::enterCity(int uid, const std::string& account) {
    const Json info = askUserInformation(uid, account).at("UINFO");
    ask(5);
    ask(6, {{"to", info.at("cjid")}});
    tell(26);
    ask(100);
    return info;
}

Json Client::clear(int instance, int stars) {
    EXPECT_EQ(ask(112, {{"id", instance}})["res"], 0);
    EXPECT_EQ(ask(6, {{"to", instance}})["res"], 0);
    const Json award = ask(113, {{"id", instance}, {"eva", stars}});
    // Integer division finds the city to return to: 203 / 100 * 100 is 200.
    ask(6, {{"to", instance / 100 * 100}});
    return award;
}

}  // namespace oblin::test
