/*
 * Shows experience as a text, an eased bar and a level number. SetExperience updates each part
 * that is assigned, using BarTarget for the bar and ExperienceText for the numbers. The view keeps
 * the bar's tween so that a later update or OnDestroy can stop it.
 */
#include "Features/UI/Main/Game/Components/ExperienceViewComponent.h"

#include <cmath>
#include <cstdint>

#include "Core/Services/Text/NumberText.h"
#include "engine/Animation/Tweens/Tweens.h"
#include "engine/Math/Mathf.h"

namespace Features::UI::Main::Game::Components {

namespace {

/// Half to even; a value that is not finite (or beyond 64 bits) shows as 0 rather than
/// reaching an undefined conversion.
std::string RoundedText(float value) {
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const float rounded = std::nearbyint(value);
    // The limit lies just under 2^63 (about 9.223e18), so what passes fits the 64-bit cast below.
    if (!std::isfinite(rounded) || std::fabs(rounded) >= 9.2e18f) {
        return Core::Services::Text::NumberText::Integer(0);
    }
    return Core::Services::Text::NumberText::Integer(static_cast<std::int64_t>(rounded));
}

} // namespace

float ExperienceViewComponent::BarTarget(float experience, float experienceToNextLevel) {
    // Written as a negation so that NaN is caught along with 0 and negative values.
    if (!(experienceToNextLevel > 0.0f)) {
        return 0.0f;
    }
    const float fraction = experience / experienceToNextLevel;
    // 14 of 15 gives about 0.93 and 20 of 15 is held at 1. Infinity over infinity is NaN and gives
    // 0.
    return std::isnan(fraction) ? 0.0f : Engine::Mathf::Clamp01(fraction);
}

std::string ExperienceViewComponent::ExperienceText(float experience, float experienceToNextLevel) {
    return RoundedText(experience) + " / " + RoundedText(experienceToNextLevel);
}

void ExperienceViewComponent::SetExperience(int level, float experience, float experienceToNextLevel) {
    if (_experienceText) {
        _experienceText->SetText(ExperienceText(experience, experienceToNextLevel));
    }
    if (_experienceBar) {
        if (_experienceBarTween.IsActive()) {
            // Otherwise the old tween and the new one would both drive the same slider towards
            // different targets.
            _experienceBarTween.Kill();
        }
        _experienceBarTween = Engine::Tweens::Value(*_experienceBar.Get(), BarTarget(experience, experienceToNextLevel),
                                                    _animationDuration)
                                  .SetEase(Engine::Ease::OutQuart);
    }
    if (_levelText) {
        _levelText->SetTextValue(Core::Services::Text::NumberText::Integer(level));
    }
}

void ExperienceViewComponent::OnDestroy() {
    if (_experienceBarTween.IsActive()) {
        // The tween drives the slider, not this view, so it is stopped explicitly here.
        _experienceBarTween.Kill();
    }
}

void ExperienceViewComponent::SetParts(Engine::Ref<Engine::Slider> experienceBar,
                                       Engine::Ref<Engine::Text> experienceText,
                                       Engine::Ref<Core::Services::Text::TextMask> levelText) {
    _experienceBar = experienceBar;
    _experienceText = experienceText;
    _levelText = levelText;
}

} // namespace Features::UI::Main::Game::Components
