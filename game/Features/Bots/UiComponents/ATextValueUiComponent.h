#pragma once
// The root of a floating number: it fades in, rises along its local Y, fades out and then
// destroys its own object, independently of the bot that made it. A template without its text
// or its rising part cannot animate and is removed at once, so no number is left standing.
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"
#include "engine/UI/Text.h"

namespace Features::Bots::UiComponents {

class ATextValueUiComponent : public Engine::Behaviour {
public:
    virtual void ShowValue(float value) = 0;
    /// Alpha 0, then fade in, rise by `_moveUpDistance`, fade out; destroys the object at the end.
    virtual void PlayDamageAnimation();

    const Engine::Ref<Engine::Text>& ValueText() const { return _valueText; }
    /// Seconds from the start of the animation to the object's removal.
    float TotalDuration() const { return _fadeInDuration + _displayTime + _fadeOutDuration; }

    /// For numbers built in code; content sets these through the template.
    void SetParts(Engine::Ref<Engine::Transform> damageValueTransform, Engine::Ref<Engine::Text> valueText) {
        _damageValueTransform = damageValueTransform;
        _valueText = valueText;
    }
    void SetTimings(float fadeInDuration, float displayTime, float fadeOutDuration, float moveUpDistance) {
        _fadeInDuration = fadeInDuration;
        _displayTime = displayTime;
        _fadeOutDuration = fadeOutDuration;
        _moveUpDistance = moveUpDistance;
    }

    static void Describe(Engine::FieldList<ATextValueUiComponent>& fields) {
        fields.Field("_damageValueTransform", &ATextValueUiComponent::_damageValueTransform)
            .Field("_fadeInDuration", &ATextValueUiComponent::_fadeInDuration)
            .Field("_fadeOutDuration", &ATextValueUiComponent::_fadeOutDuration)
            .Field("_moveUpDistance", &ATextValueUiComponent::_moveUpDistance)
            .Field("_displayTime", &ATextValueUiComponent::_displayTime)
            .Field("_valueText", &ATextValueUiComponent::_valueText);
    }

protected:
    ATextValueUiComponent() = default;
    /// Sets the text when there is one.
    void SetText(std::string text);

private:
    Engine::Ref<Engine::Transform> _damageValueTransform;
    float _fadeInDuration = 0.3f;
    float _fadeOutDuration = 0.1f;
    float _moveUpDistance = 300.0f;
    float _displayTime = 0.45f;
    Engine::Ref<Engine::Text> _valueText;
};

} // namespace Features::Bots::UiComponents
