// A container that, shown modal, takes every touch that no newer widget takes.
#pragma once

#include "ui/kit/UiObject.h"

namespace oblin::com::tavelin {

class UiDialog : public UiObject {
public:
    static Ref<UiDialog> dialog() { return engine::create<UiDialog>(); }

    // Without a parent, on the running scene.
    void showDialog(Node* parent, int z);
    void showMode(Node* parent, int z);
    void showDisMode(Node* parent, int z);
    void hideDialog() { removeFromParent(); }
    void closeCallback(Node& /*sender*/) { hideDialog(); }

    bool onTouchBegan(const Touch&) override { return modal_; }

private:
    bool modal_ = true;
};

}  // namespace oblin::com::tavelin
