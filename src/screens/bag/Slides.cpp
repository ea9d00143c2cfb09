/*
 * Runs a panel's slide under one fixed tag, with an optional callback as its last step.
 */
#include "screens/bag/Slides.h"

#include "engine/action/Actions.h"

namespace oblin {
namespace {

constexpr int kSlideTag = 7301;

}  // namespace

void slideTo(engine::Node& panel, com::tavelin::DialogActionType place, std::function<void()> done) {
    // A slide cut short here never reaches its callback.
    panel.stopActionByTag(kSlideTag);
    std::vector<engine::ActionPtr> steps{com::tavelin::UiHelper::createDialogAction(panel.size(), place)};
    if (done) steps.push_back(act::call(std::move(done)));
    panel.run(act::sequence(std::move(steps)), kSlideTag);
}

}  // namespace oblin
