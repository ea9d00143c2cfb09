#include "engine/scene/Ref.h"

#include <vector>

#include "base/Singleton.h"

namespace oblin::engine {
namespace {

struct Unowned : Singleton<Unowned> {
    std::vector<Owned*> nodes;
};

}  // namespace

void Owned::dispose() {
    if (std::exchange(disposed_, true)) return;
    if (alive_) *alive_ = false;
    tearDown();
}

void Owned::letGo() {
    if (--owners_ > 0) return;
    if (!std::exchange(awaitingFree_, true)) Unowned::getInstance()->nodes.push_back(this);
    dispose();
}

const std::shared_ptr<bool>& Owned::aliveFlag() {
    if (!alive_) alive_ = std::make_shared<bool>(!disposed_);
    return alive_;
}

void Owned::freeDisposed() {
    std::vector<Owned*>& nodes = Unowned::getInstance()->nodes;
    // Freeing a node lets go of what it held, so the list grows while it is walked.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Owned* node = nodes[i];
        if (node->owners_ == 0) {
            delete node;
        } else {
            node->awaitingFree_ = false;
        }
    }
    nodes.clear();
}

}  // namespace oblin::engine
