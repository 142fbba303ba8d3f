#pragma once
// The clickable card of the level-up popup, at the root of every card view template. The
// battle flow needs only its type (the item settings name their card views by it), the record
// it shows and its click; the popup's dealing, flights and tutorial marks join with the popup.
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Event.h"

#include <memory>

namespace Features::GameLevel::Data::Cards {
class AInGameCardViewDto;
}

namespace Features::GameLevel::Components {

class AInGameCardViewComponent : public Engine::Behaviour {
  public:
    using CardViewDtoPtr = std::shared_ptr<Data::Cards::AInGameCardViewDto>;

    /// Raised by a click with the record shown and this view.
    Engine::Event<const CardViewDtoPtr&, AInGameCardViewComponent&> ButtonClicked;

    /// Shows the record; the view keeps it for the click.
    virtual void SetData(CardViewDtoPtr cardViewDto);
    /// Raises ButtonClicked with the record shown (none before SetData).
    virtual void OnButtonClick();

    const CardViewDtoPtr& CardViewDto() const { return _cardViewDto; }
    int CurrentCardLevel() const { return _currentCardLevel; }

    static void Describe(Engine::FieldList<AInGameCardViewComponent>&) {}

  protected:
    AInGameCardViewComponent() = default;

  private:
    CardViewDtoPtr _cardViewDto;
    int _currentCardLevel = 0;
};

} // namespace Features::GameLevel::Components
