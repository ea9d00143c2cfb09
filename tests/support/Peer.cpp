/*
 * Runs a second client as a child process and talks to it in lines over its standard input and
 * output. The hero is made on the sandbox first, because the program is started with his uid.
 * Answers carry no name of their request, so they are matched by order alone: take the answer to
 * one send before the next ask.
 */
#include "support/Peer.h"

#include "support/BadLine.h"

namespace oblin::test {
namespace {

constexpr int kFirstGuide = 1;
constexpr std::string_view kAnswer = "= ";

}  // namespace

Peer::Peer(Game& game, const std::string& name, int occupation, const Prepare& prepare)
    : Peer(game, game.sandbox.packageFolder(), name, occupation, prepare) {}

Peer::Peer(Game& game, const BadLine& line, const std::string& name, int occupation, const Prepare& prepare)
    : Peer(game, line.packageFolder(), name, occupation, prepare) {}

Peer::Peer(Game& game, const std::filesystem::path& package, const std::string& name, int occupation,
           const Prepare& prepare)
    : name_(name) {
    uid_ = game.sandbox->createHero(name, name, occupation);
    game.sandbox->alterHero(name, [&](Sandbox::Hero& hero) {
        // These defaults come before `prepare`, which can therefore undo them, for example by
        // setting level 1 again.
        hero.level = 2;
        hero.guides.insert(kFirstGuide);
        if (prepare) prepare(hero);
    });
    program_.emplace(
        programPath("oblin-peer"),
        std::vector<std::string>{"--package", package.string(), "--ca-file", game.sandbox.caFile().string(),
                                 "--account", name, "--uid", std::to_string(uid_)},
        // The peer's own temporary folders go under the scratch folder: the program leaves without
        // tidying up, and may be killed.
        std::vector<std::string>{"TMPDIR=" + scratch_.path()});
    // Records a failure without throwing, so the Peer still exists.
    if (program_->awaitLine("ready").empty()) ADD_FAILURE() << "the peer " << name << " did not start";
}

void Peer::send(const std::string& line) {
    program_->writeLine(line);
}

std::string Peer::answer(std::chrono::seconds patience) {
    // Lines without the prefix that come earlier are dropped.
    const std::string line = program_->awaitLine(kAnswer, patience);
    // "= ok" gives "ok"; a time-out gives an empty line, on which substr(2) would throw.
    return line.size() < kAnswer.size() ? std::string{} : line.substr(kAnswer.size());
}

std::string Peer::ask(const std::string& line, std::chrono::seconds patience) {
    send(line);
    return answer(patience);
}

}  // namespace oblin::test
