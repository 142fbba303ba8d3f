#pragma once
#include <string>

namespace Engine {

template <typename T> class FieldList;

/// A moment of a clip that calls the receivers on the animator's object, with an optional
/// argument of each kind.
struct AnimationEvent {
    float time = 0.0f; ///< seconds from the clip's start
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.0f;

    static void Describe(FieldList<AnimationEvent>& fields);
};

} // namespace Engine
