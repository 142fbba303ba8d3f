/*
 * Shared setup for the view tests, built so that requests run through the real manager, factory
 * and library while the progression and time scale services are doubles. OpenView on the manager
 * leads to the factory, which takes a template from the library, puts a copy under the container
 * of its layer, injects it and hands it the arguments. The templates are JSON text assembled here,
 * so class names, child names and button order in that text must agree with the registrations and
 * with the tests. SetUp has to register the classes before it reads the templates.
 */
#pragma once
// A global-scope stand-in for view tests: a view factory whose object holds one container per
// layer, a view manager wired to it, a views library of test templates, and a container that
// injects the base view services. Test views record what they are handed.
#include "Core/Services/Events/Impl/EventBus.h"
#include "Core/Services/TimeManagement/ITimeScaleManagementService.h"
#include "Features/Progression/IProgressionService.h"
#include "Features/ViewManagement/Impl/ViewFactory.h"
#include "Features/ViewManagement/Impl/ViewManagerService.h"
#include "Features/ViewManagement/Impl/ViewsLibrary.h"
#include "Features/ViewManagement/ABaseViewComponent.h"
#include "Features/ViewManagement/Impl/ViewContainer.h"
#include "Features/ViewManagement/ViewManagementClasses.h"
#include "Support/GameTest.h"
#include "engine/Assets/ClassRegistry.h"
#include "engine/Assets/ContentReader.h"
#include "engine/Assets/EngineClasses.h"
#include "engine/Assets/FieldList.h"
#include "engine/Injection/Container.h"
#include "engine/Injection/ContainerBuilder.h"
#include "engine/Runtime/Runtime.h"

#include <memory>
#include <string>
#include <vector>
#include "Support/ServiceDoubles.h"

namespace ViewTests {

using Features::ViewManagement::ABaseViewComponent;
using Features::ViewManagement::IViewComponent;
using Features::ViewManagement::ViewArguments;
using Features::ViewManagement::Data::ViewLayer;

// Stands in for the progression service that views require: it reports every event as not yet
// executed and stores nothing.
class NullProgressionService final : public Features::Progression::IProgressionService {
  public:
    void LoadProgressionEvents() override {}
    void SaveProgressions() override {}
    bool IsSingleProgressionIdExecuted(const std::string&) const override { return false; }
    void ReportSingleProgressionEventExecuted(const std::string&) override {}
};


/// A marker that counts as a lookup key, and one that does not.
class ITestMarkerView : public virtual IViewComponent {};
// Does not derive from IViewComponent, which is what keeps it from being a lookup key.
class IPlainMarker {
  public:
    virtual ~IPlainMarker() = default;
};

/// Records its arguments, whether it was injected before it woke, and its focus events.
class TestView : public Engine::Injectable<TestView, ABaseViewComponent> {
  public:
    // Keeps a copy of each argument list, so the size of `received` also tells how many times the
    // view was handed arguments.
    void SetData(const ViewArguments& args) override { received.push_back(args); }
    void Awake() override {
        ABaseViewComponent::Awake();
        // The bus is set by Construct, so it is non-null here only if injection came before
        // waking.
        injectedBeforeAwake = EventBus() != nullptr;
        // The counters see only events raised after the view wakes. The handlers capture `this`,
        // so they are valid only while the view lives.
        OnFocusEvent.Add([this] { ++focusEvents; });
        OnUnfocusEvent.Add([this] { ++unfocusEvents; });
    }
    // Passes on the base class's fields, which lets templates fill in `_layer`, `_closeButton` and
    // `_closeAnimation`. Each derived test view repeats this for its own type.
    static void Describe(Engine::FieldList<TestView>& fields) { fields.Inherit<ABaseViewComponent>(); }

    std::vector<ViewArguments> received;
    bool injectedBeforeAwake = false;
    int focusEvents = 0;
    int unfocusEvents = 0;
};
// Listing the marker makes this view reachable by two keys, its own class and ITestMarkerView.
class TestMainView final : public Engine::Injectable<TestMainView, TestView>, public ITestMarkerView {
  public:
    std::vector<std::type_index> ViewInterfaces() const override { return ViewInterfacesOf<ITestMarkerView>(); }
    static void Describe(Engine::FieldList<TestMainView>& fields) { fields.Inherit<TestView>(); }
};
class TestOtherMainView final : public Engine::Injectable<TestOtherMainView, TestView> {
  public:
    static void Describe(Engine::FieldList<TestOtherMainView>& fields) { fields.Inherit<TestView>(); }
};
class TestPopupView final : public Engine::Injectable<TestPopupView, TestView>, public IPlainMarker {
  public:
    std::vector<std::type_index> ViewInterfaces() const override {
        return ViewInterfacesOf<IPlainMarker>(); // not a view interface: ignored
    }
    static void Describe(Engine::FieldList<TestPopupView>& fields) { fields.Inherit<TestView>(); }
};
// Adds no behaviour of its own. It is a separate class so that it has its own key and template,
// the one popup template with a close animation.
class TestSlowPopupView final : public Engine::Injectable<TestSlowPopupView, TestView> {
  public:
    static void Describe(Engine::FieldList<TestSlowPopupView>& fields) { fields.Inherit<TestView>(); }
};
/// Not in the library.
class UnknownView final : public Engine::Injectable<UnknownView, TestView> {};

// The names given here are the ones the templates use as `type`, so both must change together.
// SetUp calls this before every test, so registering the same class again has to be harmless.
inline void RegisterTestViews() {
    Engine::RegisterEngineClasses();
    Features::ViewManagement::RegisterViewManagementClasses();
    Engine::ClassRegistry::Register<TestMainView>("ViewTestsMainView");
    Engine::ClassRegistry::Register<TestOtherMainView>("ViewTestsOtherMainView");
    Engine::ClassRegistry::Register<TestPopupView>("ViewTestsPopupView");
    Engine::ClassRegistry::Register<TestSlowPopupView>("ViewTestsSlowPopupView");
}

// The prefab is built from `text`, and `file` only labels it, so no such file has to exist. The
// test classes must be registered before this is called.
inline Engine::PrefabRef<ABaseViewComponent> ReadViewPrefab(const std::string& text, const std::string& file) {
    auto tree = Engine::ContentReader::ReadPrefab(Engine::ContentReader::Parse(text, file), file);
    return Engine::PrefabRef<ABaseViewComponent>(Engine::CreateObject<Engine::Prefab>(file, tree));
}

/// A view template: `type` on the root, on `layer`, with a close button; with a close
/// animation of `closeSeconds` when positive.
inline Engine::PrefabRef<ABaseViewComponent> ViewPrefab(const std::string& name, const std::string& type,
                                                        const std::string& layer, float closeSeconds = 0.0f) {
    // Starts with a comma because it follows `_closeButton` in the same object. For the name
    // SlowPopup it points to "SlowPopup/Close", the child added below, so the two pieces must
    // appear together or not at all.
    const std::string close = closeSeconds > 0.0f ? R"(, "_closeAnimation": {"object": ")" + name +
                                                        R"(/Close", "component": "FeedbackPlayer"})"
                                                  : "";
    // The child's player scales the root object to (1, 1, 1) over the given time, so the animation
    // takes measurable time. A value of 0.5 is written as 0.500000.
    const std::string closeChild =
        closeSeconds > 0.0f ? R"(, {"name": "Close", "components": [{"type": "FeedbackPlayer", "fields": {"feedbacks": [
                 {"type": "ScaleFeedback", "fields": {"timing": {"duration": )" +
                                  std::to_string(closeSeconds) + R"(}, "target": {"object": ")" + name +
                                  R"("}, "destination": [1, 1, 1]}}]}}]})"
                            : "";
    // Object paths start with the root's name, so `name` is used both for the root and inside each
    // reference. The strings are inserted without escaping and must not contain quotes or
    // backslashes. CloseButton has to stay ahead of OtherButton, because tests pick buttons by
    // position.
    const std::string text = R"({"root": {"name": ")" + name + R"(", "components": [{"type": ")" + type +
                             R"(", "fields": {"_layer": ")" + layer + R"(", "_closeButton": {"object": ")" + name +
                             R"(/CloseButton", "component": "Button"})" + close +
                             R"(}}], "children": [{"name": "CloseButton", "components": [{"type": "Button"}]},
                               {"name": "OtherButton", "components": [{"type": "Button"}]})" +
                             closeChild + "]}}";
    return ReadViewPrefab(text, "Tests/" + name + ".prefab.json");
}

// Holds one fully wired set of view services for each test. Since the test framework makes a new
// fixture object per test, no queue, open view or subscription is carried over through these
// members.
class ViewsTest : public GameTests::GameTest {
  protected:
    void SetUp() override {
        RegisterTestViews();
        library = Engine::CreateObject<Features::ViewManagement::Impl::ViewsLibrary>();
        // Order matters: a lookup by IViewComponent returns the last entry. Each layer has one
        // view that closes at once and one that takes 0.5 s, so both ways of closing can be
        // tested.
        library->SetViews({ViewPrefab("Main", "ViewTestsMainView", "MainView"),
                           ViewPrefab("OtherMain", "ViewTestsOtherMainView", "MainView", 0.5f),
                           ViewPrefab("Popup", "ViewTestsPopupView", "PopupView"),
                           ViewPrefab("SlowPopup", "ViewTestsSlowPopupView", "PopupView", 0.5f)});
        BuildFactory();
    }

    void BuildFactory() {
        // Holds back waking until the end of this function, so that no component wakes before its
        // library, layer or factory is set and the container is built.
        Engine::ConstructionScope scope;
        Engine::GameObject* root = Engine::GameObject::Create("Views");
        factory = root->AddComponent<Features::ViewManagement::Impl::ViewFactory>();
        factory->SetViewsLibrary(library);
        // The containers must be under the factory's object, since that is where it puts the views
        // of each layer.
        for (ViewLayer layer : {ViewLayer::MainView, ViewLayer::PopupView}) {
            Engine::GameObject* child = Engine::GameObject::Create("Container", &root->transform());
            child->AddComponent<Features::ViewManagement::Impl::ViewContainer>()->SetLayer(layer);
        }
        // Sits on the same object as the factory, so destroying that object removes both, while
        // destroying the manager alone leaves the factory working.
        manager = root->AddComponent<Features::ViewManagement::Impl::ViewManagerService>();
        manager->SetViewFactory(factory);

        Engine::ContainerBuilder builder;
        builder.RegisterInstance<Core::Services::Events::IEventBus>(bus);
        builder.RegisterInstance<Features::Progression::IProgressionService>(
            std::make_shared<NullProgressionService>());
        builder.RegisterInstance<Core::Services::TimeManagement::ITimeScaleManagementService>(timeScale);
        // Registered as a Ref because the engine owns the component and the container must not
        // delete it.
        builder.RegisterInstance(Engine::Ref<Features::ViewManagement::IViewManagerService>(manager));
        container = builder.Build();
        // Comes last because the factory needs the finished container to inject the views it
        // creates. Without this call it would make plain copies.
        factory->Construct(container);
    }

    // Searches below the factory's object only, so library templates and views created by hand are
    // not counted. The pointers are valid only until the view is destroyed, so fetch them again
    // after a close.
    template <typename T> std::vector<T*> Open() const {
        return factory->gameObject().GetComponentsInChildren<T>(false);
    }

    std::shared_ptr<Core::Services::Events::Impl::EventBus> bus =
        std::make_shared<Core::Services::Events::Impl::EventBus>();
    std::shared_ptr<GameTests::TimeScaleDouble> timeScale = std::make_shared<GameTests::TimeScaleDouble>();
    // The three raw pointers are set by SetUp and refer to objects the engine owns, so the fixture
    // never deletes them.
    Features::ViewManagement::Impl::ViewsLibrary* library = nullptr;
    Features::ViewManagement::Impl::ViewFactory* factory = nullptr;
    Features::ViewManagement::Impl::ViewManagerService* manager = nullptr;
    std::shared_ptr<Engine::Container> container;
};

} // namespace ViewTests
