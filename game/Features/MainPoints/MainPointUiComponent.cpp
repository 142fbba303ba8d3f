/*
 * Passes one health reading to the bar and the text, looking each up separately so that a missing
 * one does not hold back the other.
 */
#include "Features/MainPoints/MainPointUiComponent.h"

#include "Core/Services/Text/NumberText.h"

namespace Features::MainPoints {

void MainPointUiComponent::UpdateHealth(float healthPercentage, float currentHealth, float maxHealth) {
    if (auto* bar = _healthBar.TryGet()) {
        bar->SetValue(healthPercentage);
    }
    if (auto* mask = _healthTextMask.TryGet()) {
        using Core::Services::Text::NumberText::Fixed;
        mask->SetTextValues({Fixed(currentHealth, 0), Fixed(maxHealth, 0)});
    }
}

} // namespace Features::MainPoints
