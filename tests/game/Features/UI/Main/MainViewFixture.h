/*
 * Gives the UI tests a base fixture that opens a view from prefab text and lets them look into it.
 * Open parses the text through ReadPrefab, injects the shared bus, view manager and progression,
 * and hands over the data once the view has woken. Tests then act through Click or the bus and
 * observe through Part, the counters from Count and the recording services. MakeLocator is
 * separate, for tests whose parts need the scene's service locator.
 */
#pragma once
// Views and UI parts built from prefab text as the view factory builds them (injected before
// they wake, then SetData), with the real event bus and recording stand-ins for the other
// services.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Core/Services/Events/Impl/EventBus.h"
#include "Core/Services/TimeManagement/ITimeScaleManagementService.h"
#include "Core/Services/Touch/ITouchListenerService.h"
#include "Features/Progression/IProgressionService.h"
#include "Features/ServiceLocator/GameSceneServiceLocator.h"
#include "Features/UI/Main/MainViewClasses.h"
#include "Features/ViewManagement/IViewManagerService.h"
#include "Features/ViewManagement/ABaseViewComponent.h"
#include "Support/GameTest.h"
#include "engine/Assets/ContentReader.h"
#include "engine/Assets/EngineClasses.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Assets/Prefab.h"
#include "engine/Objects/GameObject.h"
#include "engine/Runtime/Runtime.h"
#include "engine/UI/Button.h"
#include "Support/ServiceDoubles.h"

namespace MainViewTests {



using RecordingProgression = GameTests::RecordingProgression;
using IdleTime = GameTests::TimeScaleDouble;
using RecordingViewManager = GameTests::RecordingViewManager;
using RecordingTime = GameTests::TimeScaleDouble;
using ScriptedTouch = GameTests::TouchDouble;

/// The game scene's locator over the given services.
inline Features::ServiceLocator::GameSceneServiceLocator* MakeLocator(
    std::shared_ptr<Features::Progression::IProgressionService> progression,
    std::shared_ptr<Core::Services::Events::IEventBus> bus, std::shared_ptr<ScriptedTouch> touch,
    std::shared_ptr<Core::Services::TimeManagement::ITimeScaleManagementService> time) {
    // The scope stays open until the function returns, so Construct has run before the locator
    // wakes.
    Engine::ConstructionScope scope;
    auto* locator = Engine::GameObject::Create("Locator")->AddComponent<Features::ServiceLocator::GameSceneServiceLocator>();
    locator->Construct(std::move(progression), std::move(bus), std::move(touch), std::move(time));
    return locator;
}

// Counts the events of one type; Count subscribes its On method to the bus.
template <typename T> struct EventCounter {
    int count = 0;
    void On(T&) { ++count; }
};

// Registers the classes on each call, so a test can read prefabs without setup of its own and in
// any number. The content comes from the text alone; the file name just labels it and names the
// prefab object.
inline Engine::Prefab* ReadPrefab(const std::string& text, const std::string& file) {
    Engine::RegisterEngineClasses();
    Features::UI::Main::RegisterMainViewClasses();
    auto tree = Engine::ContentReader::ReadPrefab(Engine::ContentReader::Parse(text, file), file);
    return Engine::CreateObject<Engine::Prefab>(file, tree);
}

class MainViewTest : public GameTests::GameTest {
  protected:
    /// A copy of the view template, given the base services before it wakes, then its data.
    template <typename View>
    View* Open(const std::string& prefabText, const Features::ViewManagement::ViewArguments& args = {},
               const std::function<void(View&)>& beforeAwake = nullptr) {
        Engine::Prefab* prefab = ReadPrefab(prefabText, "Tests/View.prefab.json");
        View* view = nullptr;
        {
            Engine::ConstructionScope scope;
            view = Engine::Instantiate<View>(*prefab);
            // Qualified because a view may declare its own Construct, as MenuView does, which
            // hides the base one.
            view->Features::ViewManagement::ABaseViewComponent::Construct(bus, viewManager, progression,
                                                                          std::make_shared<IdleTime>());
            if (beforeAwake) {
                beforeAwake(*view);
            }
        }
        view->SetData(args);
        return view;
    }

    // Subscribes before it returns, so call it ahead of the action to be counted. The binding
    // holds a raw pointer to the counter, which is why the fixture keeps a share of it even if the
    // test drops its own.
    template <typename T> std::shared_ptr<EventCounter<T>> Count() {
        auto counter = std::make_shared<EventCounter<T>>();
        subscriptions.push_back(bus->Subscribe<T>(Engine::Bind(counter.get(), &EventCounter<T>::On)));
        counters.push_back(counter);
        return counter;
    }

    // Gives null both when the path, relative to the view, finds no object and when that object
    // lacks the component.
    template <typename T> static T* Part(const Engine::Component& view, const std::string& path) {
        Engine::Transform* found = view.transform().Find(path);
        return found ? found->gameObject().GetComponent<T>() : nullptr;
    }

    // Raises the button's click event directly, without a touch. The path must lead to an object
    // with a Button, since the result of Part is used unchecked.
    static void Click(const Engine::Component& view, const std::string& path) {
        Part<Engine::Button>(view, path)->onClick().Invoke();
    }

    std::shared_ptr<Core::Services::Events::Impl::EventBus> bus =
        std::make_shared<Core::Services::Events::Impl::EventBus>();
    std::shared_ptr<RecordingViewManager> viewManager = std::make_shared<RecordingViewManager>();
    std::shared_ptr<RecordingProgression> progression = std::make_shared<RecordingProgression>();
    // Must stay declared before subscriptions: members are destroyed in reverse order, so the
    // subscriptions go while the counters they point to still exist.
    std::vector<std::shared_ptr<void>> counters;
    std::vector<Core::Services::Events::Subscription> subscriptions;
};

} // namespace MainViewTests
