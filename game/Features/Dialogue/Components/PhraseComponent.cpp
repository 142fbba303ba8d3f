/*
 * Drives one phrase view from button wiring to its own destruction. Awake connects the continue
 * button, Start plays the appear feedback, and HidePhrase ends in DestroySelf, either directly or
 * through the disappear feedback's completion event. Listeners added here are removed again before
 * the object goes.
 */
#include "Features/Dialogue/Components/PhraseComponent.h"

#include "engine/Objects/GameObject.h"
#include "engine/Platform/Log.h"

namespace Features::Dialogue::Components {

void PhraseComponent::Awake() {
    if (_continueButton) {
        _continueButton->onClick().AddListener(Engine::Bind(this, &PhraseComponent::OnContinueClicked));
    }
}

void PhraseComponent::Start() {
    Engine::Log::Info("DialogueComponent Start");
    if (_appearFeedback) {
        _appearFeedback->Play();
    }
}

void PhraseComponent::OnDestroy() {
    if (_disappearFeedback) {
        // Covers a phrase destroyed from outside while its disappear feedback is still playing.
        _disappearFeedback->Events.OnComplete -= Engine::Bind(this, &PhraseComponent::DestroySelf);
    }
    if (_continueButton) {
        _continueButton->onClick().RemoveListener(Engine::Bind(this, &PhraseComponent::OnContinueClicked));
    }
}

void PhraseComponent::SetDialogueData(Engine::Ref<Engine::Sprite> speakerSprite, const std::string& speakerName,
                                      const std::string& dialogueText) {
    if (_speakerImage) {
        _speakerImage->SetSprite(speakerSprite);
    }
    if (_speakerNameText) {
        _speakerNameText->SetText(speakerName);
    }
    if (_dialogueText) {
        _dialogueText->SetText(dialogueText);
    }
}

void PhraseComponent::HidePhrase() {
    // A disappear feedback that cannot play (inactive) would never complete and leave the
    // phrase on screen for good, so the phrase then goes at once.
    if (_disappearFeedback && _disappearFeedback->isActiveAndEnabled()) {
        // Subscribed before Play, so that a feedback completing within the call is still noticed.
        _disappearFeedback->Events.OnComplete += Engine::Bind(this, &PhraseComponent::DestroySelf);
        _disappearFeedback->Play();
        return;
    }
    DestroySelf();
}

void PhraseComponent::DestroySelf() {
    if (_disappearFeedback) {
        _disappearFeedback->Events.OnComplete -= Engine::Bind(this, &PhraseComponent::DestroySelf);
    }
    // Destroys the whole game object, not just this component.
    Engine::Object::Destroy(&gameObject());
}

// Only passes the click on; the phrase stays until something calls HidePhrase.
void PhraseComponent::OnContinueClicked() { OnContinueButtonClicked.Invoke(); }

} // namespace Features::Dialogue::Components
