#pragma once

namespace Features::GameLevel::Components {

/// Makes the card views and their level widgets known to the content reader, with the engine
/// and tutorial classes their templates carry. Calling it again does nothing.
void RegisterCardViewClasses();

} // namespace Features::GameLevel::Components
