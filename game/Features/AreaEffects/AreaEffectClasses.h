#pragma once

namespace Features::AreaEffects {

/// Makes the area effects' authored components known to the content reader. Calling it again
/// does nothing.
void RegisterAreaEffectClasses();

} // namespace Features::AreaEffects
