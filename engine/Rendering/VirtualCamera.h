#pragma once
// VirtualCamera: a camera position the main camera takes on. Every frame after LateUpdate the
// render system picks the live virtual camera (the active, enabled one of highest priority; the
// most recently enabled wins a tie) and moves both it and the main camera:
//  - with a Follow target, to the target's position plus followOffset (world space), eased by
//    followDamping seconds (0 snaps); without one, the virtual camera stays where it is;
//  - with a LookAt target, turned to face it; without one, the virtual camera's own rotation;
//  - with overrideLens, the main camera takes the lens values as well.
#include "engine/Math/Vector3.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"

#include <cstdint>

namespace Engine {

template <typename T> class FieldList;

class VirtualCamera : public Behaviour {
  public:
    struct Lens {
        float fieldOfView = 60.0f;
        float orthographicSize = 5.0f;
        float nearClipPlane = 0.3f;
        float farClipPlane = 1000.0f;

        static void Describe(FieldList<Lens>& fields);
    };

    Ref<Transform> Follow() const { return _follow; }
    void SetFollow(Ref<Transform> target) { _follow = target; }
    Ref<Transform> LookAt() const { return _lookAt; }
    void SetLookAt(Ref<Transform> target) { _lookAt = target; }
    int priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    Vector3 followOffset() const { return _followOffset; }
    void SetFollowOffset(Vector3 offset) { _followOffset = offset; }
    float followDamping() const { return _followDamping; }
    void SetFollowDamping(float seconds) { _followDamping = seconds; }
    bool overrideLens() const { return _overrideLens; }
    void SetOverrideLens(bool enabled) { _overrideLens = enabled; }
    Lens& lens() { return _lens; }
    const Lens& lens() const { return _lens; }

    /// The virtual camera that drives the main camera now, or nullptr.
    static VirtualCamera* live();
    /// Moves the live virtual camera and the main camera (the render system's per-frame call).
    static void UpdateLive(float deltaSeconds);

    void Awake() override;
    void OnEnable() override;

    /// Authored: follow and lookAt (transforms of the same file), priority, followOffset,
    /// followDamping, overrideLens, lens.
    static void Describe(FieldList<VirtualCamera>& fields);

  private:
    void Drive(float deltaSeconds);

    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    int _priority = 10;
    Vector3 _followOffset = Vector3::zero();
    float _followDamping = 0.0f;
    bool _overrideLens = false;
    Lens _lens;
    std::int64_t _enableSequence = 0;
};

} // namespace Engine
