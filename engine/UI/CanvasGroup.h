#pragma once
// CanvasGroup: fades and locks a subtree of the UI. Alphas multiply down the tree; a group that
// is not interactable makes every control below it ignore the pointer, and one that does not
// block raycasts lets the pointer through to what lies beneath. ignoreParentGroups starts the
// chain afresh at this group. A disabled group has no effect.
#include "engine/Math/Mathf.h"
#include "engine/Objects/Behaviour.h"

#include <vector>

namespace Engine {

struct FieldInfo;
template <typename T> class PropertyList;
template <typename T> const std::vector<FieldInfo>& FieldsOf();

class CanvasGroup : public Behaviour {
  public:
    float alpha() const { return _alpha; }
    /// Clamped to [0, 1].
    void SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    /// Authored: alpha (clamped to [0, 1]), interactable, blocksRaycasts, ignoreParentGroups.
    static void Describe(PropertyList<CanvasGroup>& fields);

  private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

template <> const std::vector<FieldInfo>& FieldsOf<CanvasGroup>();

} // namespace Engine
