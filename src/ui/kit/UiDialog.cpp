/*
 * Attaches the dialog to the given node or the running scene, with modal_ set beforehand so that
 * onTouchBegan() answers correctly from the start.
 */
#include "ui/kit/UiDialog.h"

#include "engine/scene/Stage.h"

namespace oblin::com::tavelin {

void UiDialog::showDialog(Node* parent, int z) {
    if (Node* host = parent ? parent : engine::Stage::instance().runningScene()) host->addChild(Ref<Node>(this), z);
}

void UiDialog::showMode(Node* parent, int z) {
    modal_ = true;
    showDialog(parent, z);
}

void UiDialog::showDisMode(Node* parent, int z) {
    modal_ = false;
    showDialog(parent, z);
}

}  // namespace oblin::com::tavelin
