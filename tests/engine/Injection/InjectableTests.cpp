/*
 * Checks how a container injects components: which Construct methods run along a class chain, what
 * a failure does, and that objects made through the container are injected before they wake. The
 * view classes form one inheritance chain, from BaseView through MiddleView and MenuView to
 * PlainMenuView. BuildServices creates its services up front, so the journals in the tests hold
 * only injection and lifecycle steps.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "InjectionTestTypes.h"
#include "engine/Injection/Container.h"
#include "engine/Objects/GameObject.h"

using namespace InjectionTests;
using Engine::ContainerBuilder;
using Engine::GameObject;

namespace {

class InjectableTest : public EngineTests::EngineTest {
protected:
    void SetUp() override { Steps().clear(); }

    std::shared_ptr<Engine::Container> BuildServices() {
        ContainerBuilder builder;
        builder.Register<Alpha>().As<IAlpha>();
        builder.Register<Beta>().As<IBeta>();
        auto container = builder.Build();
        // Resolving creates the services now, so "Alpha()" and "Beta()" are journaled here and
        // cleared below instead of turning up among a test's steps.
        container->Resolve<IAlpha>();
        container->Resolve<IBeta>();
        Steps().clear();
        return container;
    }
};

class BaseView : public Engine::Injectable<BaseView> {
public:
    void Construct(std::shared_ptr<IAlpha> alpha) { Steps().push_back("BaseView.Construct(" + alpha->Name() + ")"); }
};
/// Declares nothing of its own: adds no step, keeps its base's.
class MiddleView : public BaseView {};
// Names MiddleView as its base, which joins this step to the one inherited from BaseView. In C++
// this Construct hides the base's, yet injection still runs both.
class MenuView : public Engine::Injectable<MenuView, MiddleView> {
public:
    void Construct(std::shared_ptr<IBeta> beta, std::shared_ptr<Engine::IObjectResolver> resolver) {
        // BuildServices registers no IObjectResolver, yet the test expects "resolver" here, so the
        // container has to supply one on its own.
        Steps().push_back(std::string("MenuView.Construct(") + (beta ? "beta" : "null") + ", " +
                          (resolver ? "resolver" : "null") + ")");
    }
};
/// Opts in without a Construct of its own: the inherited one runs once, in its base's step.
class PlainMenuView : public Engine::Injectable<PlainMenuView, MenuView> {};
class WantsMissing : public Engine::Injectable<WantsMissing> {
public:
    // With IMissing unregistered, the argument cannot be resolved, so the body is not reached and
    // no step is journaled.
    void Construct(std::shared_ptr<IMissing>) { Steps().push_back("WantsMissing.Construct"); }
};

TEST_F(InjectableTest, EveryInjectionMethodOfTheChainRunsBaseFirstWithItsOwnArguments) {
    auto container = BuildServices();
    auto* object = GameObject::Create("View");
    container->Inject(*object->AddComponent<MenuView>());
    EXPECT_EQ(Take(), (Journal{"BaseView.Construct(alpha)", "MenuView.Construct(beta, resolver)"}));
    // The journal equals MenuView's: the inherited Construct is not run a second time for the
    // class that merely opts in.
    container->Inject(*object->AddComponent<PlainMenuView>());
    EXPECT_EQ(Take(), (Journal{"BaseView.Construct(alpha)", "MenuView.Construct(beta, resolver)"}));
    container->Inject(*object->AddComponent<MiddleView>());
    EXPECT_EQ(Take(), (Journal{"BaseView.Construct(alpha)"}));
    container->Inject(object->transform());
    EXPECT_TRUE(Take().empty()) << "a component without injection methods is left alone";
}

TEST_F(InjectableTest, FailedInjectionThrowsDirectlyAndIsLoggedInBulk) {
    auto container = BuildServices();
    auto* object = GameObject::Create("Broken");
    auto* broken = object->AddComponent<WantsMissing>();
    object->AddComponent<BaseView>();
    // Inject on a single component passes the error on to the caller, while InjectGameObject logs
    // it and goes on. BaseView was added after the broken component, so its step proves that the
    // loop continued.
    EXPECT_THROW(container->Inject(*broken), Engine::ResolveError);
    container->InjectGameObject(*object);
    EXPECT_EQ(Take(), (Journal{"BaseView.Construct(alpha)"})) << "the others are still injected";
    EXPECT_TRUE(LogHasError("Injection of (anonymous namespace)::WantsMissing on 'Broken' failed"));
    EXPECT_TRUE(LogHasError("No registration for type InjectionTests::IMissing"));
}

TEST_F(InjectableTest, InstantiateThroughTheResolverInjectsEveryComponentBeforeItsAwake) {
    auto container = BuildServices();
    // The callback only builds the hierarchy and returns its root; the container then injects the
    // whole tree before the first Awake, although the probes were added one by one.
    auto* made = container->InstantiateWith([] {
        auto* root = GameObject::Create("Root");
        root->AddComponent<Probe>();
        auto* child = GameObject::Create("Child", &root->transform());
        child->AddComponent<Probe>();
        auto* hidden = GameObject::Create("Hidden", &root->transform());
        // Deactivated before its Probe is added, so the Probe is injected with the rest but does
        // not wake with them.
        hidden->SetActive(false);
        hidden->AddComponent<Probe>();
        return root;
    });
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Take(), (Journal{"Root.Construct(alpha)", "Child.Construct(alpha)", "Hidden.Construct(alpha)",
                               "Root.Awake(alpha)", "Child.Awake(alpha)"}));
    // Activation runs the pending Awake at once, without a frame step, and finds the alpha that
    // was injected earlier.
    made->transform().Find("Hidden")->gameObject().SetActive(true);
    EXPECT_EQ(Take(), (Journal{"Hidden.Awake(alpha)"})) << "an inactive part was injected too";
}

} // namespace
