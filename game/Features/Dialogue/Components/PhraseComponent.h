#pragma once
// One phrase of a dialogue on screen: the speaker's picture and name and the text. It plays its
// appear feedback on its first frame; HidePhrase plays the disappear feedback and destroys the
// phrase when that has finished (at once without one). Every reference is optional.
#include <string>

#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Event.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Features::Dialogue::Components {

class PhraseComponent final : public Engine::Behaviour {
  public:
    /// Raised when the phrase's continue button is clicked.
    Engine::Event<> OnContinueButtonClicked;

    void SetDialogueData(Engine::Ref<Engine::Sprite> speakerSprite, const std::string& speakerName,
                         const std::string& dialogueText);
    /// Takes the phrase away: after the disappear feedback has completed, or at once.
    void HidePhrase();


    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(Engine::FieldList<PhraseComponent>& fields) {
        fields.Field("_speakerImage", &PhraseComponent::_speakerImage)
            .Field("_speakerNameText", &PhraseComponent::_speakerNameText)
            .Field("_dialogueText", &PhraseComponent::_dialogueText)
            .Field("_continueButton", &PhraseComponent::_continueButton)
            .Field("_appearFeedback", &PhraseComponent::_appearFeedback)
            .Field("_disappearFeedback", &PhraseComponent::_disappearFeedback);
    }

  private:
    void OnContinueClicked();
    void DestroySelf();

    Engine::Ref<Engine::Image> _speakerImage;
    Engine::Ref<Engine::Text> _speakerNameText;
    Engine::Ref<Engine::Text> _dialogueText;
    Engine::Ref<Engine::Button> _continueButton;
    Engine::Ref<Engine::FeedbackPlayer> _appearFeedback;
    Engine::Ref<Engine::FeedbackPlayer> _disappearFeedback;
};

} // namespace Features::Dialogue::Components
