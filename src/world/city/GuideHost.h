// What the city asks of its scene when a waiting guide's turn has come.
#pragma once

namespace oblin {

class GuideHost {
public:
    virtual void addNewGuideLayer(int guideId) = 0;

protected:
    ~GuideHost() = default;
};

}  // namespace oblin
