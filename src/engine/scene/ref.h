// Handles that know when their object is gone. The scene owns objects and components; everything else holds a
// Ref<T>, which turns empty when its target is destroyed and throws if followed while empty.
#pragma once
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

class DeadReference : public std::logic_error {
public:
    DeadReference() : std::logic_error("followed a reference to a destroyed object") {}
};

// Owned by every object and component; a Ref watches it.
struct Lifeline {
    bool alive = true;
};

class Lived {
public:
    Lived() : life_(std::make_shared<Lifeline>()) {}
    Lived(const Lived&) : life_(std::make_shared<Lifeline>()) {}
    // A copy is a new object with a lifeline of its own, so assignment keeps this one's.
    Lived& operator=(const Lived&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Lived() { life_->alive = false; }
    const std::shared_ptr<Lifeline>& lifeline() const { return life_; }
    bool alive() const { return life_->alive; }

private:
    std::shared_ptr<Lifeline> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* target) {        // NOLINT(google-explicit-constructor)
        if (target) {
            life_ = static_cast<const Lived*>(target)->lifeline();
            ptr_ = target;
        }
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT(google-explicit-constructor)
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(other.get()) {}  // NOLINT(google-explicit-constructor)

    bool alive() const {
        auto l = life_.lock();
        return l && l->alive;
    }
    explicit operator bool() const { return alive(); }
    // Null when the target is gone.
    T* get() const { return alive() ? ptr_ : nullptr; }
    T* operator->() const {
        if (!alive()) throw DeadReference();
        return ptr_;
    }
    T& operator*() const {
        if (!alive()) throw DeadReference();
        return *ptr_;
    }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }
    // Identity of live targets. A dead handle reads as null, so it equals null and every other dead handle,
    // whatever target each once had.
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return !alive(); }

private:
    std::weak_ptr<Lifeline> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
