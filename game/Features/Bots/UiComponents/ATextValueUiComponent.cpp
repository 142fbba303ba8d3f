/*
 * Writes a floating number's label and runs its one-shot life as a tween sequence. A derived
 * ShowValue sets the text first and then calls PlayDamageAnimation, which ends in the object's
 * destruction on either path.
 */
#include "Features/Bots/UiComponents/ATextValueUiComponent.h"

#include <utility>

#include "engine/Animation/Tweens/Sequence.h"
#include "engine/Animation/Tweens/Tweens.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Log.h"

namespace Features::Bots::UiComponents {

void ATextValueUiComponent::SetText(std::string text) {
    if (auto* valueText = _valueText.TryGet()) {
        valueText->SetText(std::move(text));
    }
}

void ATextValueUiComponent::PlayDamageAnimation() {
    Engine::Text* text = _valueText.TryGet();
    Engine::Transform* rising = _damageValueTransform.TryGet();
    if (text == nullptr || rising == nullptr) {
        Engine::Log::Warning("ATextValueUiComponent on '" + gameObject().name() +
                             "' lacks its text or its rising part; the number is removed at once.");
        Engine::Object::Destroy(&gameObject());
        return;
    }
    // Only alpha is zeroed, so the text keeps its own tint while the fade-in starts from nothing.
    Engine::Color transparent = text->color();
    transparent.a = 0.0f;
    text->SetColor(transparent);

    const Engine::Ref<Engine::GameObject> self(&gameObject());
    // The steps run one after another, by default 0.3 + 0.45 + 0.1 = 0.85 seconds. The rise target
    // is computed once, here: a local y of 20 gives 320.
    Engine::Sequence::Create()
        .Append(Engine::Tweens::Fade(*text, 1.0f, _fadeInDuration))
        .Append(Engine::Tweens::LocalMoveY(*rising, rising->localPosition().y + _moveUpDistance, _displayTime))
        .Append(Engine::Tweens::Fade(*text, 0.0f, _fadeOutDuration))
        .SetLink(&gameObject())
        .OnComplete([self] {
            // The object is looked up through a Ref at the end, so one that is already gone is
            // left alone.
            if (Engine::GameObject* object = self.TryGet()) {
                Engine::Object::Destroy(object);
            }
        });
}

} // namespace Features::Bots::UiComponents
