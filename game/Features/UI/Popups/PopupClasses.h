#pragma once

namespace Features::UI::Popups {

/// Makes the popups, the unlocked-item view and the card views known to the content reader.
/// Calling it again does nothing.
void RegisterPopupClasses();

} // namespace Features::UI::Popups
