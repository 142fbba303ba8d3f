#pragma once

namespace Features::UI::Main {

/// Makes the menu, the battle display and their parts known to the content reader (with the
/// text mask their labels use). Calling it again does nothing.
void RegisterMainViewClasses();

} // namespace Features::UI::Main
