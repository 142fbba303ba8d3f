#pragma once
// Singleton<T>: one shared, lazily found instance of a scene component class T (T derives from
// Singleton<T>). The instance is not recorded at creation; the first access of Instance() looks
// for the first active T in the loaded scenes and keeps a weak handle to it, so a destroyed
// instance is never handed out and the next access searches again.
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Ref.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Scenes/SceneManager.h"

namespace Core::Components::LifeTime {

template <typename T>
class Singleton : public Engine::Behaviour {
  public:
    /// The shared instance, searched for when none is recorded; nullptr when no T is loaded.
    static T* Instance() {
        if (!_instance) {
            _instance = Engine::FindObjectOfType<T>();
        }
        return _instance.TryGet();
    }
    /// Whether a live instance is recorded, without searching.
    static bool HasInstance() { return static_cast<bool>(_instance); }

    /// Keeps the object across scene loads. Overrides call this first.
    void Awake() override { Engine::SceneManager::DontDestroyOnLoad(gameObject()); }
    /// Forgets the recorded instance when it is this object. Overrides call this.
    void OnDestroy() override {
        if (_instance.IsSet() && static_cast<const Engine::Object*>(_instance.Unchecked()) == this) {
            _instance.Reset();
        }
    }

  protected:
    Singleton() = default;

  private:
    static inline Engine::Ref<T> _instance;
};

} // namespace Core::Components::LifeTime
