/*
 * Drives container entry points by frame phase and disposes a scope's container when the scope is
 * released. A container is queued as a weak pointer, gets its Start in a later frame's input phase
 * and its PostStart in the after-start phase, then leaves the queue. Tracked scopes are a separate
 * list, searched on each object release.
 */
#include "engine/Injection/InjectionSystem.h"

#include <algorithm>

#include "engine/Injection/Container.h"
#include "engine/Injection/LifetimeScope.h"
#include "engine/Time/Time.h"

namespace Engine {

void InjectionSystem::Step(FramePhase phase) {
    if (phase == FramePhase::Input) {
        RunStarts();
    } else if (phase == FramePhase::AfterStart) {
        RunPostStarts();
    }
}

void InjectionSystem::RunStarts() {
    const std::int64_t frame = Time::frameCount();
    // By index: a Start may build another scope, which schedules itself for the next frame.
    for (std::size_t i = 0; i < _scheduled.size(); ++i) {
        // A container built in frame 7 is skipped while 7 >= 7 and started in frame 8; the first
        // test keeps it from starting twice.
        if (_scheduled[i].startedInFrame >= 0 || _scheduled[i].builtInFrame >= frame) {
            continue;
        }
        _scheduled[i].startedInFrame = frame;
        if (const auto container = _scheduled[i].container.lock()) {
            container->StartEntryPoints();
        }
    }
}

void InjectionSystem::RunPostStarts() {
    const std::int64_t frame = Time::frameCount();
    for (std::size_t i = 0; i < _scheduled.size(); ++i) {
        if (_scheduled[i].startedInFrame < 0 || _scheduled[i].startedInFrame > frame) {
            continue;
        }
        // The local shared_ptr keeps the container alive through PostStart, while the emptied weak
        // pointer marks the entry for removal.
        const auto container = _scheduled[i].container.lock();
        _scheduled[i].container.reset(); // done: dropped below
        if (container) {
            container->PostStartEntryPoints();
        }
    }
    _scheduled.erase(
        std::remove_if(_scheduled.begin(), _scheduled.end(), [](const Scheduled& s) { return s.container.expired(); }),
        _scheduled.end());
}

void InjectionSystem::ScheduleEntryPoints(const std::shared_ptr<Container>& container) {
    _scheduled.push_back({container, Time::frameCount(), -1});
}

void InjectionSystem::TrackScope(LifetimeScope& scope) {
    _scopes.emplace_back(&scope);
}

void InjectionSystem::OnObjectReleased(Object& object) {
    for (std::size_t i = 0; i < _scopes.size(); ++i) {
        LifetimeScope* scope = _scopes[i].TryGet();
        if (scope && static_cast<Object*>(scope) == &object) {
            // Removed before disposal, so a change to the list made during it cannot disturb this
            // loop.
            _scopes.erase(_scopes.begin() + static_cast<std::ptrdiff_t>(i));
            scope->DisposeContainer();
            return;
        }
    }
}

void InjectionSystem::OnReset() {
    _scheduled.clear();
    _scopes.clear();
}

} // namespace Engine
