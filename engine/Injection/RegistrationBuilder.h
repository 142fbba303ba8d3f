#pragma once
// Chooses the types a registration answers to. With no choice made, a registration answers
// to its own type.
#include <type_traits>

#include "engine/Injection/Registration.h"
#include "engine/Injection/TypeList.h"

namespace Engine {

template <typename T>
class RegistrationBuilder {
public:
    explicit RegistrationBuilder(Detail::Registration& registration) : _registration(&registration) {}

    /// Answers to each listed type (T's bases or T itself).
    template <typename... Is>
    RegistrationBuilder& As() {
        (Expose<Is>(), ...);
        return *this;
    }
    RegistrationBuilder& AsSelf() { return As<T>(); }
    /// Answers to every interface in T's declared Interfaces list; to T itself when the list
    /// is empty or missing.
    RegistrationBuilder& AsImplementedInterfaces() {
        ExposeList(InterfacesOf<T>{});
        return *this;
    }

private:
    template <typename I>
    void Expose() {
        static_assert(std::is_base_of_v<I, T> || std::is_same_v<I, T>, "As<I>: I must be T or a base of T");
        _registration->exposeSelfWhenUnexposed = false;
        for (const Detail::Exposure& exposure : _registration->exposures) {
            if (exposure.type == typeid(I)) {
                return;
            }
        }
        _registration->exposures.push_back(Detail::Exposure{typeid(I), &Detail::CastTo<T, I>});
    }
    template <typename... Is>
    void ExposeList(TypeList<Is...>) {
        if constexpr (sizeof...(Is) == 0) {
            Expose<T>();
        } else {
            (Expose<Is>(), ...);
        }
    }

    Detail::Registration* _registration;
};

} // namespace Engine
