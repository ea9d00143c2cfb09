// What the contact menu and the rows that open it tell their screen.
#pragma once

namespace oblin {

class ContactPlayerWidget;

class BaseTouchDelegate {
public:
    virtual void onChildTouchBegan() {}
    virtual void onChildTouchEnd(ContactPlayerWidget* /*menu*/) {}
    // The contact menu is done: its screen removes it.
    virtual void doSomething_1() {}

protected:
    ~BaseTouchDelegate() = default;
};

}  // namespace oblin
