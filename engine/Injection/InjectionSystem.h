#pragma once
// The frame side of the containers: entry points' Start and PostStart, and disposal of a
// scope's container when the scope is released.
//
// Timing, for a container built during frame N (or between frames N and N+1):
//  - Start: frame N+1, in the input phase (after input is sampled, before any Behaviour Start);
//  - PostStart: frame N+1, in the after-start phase: after every Behaviour Start of that
//    frame and before its Updates.
// Containers run their steps in the order they were built (parents before children).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Runtime/EngineSystem.h"

namespace Engine {

class Container;
class LifetimeScope;

class InjectionSystem final : public IEngineSystem {
public:
    /// Late in each phase: input is sampled before Start steps run.
    int Priority() const override { return 1000; }
    void Step(FramePhase phase) override;
    void OnObjectReleased(Object& object) override;
    void OnReset() override;

    /// Start and PostStart of the container's entry points in the next frame.
    void ScheduleEntryPoints(const std::shared_ptr<Container>& container);
    /// The scope's container is disposed when the scope is released.
    void TrackScope(LifetimeScope& scope);

private:
    struct Scheduled {
        std::weak_ptr<Container> container;
        std::int64_t builtInFrame = 0;
        std::int64_t startedInFrame = -1;
    };

    void RunStarts();
    void RunPostStarts();

    std::vector<Scheduled> _scheduled;
    std::vector<Ref<LifetimeScope>> _scopes;
};

} // namespace Engine
