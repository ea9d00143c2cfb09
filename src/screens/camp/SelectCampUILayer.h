// The choice between the three camps. Leaving it to the server's recommendation earns an award.
#pragma once

#include "ui/BaseGameUILayer.h"

namespace oblin {

struct CampResult;

class SelectCampUILayer : public BaseGameUILayer {
public:
    static engine::Ref<SelectCampUILayer> create() { return engine::create<SelectCampUILayer>(); }
    bool init();

    void closeWithCleanUp() { removeFromParent(); }

private:
    void askToJoin(int camp);
    void join();
    void onJoinAnswered(const NotifyData* data);
    std::string chosenName() const;
    std::string verdict(const CampResult& answer) const;
    void onClosing() override;

    int chosenCamp_ = -1;
    engine::Weak<DialogWidget> question_;
};

}  // namespace oblin
