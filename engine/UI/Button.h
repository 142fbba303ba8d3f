#pragma once
// Button: raises onClick for a press and a release over it by the same pointer, when it was
// usable (active, enabled, interactable, no canvas group forbidding it) both at the press and
// at the release.
#include "engine/UI/Selectable.h"
#include "engine/UI/UIEvent.h"

namespace Engine {

using ButtonClickedEvent = UIEvent<>;
template <typename T> class FieldList;

class Button : public Selectable, public IPointerClickHandler {
  public:
    ButtonClickedEvent& onClick() { return _onClick; }
    const ButtonClickedEvent& onClick() const { return _onClick; }

    void OnPointerClick(const PointerEventData& data) override;

    /// Authored: the selectable's fields (listeners are added by code).
    static void Describe(FieldList<Button>& fields);

  private:
    ButtonClickedEvent _onClick;
};

} // namespace Engine
