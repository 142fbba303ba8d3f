#pragma once
// Advances every playing feedback player once per frame in the Animate phase (after the
// tweens), in the order the players woke, by each play's clock; a play is first advanced in
// the frame after the one in which it started.
#include "engine/Objects/Ref.h"
#include "engine/Runtime/EngineSystem.h"

#include <vector>

namespace Engine {

class FeedbackPlayer;

class FeedbackSystem final : public IEngineSystem {
public:
    int Priority() const override { return -10; }
    void Step(FramePhase phase) override;
    void OnReset() override { _players.clear(); }

    void Register(FeedbackPlayer& player);

private:
    std::vector<Ref<FeedbackPlayer>> _players;
};

} // namespace Engine
