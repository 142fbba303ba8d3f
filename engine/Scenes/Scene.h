#pragma once
// A light handle to a loaded (or once loaded) scene. Copyable; two handles are equal when they
// name the same scene instance.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    Scene() = default;
    explicit Scene(std::int32_t handle) : _handle(handle) {}

    std::int32_t handle() const { return _handle; }
    /// Empty for an invalid scene.
    std::string name() const;
    /// The scene's asset path, e.g. "Assets/Scenes/Game.scene"; empty when it has none.
    std::string path() const;
    bool isLoaded() const;
    bool IsValid() const;
    /// The scene's root objects in hierarchy order.
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene& other) const { return _handle == other._handle; }
    bool operator!=(const Scene& other) const { return _handle != other._handle; }

private:
    std::int32_t _handle = 0;
};

} // namespace Engine
