#pragma once
// The interface list a class declares for "exposed as all its interfaces". C++ has no
// reflection, so a class names its interfaces once:
//     class SaveLoadService : public ISaveLoadService {
//     public:
//         using Interfaces = Engine::TypeList<ISaveLoadService>;
//     };
// or derives from Engine::Implements<ISaveLoadService>, which does both in one go.
#include <type_traits>

namespace Engine {

template <typename... Ts>
struct TypeList {};

namespace Detail {

template <typename T, typename = void>
struct DeclaredInterfaces {
    using type = TypeList<>;
};
template <typename T>
struct DeclaredInterfaces<T, std::void_t<typename T::Interfaces>> {
    using type = typename T::Interfaces;
};

} // namespace Detail

/// The interfaces T declares (an empty list when it declares none).
template <typename T>
using InterfacesOf = typename Detail::DeclaredInterfaces<T>::type;

} // namespace Engine
