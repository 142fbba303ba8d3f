#pragma once
// Popups opened as the view factory opens them (injected before they wake, then SetData), with
// recording stand-ins for the progression and time services and the real event bus.
#include "Features/GameClasses.h"
#include "Core/Services/Events/Impl/EventBus.h"
#include "Core/Services/TimeManagement/ITimeScaleManagementService.h"
#include "Features/GameLevel/Components/CardViewFixture.h"
#include "Features/Progression/IProgressionService.h"
#include "Features/UI/Popups/PopupClasses.h"
#include "Features/ViewManagement/IViewManagerService.h"
#include "Features/ViewManagement/ViewArguments.h"
#include "Support/GameTest.h"
#include "Support/ServiceDoubles.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Runtime/Runtime.h"
#include "engine/UI/Button.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace PopupTests {

using RecordingProgression = GameTests::RecordingProgression;
using RecordingTime = GameTests::TimeScaleDouble;

struct IdleViewManager final : Features::ViewManagement::IViewManagerService {
    void OpenViewOfType(std::type_index, Features::ViewManagement::ViewArguments) override {}
    void CloseMainViews() override {}
    void WithdrawViewOfType(std::type_index) override {}
    void DropQueuedViews(Features::ViewManagement::Data::ViewLayer) override {}
};

/// Counts the bus events of type T.
template <typename T> struct EventCounter {
    int count = 0;
    void On(T&) { ++count; }
};

class PopupTest : public GameTests::GameTest {
  protected:
    PopupTest() {
        Engine::AssetDatabase::SetRoot(std::string(VELMORINE_SOURCE_DIR) + "/assets");
        Features::RegisterGameClasses(); // the shipped popups name the shipped settings
    }
    ~PopupTest() override { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }

    /// Opens the shipped popup "Prefabs/Views/Popups/<name>.prefab.json".
    template <typename View>
    View* OpenShipped(const std::string& name, const Features::ViewManagement::ViewArguments& args = {}) {
        return Open<View>(*Engine::AssetDatabase::Load<Engine::Prefab>("Prefabs/Views/Popups/" + name + ".prefab.json"),
                          args);
    }
    template <typename View>
    View* Open(const std::string& prefabText, const Features::ViewManagement::ViewArguments& args = {}) {
        return Open<View>(*CardViewTests::ReadPrefab(prefabText, "Tests/Popup.prefab.json"), args);
    }
    template <typename View>
    View* Open(const Engine::Prefab& prefab, const Features::ViewManagement::ViewArguments& args) {
        View* view = nullptr;
        {
            Engine::ConstructionScope scope;
            view = Engine::Instantiate<View>(prefab);
            view->Construct(bus, std::make_shared<IdleViewManager>(), progression, time);
        }
        view->SetData(args);
        return view;
    }

    template <typename T> std::shared_ptr<EventCounter<T>> Count() {
        auto counter = std::make_shared<EventCounter<T>>();
        subscriptions.push_back(bus->Subscribe<T>(Engine::Bind(counter.get(), &EventCounter<T>::On)));
        counters.push_back(counter);
        return counter;
    }

    /// Clicks the button at `path` under the view's object (no check that it is usable).
    template <typename View> static void Click(View& view, const std::string& path) {
        Engine::Transform* button = view.transform().Find(path);
        ASSERT_NE(button, nullptr) << path;
        button->gameObject().template GetComponent<Engine::Button>()->onClick().Invoke();
    }
    /// Runs frames until the view's object is gone (close animations run on real time).
    template <typename View> void RunUntilClosed(View* view) {
        const Engine::Ref<View> alive(view);
        driver.RunUntil([&] { return !alive; }, 120);
        ASSERT_FALSE(alive) << "the popup did not close";
    }

    std::shared_ptr<Core::Services::Events::Impl::EventBus> bus =
        std::make_shared<Core::Services::Events::Impl::EventBus>();
    std::shared_ptr<RecordingProgression> progression = std::make_shared<RecordingProgression>();
    std::shared_ptr<RecordingTime> time = std::make_shared<RecordingTime>();
    std::vector<std::shared_ptr<void>> counters;
    std::vector<Core::Services::Events::Subscription> subscriptions;
};

} // namespace PopupTests
