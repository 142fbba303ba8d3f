#pragma once

namespace Features::Dialogue {

/// Makes the dialogue service, the dialogue container and the phrase view known to the content
/// reader. Calling it again does nothing.
void RegisterDialogueClasses();

} // namespace Features::Dialogue
