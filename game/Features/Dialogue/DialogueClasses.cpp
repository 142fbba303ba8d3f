/*
 * Binds the dialogue classes to their text names in the class registry; the container belongs to
 * the UI feature but is registered here, beside the service that hands dialogues to it.
 */
#include "Features/Dialogue/DialogueClasses.h"

#include "Features/Dialogue/Components/PhraseComponent.h"
#include "Features/Dialogue/Services/Impl/DialogueService.h"
#include "Features/UI/MainViews/Game/Components/DialogueContainerComponent.h"
#include "engine/Assets/ClassRegistry.h"

namespace Features::Dialogue {

void RegisterDialogueClasses() {
    Engine::ClassRegistry::Register<Services::Impl::DialogueService>("DialogueService");
    Engine::ClassRegistry::Register<Components::PhraseComponent>("PhraseComponent");
    Engine::ClassRegistry::Register<UI::MainViews::Game::Components::DialogueContainerComponent>(
        "DialogueContainerComponent");
}

} // namespace Features::Dialogue
