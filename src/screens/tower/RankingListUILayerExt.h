// The tower's ranking: the rankings screen on its tower list, over the tower's scene. Its rows open no contact menu,
// and its closing tells the tower's screen, whose buttons wait for it.
#pragma once

#include "screens/ranking/RankingListUILayer.h"

namespace oblin {

class RankingListUILayerExt : public RankingListUILayer {
public:
    static engine::Ref<RankingListUILayerExt> create(RankingList list = RankingList::Tower) {
        return engine::create<RankingListUILayerExt>(list);
    }
    explicit RankingListUILayerExt(RankingList list);
    bool init();

    void close() override;
};

}  // namespace oblin
