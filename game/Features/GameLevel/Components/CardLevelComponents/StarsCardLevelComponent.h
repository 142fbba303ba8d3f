#pragma once
#include "Features/GameLevel/Components/CardLevelComponents/ACardLevelComponent.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Ref.h"

#include <vector>

namespace Features::GameLevel::Components::CardLevelComponents {

/// One star per reached level and one marker per level, the marker of the level the card leads
/// to shown. A widget without stars is left as authored, markers included.
class StarsCardLevelComponent final : public ACardLevelComponent {
  public:
    void SetLevel(int level) override;

    void SetStars(std::vector<Engine::Ref<Engine::GameObject>> stars) { _stars = std::move(stars); }
    void SetTargetLevelStars(std::vector<Engine::Ref<Engine::GameObject>> markers) {
        _targetLevelStars = std::move(markers);
    }

    static void Describe(Engine::FieldList<StarsCardLevelComponent>& fields) {
        fields.Inherit<ACardLevelComponent>()
            .Field("_stars", &StarsCardLevelComponent::_stars)
            .Field("_targetLevelStars", &StarsCardLevelComponent::_targetLevelStars);
    }

  private:
    static void ShowWhere(const std::vector<Engine::Ref<Engine::GameObject>>& objects, int level, bool markers);

    std::vector<Engine::Ref<Engine::GameObject>> _stars;
    std::vector<Engine::Ref<Engine::GameObject>> _targetLevelStars;
};

} // namespace Features::GameLevel::Components::CardLevelComponents
