#pragma once
#include "engine/Objects/Event.h"

namespace Engine {

struct FeedbackPlayerEvents {
    Event<> OnPlay;     ///< a play began (inside Play)
    Event<> OnComplete; ///< a play ran to its end: once, in a later update, never inside Play
    Event<> OnStop;     ///< a play was stopped before its end
};

} // namespace Engine
