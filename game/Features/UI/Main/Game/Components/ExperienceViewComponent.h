#pragma once
// The battle display's experience: a bar that eases (out-quartic) towards experience over
// experience-to-next-level, the two numbers as "14 / 15", and the player level. Each update
// stops the running bar tween where it stands and eases on from there.
#include "Core/Services/Text/TextMask.h"
#include "engine/Animation/Tweens/Tween.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

namespace Features::UI::Main::Game::Components {

class ExperienceViewComponent final : public Engine::Behaviour {
  public:
    /// Numbers are rounded half to even; the bar's target is 0 when experienceToNextLevel <= 0.
    void SetExperience(int level, float experience, float experienceToNextLevel);

    /// The fill the bar eases towards, in [0, 1].
    static float BarTarget(float experience, float experienceToNextLevel);
    /// "14 / 15": both rounded to whole numbers, halves to the even neighbour.
    static std::string ExperienceText(float experience, float experienceToNextLevel);

    void SetParts(Engine::Ref<Engine::Slider> experienceBar, Engine::Ref<Engine::Text> experienceText,
                  Engine::Ref<Core::Services::Text::TextMask> levelText);

    void OnDestroy() override;

    static void Describe(Engine::FieldList<ExperienceViewComponent>& fields) {
        fields.Field("_experienceBar", &ExperienceViewComponent::_experienceBar)
            .Field("_experienceText", &ExperienceViewComponent::_experienceText)
            .Field("_levelText", &ExperienceViewComponent::_levelText)
            .Field("_animationDuration", &ExperienceViewComponent::_animationDuration);
    }

  private:
    Engine::Ref<Engine::Slider> _experienceBar;
    Engine::Ref<Engine::Text> _experienceText;
    Engine::Ref<Core::Services::Text::TextMask> _levelText;
    float _animationDuration = 0.5f;
    Engine::Tween _experienceBarTween;
};

} // namespace Features::UI::Main::Game::Components
