// Where the leader and the deputies run the guild: its applicants, its members and its notice, one page at a time.
// The host's record of the guild changes only when the server has agreed, so that every page sees the change.
#pragma once

#include "screens/guild/FactionUILayerBase.h"
#include "ui/widgets/Delegates.h"

namespace oblin {

namespace engine {
class Label;
}

class FactionManagerUILayer : public FactionUILayerBase, TabDelegate {
public:
    enum Page { kApplicants = 0, kMembers = 1, kNotice = 2 };
    static constexpr int kPageTag = 1;
    static constexpr int kHintTag = 2;

    bool init();
    void switchPage(int index);
    int currentPage() const { return current_; }

private:
    void onOpened() override { switchPage(kApplicants); }
    void onTabButtonDown(unsigned index) override { switchPage(static_cast<int>(index)); }

    int current_ = -1;
    engine::Label* hint_ = nullptr;
};

}  // namespace oblin
