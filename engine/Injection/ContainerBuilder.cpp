/*
 * Turns the collected registrations into a running container, in a fixed sequence. The
 * registrations move into the container first, so scene injection and the callbacks can already
 * resolve from it. Entry points come last and therefore see injected components and whatever the
 * callbacks did.
 */
#include "engine/Injection/ContainerBuilder.h"

#include "engine/Injection/Container.h"
#include "engine/Injection/InjectionSystem.h"
#include "engine/Platform/Errors.h"
#include "engine/Runtime/Runtime.h"

namespace Engine {

ContainerBuilder::ContainerBuilder(Scene scene) : _scene(scene) {}

void ContainerBuilder::RegisterBuildCallback(std::function<void(IObjectResolver&)> callback) {
    if (callback) {
        _buildCallbacks.push_back(std::move(callback));
    }
}

std::shared_ptr<Container> ContainerBuilder::Build(std::shared_ptr<Container> parent) {
    if (_built) {
        throw InvalidOperationError("This ContainerBuilder has already built its container");
    }
    // Set before any work, so a build that throws midway still uses up the builder; its
    // registrations may already be moved out.
    _built = true;
    std::vector<Detail::Registration> registrations;
    registrations.reserve(_registrations.size());
    for (auto& registration : _registrations) {
        if (registration->exposures.empty() && registration->exposeSelfWhenUnexposed) {
            registration->exposures.push_back(registration->self);
        }
        registrations.push_back(std::move(*registration));
    }
    _registrations.clear();

    std::shared_ptr<Container> container = Container::Make(std::move(registrations), std::move(parent));
    // The fallback scene is read here, not in the constructor: whichever scene is active when
    // Build runs gets searched.
    const Scene scene = _scene.IsValid() ? _scene : Runtime::Instance().Scenes().ActiveScene();
    container->FindComponents(scene);
    container->InjectFoundComponents();
    for (const auto& callback : _buildCallbacks) {
        callback(*container);
    }
    container->CreateEntryPoints();
    container->InitializeEntryPoints();
    // Without start steps nothing is scheduled for the next frame.
    if (container->HasStartSteps()) {
        Runtime::Instance().System<InjectionSystem>().ScheduleEntryPoints(container);
    }
    return container;
}

} // namespace Engine
