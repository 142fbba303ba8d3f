/*
 * Finds the dialogue for a progression step by a linear scan and logs a different warning for each
 * of the two ways the lookup can fail.
 */
#include "Features/Dialogue/Data/DialogueSettings.h"

#include "engine/Platform/Log.h"

namespace Features::Dialogue::Data {

bool DialogueSettings::TryGetDialog(const std::string& progressionIdToShowDialogue,
                                    const DialogueEntryData*& dialogueEntry) const {
    dialogueEntry = nullptr;
    for (const DialogueEntryData& entry : _dialogus) {
        if (entry.ProgressionIdToShowDialogue() == progressionIdToShowDialogue) {
            // Points into the settings' own list, so it is valid only while that list is
            // unchanged.
            dialogueEntry = &entry;
            break;
        }
    }
    if (!dialogueEntry) {
        Engine::Log::Warning("No dialogue entry found for progression ID: " + progressionIdToShowDialogue);
        return false;
    }
    // Checked after the scan, on the first match alone.
    if (dialogueEntry->Phrases().empty()) {
        Engine::Log::Warning("Dialogue entry with progression ID: " + progressionIdToShowDialogue + " has no phrases");
        return false;
    }
    return true;
}

} // namespace Features::Dialogue::Data
