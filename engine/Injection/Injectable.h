#pragma once
// Injection methods for components. Each class of a component's chain may declare its own
// public `Construct(...)`, taking std::shared_ptr<T> or Engine::Ref<T> parameters; to take
// part, the class derives from Injectable<Self, Base> instead of Base:
//
//     class ABaseView : public Engine::Injectable<ABaseView, Engine::Behaviour> {
//     public:
//         void Construct(std::shared_ptr<IEventBus> eventBus);
//     };
//     class MenuView : public Engine::Injectable<MenuView, ABaseView> {
//     public:
//         void Construct(std::shared_ptr<ILocationManagementService> locations);
//     };
//
// Injecting a MenuView calls ABaseView::Construct, then MenuView::Construct, each with its own
// arguments resolved left to right. A class that declares no Construct (or that derives from
// its base directly) adds nothing to the chain and inherits its base's. A class with its own
// Construct that does not derive through Injectable is not called: the chain cannot see it.
// Construct must not be overloaded.
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/Injection/IInjectable.h"
#include "engine/Injection/IObjectResolver.h"
#include "engine/Objects/Behaviour.h"

namespace Engine {

namespace Detail {

template <typename M>
struct MethodTraits {
    using Owner = void; // not a member function: not an injection method
};
template <typename C, typename R, typename... P>
struct MethodTraits<R (C::*)(P...)> {
    using Owner = C;
    using Arguments = std::tuple<std::decay_t<P>...>;
};
template <typename C, typename R, typename... P>
struct MethodTraits<R (C::*)(P...) noexcept> : MethodTraits<R (C::*)(P...)> {};

/// True when Self itself declares Construct (an inherited one belongs to its base's step).
template <typename Self>
constexpr bool DeclaresConstruct() {
    if constexpr (requires { &Self::Construct; }) {
        return std::is_same_v<typename MethodTraits<decltype(&Self::Construct)>::Owner, Self>;
    } else {
        return false;
    }
}

template <typename Arguments>
struct ResolveArguments;
template <typename... A>
struct ResolveArguments<std::tuple<A...>> {
    static std::tuple<A...> From(IObjectResolver& resolver) {
        // A braced list is evaluated left to right: dependencies resolve in parameter order.
        return std::tuple<A...>{InjectedArgument<A>::From(resolver)...};
    }
};

template <typename Self, typename Method>
void CallInjectionMethod(Self& self, Method method, IObjectResolver& resolver) {
    auto arguments = ResolveArguments<typename MethodTraits<Method>::Arguments>::From(resolver);
    std::apply([&](auto&... values) { (self.*method)(std::move(values)...); }, arguments);
}

template <typename Base, bool BaseInjectable = std::is_base_of_v<IInjectable, Base>>
class InjectableRoot : public Base {
protected:
    using Base::Base;
};
template <typename Base>
class InjectableRoot<Base, false> : public Base, public IInjectable {
protected:
    using Base::Base;
};

} // namespace Detail

template <typename Self, typename Base = Behaviour>
class Injectable : public Detail::InjectableRoot<Base> {
public:
    void InjectDependencies(IObjectResolver& resolver) override {
        if constexpr (std::is_base_of_v<IInjectable, Base>) {
            Base::InjectDependencies(resolver);
        }
        if constexpr (Detail::DeclaresConstruct<Self>()) {
            Detail::CallInjectionMethod(static_cast<Self&>(*this), &Self::Construct, resolver);
        }
    }

protected:
    using Detail::InjectableRoot<Base>::InjectableRoot;
};

} // namespace Engine
