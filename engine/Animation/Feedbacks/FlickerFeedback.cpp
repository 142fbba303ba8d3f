/*
 * Records the target's own look when a cycle begins, then picks the flicker look or the own look
 * from the elapsed time alone, so skipped frames can't put the rhythm out of step.
 */
#include "engine/Animation/Feedbacks/FlickerFeedback.h"

#include "engine/Animation/Feedbacks/FeedbackColor.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"

#include <cmath>

namespace Engine {

Component* FlickerFeedback::Target() const {
    if (target.IsSet()) {
        return target.TryGet();
    }
    return OwnerObject() ? FeedbackColor::FindOn(*OwnerObject()) : nullptr;
}

void FlickerFeedback::OnBegin(const FeedbackContext& /*context*/) {
    Component* shown = Target();
    // Must be read before the first OnProgress, which can already show the flicker look; otherwise
    // that look would be restored as the component's own.
    _ownColor = FeedbackColor::Read(shown).value_or(Engine::Color::white());
    const auto* behaviour = dynamic_cast<const Behaviour*>(shown);
    _ownEnabled = behaviour ? behaviour->enabled() : true;
}

void FlickerFeedback::OnProgress(float t) {
    if (t >= 1.0f || period <= 0.0f) {
        Show(false);
        return;
    }
    const double elapsed = static_cast<double>(t) * Duration();
    // Even halves show the flicker look: with period 0.2, 0.25 seconds is 2.5 halves, rounded down
    // to 2, so it flickers; 0.35 seconds gives 3 and the own look.
    const auto half = static_cast<long long>(std::floor(elapsed / (period / 2.0)));
    Show(half % 2 == 0);
}

void FlickerFeedback::Show(bool flickering) {
    Component* shown = Target();
    if (!shown) {
        return;
    }
    if (mode == Mode::Color) {
        FeedbackColor::Write(shown, flickering ? flickerColor : _ownColor);
    } else if (auto* behaviour = dynamic_cast<Behaviour*>(shown)) {
        behaviour->SetEnabled(flickering ? false : _ownEnabled);
    }
}

} // namespace Engine
