#pragma once
#include "engine/Injection/TypeList.h"

namespace Engine {

/// Derive from Implements<IA, IB> to implement IA and IB and declare them as the class's
/// interfaces in one place. A class that gets another Interfaces list from a base class as
/// well must declare its own `using Interfaces = TypeList<...>` to settle which one counts.
template <typename... Is>
class Implements : public Is... {
public:
    using Interfaces = TypeList<Is...>;
};

} // namespace Engine
