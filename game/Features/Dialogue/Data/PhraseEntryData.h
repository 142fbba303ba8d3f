/*
 * Holds one phrase as plain data, filled by the constructor or through the field list, and read
 * through const accessors. The setterless accessors hand out references into the entry, so they
 * last no longer than the entry itself.
 */
#pragma once
#include <string>

#include "Features/Dialogue/Components/PhraseComponent.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/Sprite.h"

namespace Features::Dialogue::Data {

/// One phrase of a dialogue: who says it, what they say and the template that shows it.
class PhraseEntryData {
  public:
    PhraseEntryData() = default;
    // The strings and the prefab reference are taken by value and moved in, so a caller's own
    // variables stay untouched unless it moves them too.
    PhraseEntryData(Engine::Ref<Engine::Sprite> speakerSprite, std::string speakerName, std::string dialogueText,
                    Engine::PrefabRef<Components::PhraseComponent> dialogueUIPrefab)
        : _speakerSprite(speakerSprite), _speakerName(std::move(speakerName)), _dialogueText(std::move(dialogueText)),
          _dialogueUIPrefab(std::move(dialogueUIPrefab)) {}

    const Engine::Ref<Engine::Sprite>& SpeakerSprite() const { return _speakerSprite; }
    const std::string& SpeakerName() const { return _speakerName; }
    const std::string& DialogueText() const { return _dialogueText; }
    /// May be absent: a settings fault that the dialogue container skips.
    const Engine::PrefabRef<Components::PhraseComponent>& DialogueUIPrefab() const { return _dialogueUIPrefab; }

    // A new field has to be added here as well to be part of the field list.
    static void Describe(Engine::FieldList<PhraseEntryData>& fields) {
        fields.Field("_speakerSprite", &PhraseEntryData::_speakerSprite)
            .Field("_speakerName", &PhraseEntryData::_speakerName)
            .Field("_dialogueText", &PhraseEntryData::_dialogueText)
            .Field("_dialogueUIPrefab", &PhraseEntryData::_dialogueUIPrefab);
    }

  private:
    // Members are initialised in this order, which the constructor's initialiser list follows.
    Engine::Ref<Engine::Sprite> _speakerSprite;
    std::string _speakerName;
    std::string _dialogueText;
    Engine::PrefabRef<Components::PhraseComponent> _dialogueUIPrefab;
};

} // namespace Features::Dialogue::Data
