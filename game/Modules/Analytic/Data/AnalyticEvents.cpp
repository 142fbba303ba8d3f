/*
 * Maps each event kind to its SDK name through a table indexed by the enum value.
 */
#include "Modules/Analytic/Data/AnalyticEvents.h"

#include <array>

namespace Modules::Analytic::Data::AnalyticEvents {

std::string GetEventName(AnalyticEvent eventType) {
    // The order must follow the enum values: LevelFail is 2 and so picks the third name.
    static const std::array<std::string_view, 3> names = {LevelStart, LevelComplete, LevelFail};
    const auto index = static_cast<std::size_t>(eventType);
    // A value outside the table gives an empty string; a negative one casts to a huge index and
    // fails the same test.
    return index < names.size() ? std::string(names[index]) : std::string();
}

} // namespace Modules::Analytic::Data::AnalyticEvents
