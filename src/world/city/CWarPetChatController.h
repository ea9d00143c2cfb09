// Makes one of the city's war pets talk now and then: the more there are, the more often.
#pragma once

#include "engine/scene/Node.h"

namespace oblin {

class CWarPetChatController : public engine::Node {
public:
    bool init();

    static bool isTimeToChat(int petCount, float silentSeconds);

private:
    void updateChat(float dt);
    static int checkWarPetNum();
    static void teaseWarPetToChat();

    float silentSeconds_ = 0;
};

}  // namespace oblin
