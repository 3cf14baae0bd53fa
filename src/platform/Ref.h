#pragma once
// Counted references with a checked arrow: using a missing object throws NilObjectException instead
// of dereferencing null. The object lives while any Ref (or shared_ptr) holds it.

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

namespace platform {
[[noreturn]] void throwNilObject(const std::type_info& type);
}

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::shared_ptr<T> object) : object_(std::move(object)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : object_(other.shared()) {}

    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }

    explicit operator bool() const { return object_ != nullptr; }
    bool isNil() const { return object_ == nullptr; }

    // Unchecked access, for code that tests for nil itself.
    T* get() const { return object_.get(); }
    const std::shared_ptr<T>& shared() const { return object_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.object_ == b.object_; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.object_ == nullptr; }

  private:
    T& checked() const {
        if (!object_) {
            platform::throwNilObject(typeid(T));
        }
        return *object_;
    }

    std::shared_ptr<T> object_;
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// A checked down-cast: nil when the object is not a U.
template <class U, class T>
Ref<U> refCast(const Ref<T>& ref) {
    return Ref<U>(std::dynamic_pointer_cast<U>(ref.shared()));
}
