#pragma once
// Base of everything that lives in a scene, and Ref<T>: a handle that reads as empty once its
// object is destroyed, so code holding references across frames never touches freed objects.
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    Object() : alive_(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False from the moment the object is destroyed (its memory may live until frame end).
    bool IsAlive() const { return alive_ != nullptr; }
    std::weak_ptr<char> AliveToken() const { return alive_; }

protected:
    friend struct World;
    void MarkDestroyed() { alive_.reset(); }

private:
    std::shared_ptr<char> alive_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) : ptr_(obj) {
        if (obj) token_ = obj->AliveToken();
    }
    T* get() const { return ptr_ && !token_.expired() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace engine
