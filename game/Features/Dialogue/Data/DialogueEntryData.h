#pragma once
#include <string>
#include <vector>

#include "Features/Dialogue/Data/PhraseEntryData.h"
#include "engine/Assets/FieldList.h"

namespace Features::Dialogue::Data {

/// A dialogue and the progression step that starts it.
class DialogueEntryData {
  public:
    DialogueEntryData() = default;
    DialogueEntryData(std::string progressionIdToShowDialogue, std::string dialogueShownSingleProgressionId,
                      std::vector<PhraseEntryData> phrases)
        : _progressionIdToShowDialogue(std::move(progressionIdToShowDialogue)),
          _dialogueShownSingleProgressionId(std::move(dialogueShownSingleProgressionId)),
          _phrases(std::move(phrases)) {}

    const std::string& ProgressionIdToShowDialogue() const { return _progressionIdToShowDialogue; }
    /// Reported when the dialogue starts; once executed the dialogue never shows again. May be empty.
    const std::string& DialogueShownSingleProgressionId() const { return _dialogueShownSingleProgressionId; }
    const std::vector<PhraseEntryData>& Phrases() const { return _phrases; }
    bool PauseGame() const { return _pauseGame; }
    /// Seconds of real time before the first phrase.
    float DelayBeforeStart() const { return _delayBeforeStart; }
    /// Seconds of real time without any continue after which the dialogue ends; 0 or less: no limit.
    float CloseOnInactivityDelay() const { return _closeOnInactivityDelay; }

    void SetTiming(bool pauseGame, float delayBeforeStart, float closeOnInactivityDelay) {
        _pauseGame = pauseGame;
        _delayBeforeStart = delayBeforeStart;
        _closeOnInactivityDelay = closeOnInactivityDelay;
    }

    static void Describe(Engine::FieldList<DialogueEntryData>& fields) {
        fields.Field("_progressionIdToShowDialogue", &DialogueEntryData::_progressionIdToShowDialogue)
            .Field("_dialogueShownSingleProgressionId", &DialogueEntryData::_dialogueShownSingleProgressionId)
            .Field("_phrases", &DialogueEntryData::_phrases)
            .Field("_pauseGame", &DialogueEntryData::_pauseGame)
            .Field("_delayBeforeStart", &DialogueEntryData::_delayBeforeStart)
            .Field("_closeOnInactivityDelay", &DialogueEntryData::_closeOnInactivityDelay);
    }

  private:
    std::string _progressionIdToShowDialogue;
    std::string _dialogueShownSingleProgressionId;
    std::vector<PhraseEntryData> _phrases;
    bool _pauseGame = true;
    float _delayBeforeStart = 0.0f;
    float _closeOnInactivityDelay = 0.0f;
};

} // namespace Features::Dialogue::Data
