#pragma once
// A handler with an identity. Two delegates are equal when they bind the same member function to
// the same receiver, or wrap the same free function; a delegate made from a lambda is unique and
// equals only its own copies. The callable is held by shared_ptr so that a handler removing
// itself while it runs does not destroy the closure under its own feet.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Engine {

struct HandlerIdentity {
    const void* receiver = nullptr;
    const std::type_info* kind = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> function{};
    std::uint64_t uniqueId = 0;

    bool operator==(const HandlerIdentity& other) const {
        const bool sameKind = kind == other.kind || (kind && other.kind && *kind == *other.kind);
        return receiver == other.receiver && sameKind && function == other.function && uniqueId == other.uniqueId;
    }

    template <typename F>
    static HandlerIdentity Of(const void* receiver, F function) {
        static_assert(sizeof(F) <= sizeof(HandlerIdentity::function), "function pointer too large");
        HandlerIdentity id;
        id.receiver = receiver;
        id.kind = &typeid(F);
        std::memcpy(id.function.data(), &function, sizeof(F));
        return id;
    }

    static HandlerIdentity Unique() {
        static std::atomic<std::uint64_t> next{1};
        HandlerIdentity id;
        id.uniqueId = next++;
        return id;
    }
};

template <typename... Args>
class Delegate {
public:
    using Function = std::function<void(Args...)>;

    Delegate() = default;

    /// Wraps a lambda or functor: a new identity every time.
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                                      !std::is_pointer_v<std::decay_t<F>>>>
    Delegate(F&& function) // NOLINT(google-explicit-constructor): handlers are passed as lambdas
        : _identity(HandlerIdentity::Unique()), _function(std::make_shared<Function>(std::forward<F>(function))) {}

    /// Wraps a free function: equal to any other delegate of the same function.
    Delegate(void (*function)(Args...)) // NOLINT(google-explicit-constructor)
        : _identity(HandlerIdentity::Of(nullptr, function)),
          _function(function ? std::make_shared<Function>(function) : nullptr) {}

    template <typename C>
    static Delegate Bind(C* receiver, void (C::*method)(Args...)) {
        Delegate d;
        d._identity = HandlerIdentity::Of(receiver, method);
        d._function = std::make_shared<Function>([receiver, method](Args... args) { (receiver->*method)(args...); });
        return d;
    }

    /// Calls the handler. An empty delegate throws std::bad_function_call, like any empty callable.
    void operator()(Args... args) const {
        if (!_function || !*_function) {
            throw std::bad_function_call();
        }
        (*_function)(args...);
    }

    bool IsEmpty() const { return !_function || !*_function; }
    const HandlerIdentity& Identity() const { return _identity; }
    bool operator==(const Delegate& other) const { return _identity == other._identity; }

private:
    HandlerIdentity _identity;
    std::shared_ptr<Function> _function;
};

/// A comparable handler for a member function: Bind(this, &Tower::OnClicked).
template <typename C, typename... Args>
Delegate<Args...> Bind(C* receiver, void (C::*method)(Args...)) {
    return Delegate<Args...>::Bind(receiver, method);
}

} // namespace Engine
