// The base of whatever is laid out and listens: screens, their pages, rows and cards.
#pragma once

#include <concepts>
#include <string_view>

#include "core/notify/Observing.h"
#include "engine/scene/Layer.h"
#include "ui/layout/Place.h"
#include "ui/widgets/Delegates.h"
#include "ui/widgets/DialogWidget.h"

namespace oblin {

namespace engine {
class Label;
class NineSlice;
class Sprite;
}  // namespace engine

// class MailRow : public Screen<engine::Node>
template <class NodeType>
class Screen : public Observing<NodeType>, public ButtonDelegate {
public:
    using Observing<NodeType>::Observing;

    // As oblin::place, into this node unless a parent is given. A button reports to onButtondown here.
    template <class T>
    Placed<T> place(engine::Node* parent, const engine::Ref<T>& node, Vec2 at = {}) {
        const Placed<T> placed = oblin::place(parent, node, at);
        if constexpr (requires(ButtonDelegate* self) { node->setDelegate(self); }) {
            placed.delegate(static_cast<ButtonDelegate*>(this));
        }
        return placed;
    }
    template <class T>
    Placed<T> place(engine::Node* parent, const engine::Ref<T>& node, Vec2 at, engine::Tag tag) {
        return place(parent, node, at).tag(tag);
    }
    template <class T>
    Placed<T> place(const engine::Ref<T>& node, Vec2 at = {}) {
        return place(this, node, at);
    }
    template <class T>
    Placed<T> place(const engine::Ref<T>& node, Vec2 at, engine::Tag tag) {
        return place(this, node, at, tag);
    }

    // Asks in a dialog in the middle of this node. The actions are lambdas or member functions.
    DialogWidget* confirm(std::string_view question, auto onYes) {
        return DialogWidget::ask(this, question, ButtonType::Two, later(onYes));
    }
    DialogWidget* confirm(std::string_view question, auto onYes, auto onNo) {
        return DialogWidget::ask(this, question, ButtonType::Two, later(onYes), later(onNo));
    }
    DialogWidget* alert(std::string_view message) { return DialogWidget::ask(this, message, ButtonType::One); }
    DialogWidget* alert(std::string_view message, auto onOk) {
        return DialogWidget::ask(this, message, ButtonType::One, later(onOk));
    }

private:
    template <class Self, class Signature>
    WeakCallback later(Signature Self::*method) {
        return {static_cast<Self*>(this), method};
    }
    WeakCallback later(std::invocable auto call) { return {this, std::move(call)}; }
};

using ScreenLayer = Screen<engine::Layer>;

}  // namespace oblin
