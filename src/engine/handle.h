// Safe references to objects and components: a handle tests as empty once its target is destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace pier {

// The shared flag through which handles learn that their target is gone. Main thread only.
class LifeSign {
public:
    LifeSign() = default;
    LifeSign(const LifeSign& other) : cell_(other.cell_) {
        if (cell_) ++cell_->holders;
    }
    LifeSign(LifeSign&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
    LifeSign& operator=(LifeSign other) noexcept {
        std::swap(cell_, other.cell_);
        return *this;
    }
    ~LifeSign();

    bool is_alive() const { return cell_ && cell_->alive; }

private:
    friend class Mortal;
    struct Cell {
        int holders = 1;
        bool alive = true;
    };
    Cell* cell_ = nullptr;
};

// What a handle can point at.
class Mortal {
public:
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;

    const LifeSign& life_sign() const { return sign_; }
    bool is_destroyed() const { return !sign_.is_alive(); }

protected:
    Mortal() { sign_.cell_ = new LifeSign::Cell; }
    ~Mortal() { mark_destroyed(); }
    void mark_destroyed() { sign_.cell_->alive = false; }

private:
    LifeSign sign_;
};

[[noreturn]] void fail_on_empty_handle(const char* where);

// Reads like a pointer. Following an empty one stops the program with a message; it never touches freed memory.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), sign_(target ? target->life_sign() : LifeSign{}) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return sign_.is_alive() ? target_ : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!sign_.is_alive()) fail_on_empty_handle(__PRETTY_FUNCTION__);
        return target_;
    }

private:
    T* target_ = nullptr;
    LifeSign sign_;
};

}  // namespace pier
