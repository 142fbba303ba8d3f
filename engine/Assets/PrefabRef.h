#pragma once
// A typed reference to a prefab whose root carries a T: the form of an authored template field
// ("the tower template", "the card view template"). Read from the prefab's path; the reader
// checks the root's components when the file is loaded. Instantiate(ref, ...) gives the copy's T.
#include "engine/Assets/Prefab.h"
#include "engine/Assets/TypeProbe.h"
#include "engine/Objects/Ref.h"

namespace Engine {

template <typename T> class PrefabRef {
  public:
    PrefabRef() = default;
    explicit PrefabRef(Prefab* prefab) : _prefab(prefab) {}

    bool IsSet() const { return _prefab.IsSet(); }
    /// Set and not destroyed.
    explicit operator bool() const { return static_cast<bool>(_prefab); }
    /// The prefab; throws MissingReferenceError when absent.
    Prefab& Get() const { return *_prefab.Get(); }
    Prefab* TryGet() const { return _prefab.TryGet(); }
    const Ref<Prefab>& prefab() const { return _prefab; }

    bool operator==(const PrefabRef& other) const { return _prefab == other._prefab; }
    bool operator!=(const PrefabRef& other) const { return !(*this == other); }

    static TypeProbe Probe() { return TypeProbe::For<T>(); }

  private:
    Ref<Prefab> _prefab;
};

} // namespace Engine
