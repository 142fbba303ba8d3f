#pragma once
#include <string>
#include <vector>

#include "Features/Dialogue/Data/DialogueEntryData.h"
#include "engine/Assets/FieldList.h"

namespace Features::Dialogue::Data {

/// The authored dialogues, each bound to the progression step that starts it.
class DialogueSettings {
  public:
    DialogueSettings() = default;
    explicit DialogueSettings(std::vector<DialogueEntryData> entries) : _dialogus(std::move(entries)) {}

    const std::vector<DialogueEntryData>& DialogueEntries() const { return _dialogus; }

    /// The first entry for the step (compared exactly) that has phrases; logs a warning and
    /// gives false (entry null) when there is none or it has no phrases.
    bool TryGetDialog(const std::string& progressionIdToShowDialogue, const DialogueEntryData*& dialogueEntry) const;

    static void Describe(Engine::FieldList<DialogueSettings>& fields) {
        fields.Field("_dialogus", &DialogueSettings::_dialogus);
    }

  private:
    std::vector<DialogueEntryData> _dialogus;
};

} // namespace Features::Dialogue::Data
