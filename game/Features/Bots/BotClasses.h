#pragma once

namespace Features::Bots {

/// Makes the bots' authored components known to the content reader. Calling it again does nothing.
void RegisterBotClasses();

} // namespace Features::Bots
