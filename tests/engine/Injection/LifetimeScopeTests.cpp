/*
 * Checks how lifetime scopes are built, linked to parents, and disposed. In most tests an open
 * ConstructionScope holds back Awake while scopes are added, configured and built with
 * BuildScopes; closing its block then wakes the objects. The shared journal shows the resulting
 * order, and the containers are queried afterwards for the instances they serve. Other tests let a
 * scope build itself in Awake, make the build fail, or destroy the scope.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "InjectionTestTypes.h"
#include "engine/Assets/FieldList.h"
#include "engine/Injection/Container.h"
#include "engine/Objects/GameObject.h"
#include "engine/Runtime/Runtime.h"

using namespace InjectionTests;
using Engine::ContainerBuilder;
using Engine::GameObject;
using Engine::LifetimeScope;

namespace {

// Has no tie to the component classes itself, so a lookup by this type must find a component that
// implements it.
class IClick {
public:
    virtual ~IClick() = default;
};
/// A scene service registered from the hierarchy; injected through Probe's Construct.
class ClickService : public Probe, public IClick {};

/// A scope with fixed registrations, for scopes that wake before a test could configure them.
class FixedScope : public LifetimeScope {
protected:
    void Configure(ContainerBuilder& builder) override { builder.Register<Alpha>().As<IAlpha>(); }
};

class LifetimeScopeTest : public EngineTests::EngineTest {
protected:
    void SetUp() override { Steps().clear(); }

    // Sets configure only after AddComponent returns, so callers need an open ConstructionScope.
    // Without one the scope would wake, and build, before its registrations are in place.
    template <typename Scope = TestScope>
    Scope* AddScope(const std::string& name, std::function<void(ContainerBuilder&)> configure,
                    Engine::Transform* parent = nullptr) {
        auto* scope = GameObject::Create(name, parent)->AddComponent<Scope>();
        scope->configure = std::move(configure);
        return scope;
    }
    void BuildScopes() { LifetimeScope::BuildScopesOf(driver.MainScene()); }
};

TEST_F(LifetimeScopeTest, SceneBuildInjectsRegisteredAndOwnComponentsBeforeAnyAwake) {
    TestScope* scope = nullptr;
    ClickService* clicks = nullptr;
    {
        // Inside this block the journal can hold only configuration, creation and injection; the
        // Awake steps follow when the block closes, which is why the journal is checked once
        // inside and once after it.
        Engine::ConstructionScope construction;
        clicks = GameObject::Create("Clicks")->AddComponent<ClickService>();
        GameObject::Create("Outside")->AddComponent<Probe>();
        scope = AddScope("Scope", [](ContainerBuilder& b) {
            b.Register<Alpha>().As<IAlpha>();
            // Finds the ClickService although it lies outside the scope's subtree. Being
            // registered, it is injected too, unlike the Probe on "Outside".
            b.RegisterComponentInHierarchy<IClick>();
        });
        GameObject::Create("Own", &scope->transform())->AddComponent<Probe>();
        auto* nested = AddScope(
            "Nested", [](ContainerBuilder& b) { b.Register<Gamma>().As<IAlpha>(); }, &scope->transform());
        // The name fits Nested as well, since both scopes are TestScopes; the journal shows the
        // outer one configured first.
        nested->parentReference = "TestScope";
        GameObject::Create("NestedChild", &nested->transform())->AddComponent<Probe>();

        BuildScopes();
        // Only Alpha journals its creation; Gamma's constructor writes nothing, so its use shows
        // only in the name given to NestedChild.
        EXPECT_EQ(Take(), (Journal{"Scope.Configure", "Alpha()", "Clicks.Construct(alpha)", "Own.Construct(alpha)",
                                   "Nested.Configure", "NestedChild.Construct(gamma)"}))
            << "a nested scope's subtree is its own; the scene outside the scope is not injected";
    }
    EXPECT_EQ(Take(), (Journal{"Clicks.Awake(alpha)", "Outside.Awake(not injected)", "Own.Awake(alpha)",
                               "NestedChild.Awake(gamma)"}));
    // The container serves the very component in the scene, not a new instance.
    EXPECT_EQ(scope->container().Resolve<IClick>().get(), static_cast<IClick*>(clicks));
}

TEST_F(LifetimeScopeTest, ParentNamedByItsClassIsBuiltFirstAndServesTheChild) {
    TestScope* child = nullptr;
    ParentScope* parent = nullptr;
    {
        Engine::ConstructionScope construction;
        // Created before its parent, so the journal order below must come from the parent
        // reference and not from the order of creation. Consumer needs IBeta from this scope and
        // IAlpha from the parent.
        child = AddScope("Child", [](ContainerBuilder& b) {
            b.Register<Consumer>();
            b.Register<Beta>().As<IBeta>();
        });
        child->parentReference = "ParentScope";
        parent = AddScope<ParentScope>("Parent", [](ContainerBuilder& b) { b.Register<Alpha>().As<IAlpha>(); });
        BuildScopes();
    }
    // Neither "Alpha()" nor "Beta()" appears, because nothing has asked for these services yet;
    // they are created on first resolve.
    EXPECT_EQ(Take(), (Journal{"Parent.Configure", "Child.Configure"}));
    // Compares pointers: the child's Consumer holds the same Alpha that the parent serves, not a
    // copy made for the child.
    EXPECT_EQ(child->container().Resolve<Consumer>()->alpha(), parent->container().Resolve<IAlpha>());
    EXPECT_EQ(child->FindParent(), parent);
    EXPECT_EQ(LifetimeScope::Find("InjectionTests::ParentScope"), parent) << "the qualified name matches too";
}

struct FailureCase {
    const char* name;
    const char* parentReference;
    // May be null, as in the first case; TestScope checks it before the call.
    std::function<void(ContainerBuilder&)> configure;
    const char* logged;
};

TEST_F(LifetimeScopeTest, FailedBuildIsLoggedOnceAndLeavesTheScopeUnbuilt) {
    // The lambdas take auto&, so b has a dependent type and its member templates must be called
    // with the template keyword. Registering Consumer as an entry point makes the build itself
    // create it, which brings its missing IAlpha to light there rather than at a later Resolve.
    const FailureCase cases[] = {
        {"parent not found", "NoSuchScope", nullptr, "parent scope 'NoSuchScope' was not found"},
        {"component not in the scene", "", [](auto& b) { b.template RegisterComponentInHierarchy<IClick>(); },
         "No component of type (anonymous namespace)::IClick in scene 'Main'"},
        {"entry point dependency missing", "", [](auto& b) { b.template RegisterEntryPoint<Consumer>(); },
         "No registration for type InjectionTests::IAlpha"},
    };
    for (const auto& c : cases) {
        // Drops the errors of the previous case, so the count of one below covers this case alone.
        driver.LogCapture().Clear();
        TestScope* scope = nullptr;
        {
            Engine::ConstructionScope construction;
            scope = AddScope(c.name, c.configure);
            scope->parentReference = c.parentReference;
            BuildScopes();
        }
        EXPECT_FALSE(scope->IsBuilt()) << c.name;
        // Counted after the block has closed and the scope has woken. A scope that was not built
        // normally builds in its Awake, so a second attempt would show up as a second error.
        EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Error).size(), 1u) << c.name << ": not again at Awake";
        EXPECT_TRUE(LogHasError(c.logged)) << c.name;
        EXPECT_THROW(scope->container(), Engine::InvalidOperationError) << c.name;
        // Removes the failed scope before the next case, whose BuildScopes works on the same
        // scene.
        Engine::Object::Destroy(&scope->gameObject());
        driver.Step();
    }
}

TEST_F(LifetimeScopeTest, DestroyingTheScopeDisposesItsContainerAtTheEndOfTheFrame) {
    TestScope* scope = nullptr;
    {
        Engine::ConstructionScope construction;
        scope = AddScope("Scope", [](ContainerBuilder& b) {
            // Uses a factory because Tracked needs a label string for its constructor.
            b.Register<Tracked>([](Engine::IObjectResolver&) { return std::make_shared<Tracked>("service"); });
        });
        BuildScopes();
    }
    // Creates the service, so that there is something to dispose. The returned pointer is dropped
    // at once, so the container must keep the instance alive itself.
    scope->container().Resolve<Tracked>();
    // Held past the end of the scope, to see what a resolver does once its container is disposed.
    const auto resolver = scope->container().Resolve<Engine::IObjectResolver>();
    Take();
    Engine::Object::Destroy(&scope->gameObject());
    // Destroy alone disposes nothing; that waits for the end of the next frame.
    EXPECT_TRUE(Take().empty());
    driver.Step();
    EXPECT_EQ(Take(), (Journal{"service.Dispose"}));
    EXPECT_THROW(resolver->Resolve<Tracked>(), Engine::InvalidOperationError) << "a kept resolver fails safely";
}

TEST_F(LifetimeScopeTest, ScopeNoSceneBuildReachedBuildsInItsAwake) {
    // No ConstructionScope is open, so Awake, and with it the build, runs inside AddComponent.
    auto* added = GameObject::Create("Added")->AddComponent<FixedScope>();
    EXPECT_TRUE(added->IsBuilt()) << "added at run time";

    FixedScope* inactive = nullptr;
    {
        Engine::ConstructionScope construction;
        auto* object = GameObject::Create("Inactive");
        // Must come before AddComponent, so that the scope does not wake when the block closes.
        object->SetActive(false);
        inactive = object->AddComponent<FixedScope>();
        BuildScopes();
    }
    EXPECT_FALSE(inactive->IsBuilt()) << "a scene build skips scopes on inactive objects";
    // The first activation runs the delayed Awake at once, which builds the scope without another
    // BuildScopes.
    inactive->gameObject().SetActive(true);
    EXPECT_TRUE(inactive->IsBuilt());
    EXPECT_EQ(inactive->container().Resolve<IAlpha>()->Name(), "alpha");
}

TEST_F(LifetimeScopeTest, ParentReferenceIsAnAuthoredFieldOfEveryScope) {
    const auto& fields = Engine::FieldsOf<ParentScope>();
    // ParentScope declares no fields of its own, so the single entry is inherited, and TestScope's
    // configure is not listed. ASSERT stops the test before fields[0] could read an empty list.
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].key, "parentReference");
}

} // namespace
