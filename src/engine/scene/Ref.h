// Ownership of nodes: a Ref owns, a Weak watches. When the last Ref lets go the node is disposed at once, but its
// memory stays until the frame has ended, so a callback may remove its own node and go on.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace oblin::engine {

class Owned {
public:
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    virtual ~Owned() = default;

    bool isDisposed() const { return disposed_; }

    // Frees what has been disposed and is owned by nobody. Only for the stage, between callbacks.
    static void freeDisposed();

protected:
    Owned() = default;

    void dispose();
    virtual void tearDown() = 0;

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void letGo();
    const std::shared_ptr<bool>& aliveFlag();

    std::shared_ptr<bool> alive_;
    int owners_ = 0;
    bool disposed_ = false;
    bool awaitingFree_ = false;
};

// Converts to a plain pointer, so it can be passed wherever one is borrowed. T may be only declared where a Ref is
// just held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* node) : Ref(node, node) {}
    Ref(const Ref& other) : Ref(other.node_, other.owned_) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    Ref(const Ref<Derived>& other) : Ref(other.node_, other.owned_) {}
    ~Ref() {
        if (owned_) owned_->letGo();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return node_; }
    T* operator->() const { return node_; }
    T& operator*() const { return *node_; }
    operator T*() const { return node_; }

    void reset() { *this = nullptr; }

private:
    template <class Other>
    friend class Ref;

    Ref(T* node, Owned* owned) : node_(node), owned_(owned) {
        if (owned_) ++owned_->owners_;
    }
    void swap(Ref& other) noexcept {
        std::swap(node_, other.node_);
        std::swap(owned_, other.owned_);
    }

    T* node_ = nullptr;
    Owned* owned_ = nullptr;
};

// Null from the moment its node is disposed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* node) : Weak(node, node) {}
    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    Weak(const Ref<Derived>& node) : Weak(node.get(), node.get()) {}
    // Watches an interface, such as a delegate, for as long as the node that implements it lives.
    Weak(T* facet, Owned* life) : node_(facet), alive_(life ? life->aliveFlag() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? node_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

    void reset() { *this = nullptr; }

private:
    T* node_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

// The one factory. The arguments go to a public `bool init(...)` that takes them, or else to the constructor, after
// which `init()` runs. Null when that answers false.
template <class T, class... Args>
Ref<T> create(Args&&... arguments) {
    if constexpr (requires(T& node) {
                      T();
                      node.init(std::forward<Args>(arguments)...);
                  }) {
        Ref<T> node(new T());
        if (!node->init(std::forward<Args>(arguments)...)) node.reset();
        return node;
    } else {
        Ref<T> node(new T(std::forward<Args>(arguments)...));
        if (!node->init()) node.reset();
        return node;
    }
}

}  // namespace oblin::engine
