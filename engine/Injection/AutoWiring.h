#pragma once
// Constructor injection without reflection. A stand-in argument converts itself to whatever
// std::shared_ptr<T> or Engine::Ref<T> a constructor parameter asks for, by resolving T; the
// container tries 12, 11, ..., 0 such arguments and uses the greediest constructor that
// accepts them. Arguments resolve left to right (a braced list keeps that order).
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Injection/IObjectResolver.h"

namespace Engine::Detail {

struct AutoArgument {
    IObjectResolver* resolver;

    template <typename T>
    operator std::shared_ptr<T>() const { // NOLINT(google-explicit-constructor): the point of it
        return resolver->Resolve<T>();
    }
    template <typename T>
    operator Ref<T>() const { // NOLINT(google-explicit-constructor)
        return resolver->ResolveRef<T>();
    }
};

inline constexpr std::size_t kMaxConstructorArity = 12;
inline constexpr std::size_t kNoInjectableConstructor = static_cast<std::size_t>(-1);

template <typename T, std::size_t... I>
constexpr bool ConstructibleFrom(std::index_sequence<I...>) {
    return std::is_constructible_v<T, decltype((void)I, std::declval<AutoArgument>())...>;
}

/// The parameter count of T's greediest constructor that takes only dependencies.
template <typename T, std::size_t N = kMaxConstructorArity>
constexpr std::size_t InjectableConstructorArity() {
    if constexpr (ConstructibleFrom<T>(std::make_index_sequence<N>{})) {
        return N;
    } else if constexpr (N == 0) {
        return kNoInjectableConstructor;
    } else {
        return InjectableConstructorArity<T, N - 1>();
    }
}

template <typename T, std::size_t... I>
std::shared_ptr<T> ConstructWith(IObjectResolver& resolver, std::index_sequence<I...>) {
    return std::shared_ptr<T>(new T{((void)I, AutoArgument{&resolver})...});
}

template <typename T>
std::shared_ptr<T> AutoConstruct(IObjectResolver& resolver) {
    constexpr std::size_t arity = InjectableConstructorArity<T>();
    static_assert(arity != kNoInjectableConstructor,
                  "Register<T>: T has no constructor taking only std::shared_ptr<...> or Engine::Ref<...> "
                  "parameters (at most 12); pass a factory");
    return ConstructWith<T>(resolver, std::make_index_sequence<arity>{});
}

} // namespace Engine::Detail
