#pragma once
namespace Engine {

enum class LoadSceneMode {
    Single = 0,   ///< the new scene replaces every loaded scene (the persistent one stays)
    Additive = 1, ///< the new scene joins the loaded ones; the active scene does not change
};

} // namespace Engine
