/*
 * Tests the dependency container from registration to disposal. A ContainerBuilder collects
 * registrations, Build turns them into a container, optionally below a parent, and Resolve then
 * makes or finds instances and supplies their constructor arguments. The helper types write their
 * construction and disposal into a shared journal, which the tests read to check order and number
 * of instances. The remaining tests cover error messages, the types a registration answers to,
 * destroyed engine objects and dependency cycles.
 */
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "InjectionTestTypes.h"
#include "engine/Injection/Container.h"
#include "engine/Objects/Object.h"

using namespace InjectionTests;
using Engine::ContainerBuilder;
using Engine::Lifetime;

namespace {

class ContainerTest : public EngineTests::EngineTest {
protected:
    // The journal outlives a single test, so it is emptied first. Otherwise entries of an earlier
    // test would upset the comparisons of order and count.
    void SetUp() override { Steps().clear(); }
};

/// A settings-like engine object registered as an existing instance.
class SettingsAsset : public Engine::Object, public IBeta {};

/// Two services that need each other.
class CycleA;
class CycleB;
class ICycleA {
public:
    virtual ~ICycleA() = default;
};
class ICycleB {
public:
    virtual ~ICycleB() = default;
};
// Each class asks for the other's interface, so the code compiles although neither object can be
// built first. The container has to notice this while resolving.
class CycleA : public ICycleA {
public:
    // The argument is unnamed because its type alone creates the dependency.
    explicit CycleA(std::shared_ptr<ICycleB>) {}
};
class CycleB : public ICycleB {
public:
    explicit CycleB(std::shared_ptr<ICycleA>) {}
};

TEST_F(ContainerTest, ScopeResolvesFromItselfThenItsParentAndSharesSingleInstances) {
    ContainerBuilder parentBuilder;
    parentBuilder.Register<Alpha>(Lifetime::Singleton).AsImplementedInterfaces();
    auto parent = parentBuilder.Build();
    ContainerBuilder childBuilder;
    childBuilder.Register<Consumer>(Lifetime::Singleton);
    childBuilder.Register<Beta>(Lifetime::Transient).AsImplementedInterfaces();
    // Passing the parent to Build makes it the place where the child looks for types it has no
    // registration for, such as IAlpha here.
    auto child = childBuilder.Build(parent);

    const auto fromChild = child->Resolve<IAlpha>();
    EXPECT_EQ(fromChild, parent->Resolve<IAlpha>());
    EXPECT_EQ(fromChild, child->Resolve<IAlpha>());
    EXPECT_EQ(child->Resolve<Consumer>(), child->Resolve<Consumer>());
    // The consumer is registered in the child but its alpha comes from the parent, so dependencies
    // take the same route as direct requests.
    EXPECT_EQ(child->Resolve<Consumer>()->alpha(), fromChild);
    EXPECT_NE(child->Resolve<IBeta>(), child->Resolve<IBeta>()) << "a transient is made for every resolution";
    EXPECT_EQ(parent->TryResolve<Consumer>(), nullptr) << "a parent never sees its child's registrations";
    EXPECT_EQ(child->Resolve<Engine::IObjectResolver>().get(), child.get());
    int alphas = 0;
    // The journal also holds the steps of other types, so the entries for Alpha are counted
    // instead of comparing the whole list. One entry proves that parent, child and consumer shared
    // a single instance.
    for (const auto& step : Steps()) {
        alphas += step == "Alpha()" ? 1 : 0;
    }
    EXPECT_EQ(alphas, 1);
}

TEST_F(ContainerTest, MissingRegistrationNamesTheType) {
    auto container = ContainerBuilder().Build();
    EXPECT_EQ(container->TryResolve<IMissing>(), nullptr);
    try {
        container->Resolve<IMissing>();
        // Reached when nothing was thrown. The try block is used instead of EXPECT_THROW because
        // the text of the error is compared as well.
        FAIL() << "expected a ResolveError";
    } catch (const Engine::ResolveError& error) {
        EXPECT_EQ(std::string(error.what()), "No registration for type InjectionTests::IMissing");
    }
    // A constructor dependency that is missing names the dependency, not the service.
    ContainerBuilder builder;
    // Consumer needs both IAlpha and IBeta. IAlpha is registered, which leaves IBeta as the type
    // the message has to name.
    builder.Register<Consumer>();
    builder.Register<Alpha>().As<IAlpha>();
    auto partial = builder.Build();
    try {
        partial->Resolve<Consumer>();
        FAIL() << "expected a ResolveError";
    } catch (const Engine::ResolveError& error) {
        EXPECT_NE(std::string(error.what()).find("InjectionTests::IBeta"), std::string::npos) << error.what();
    }
}

// One way of registering Alpha and whether the container should then answer to Alpha, IAlpha and
// IBeta, in that order.
struct ExposureCase {
    const char* name;
    std::function<void(ContainerBuilder&)> registerIt;
    bool self, alpha, beta;
};

TEST_F(ContainerTest, ExposureDecidesTheTypesARegistrationAnswersTo) {
    // The lambdas take `auto&`, so the builder's type is not known while they are parsed, and
    // `template` is needed before calls with explicit type arguments.
    const ExposureCase cases[] = {
        {"own type by default", [](auto& b) { b.template Register<Alpha>(); }, true, false, false},
        {"listed interface only", [](auto& b) { b.template Register<Alpha>().template As<IAlpha>(); }, false, true,
         false},
        {"listed and own type", [](auto& b) { b.template Register<Alpha>().template As<IBeta>().AsSelf(); }, true,
         false, true},
        {"declared interfaces", [](auto& b) { b.template Register<Alpha>().AsImplementedInterfaces(); }, false, true,
         true},
        {"existing instance, declared interfaces",
         [](auto& b) { b.RegisterInstance(std::make_shared<Alpha>()).AsImplementedInterfaces(); }, false, true, true},
    };
    for (const auto& c : cases) {
        ContainerBuilder builder;
        c.registerIt(builder);
        auto container = builder.Build();
        EXPECT_EQ(container->TryResolve<Alpha>() != nullptr, c.self) << c.name;
        EXPECT_EQ(container->TryResolve<IAlpha>() != nullptr, c.alpha) << c.name;
        EXPECT_EQ(container->TryResolve<IBeta>() != nullptr, c.beta) << c.name;
        if (c.alpha && c.beta) {
            // The two interfaces are different base parts of one object and their addresses may
            // differ, so the IBeta pointer is cast back to Alpha before it is compared.
            EXPECT_EQ(dynamic_cast<Alpha*>(container->Resolve<IBeta>().get()), container->Resolve<IAlpha>().get())
                << c.name << ": both interfaces lead to one instance";
        }
    }
    // "Its interfaces" of a class that declares none is its own type; Implements declares them.
    ContainerBuilder builder;
    builder.Register<Undeclared>().AsImplementedInterfaces();
    builder.Register<Gamma>().AsImplementedInterfaces();
    auto container = builder.Build();
    EXPECT_NE(container->TryResolve<Undeclared>(), nullptr);
    EXPECT_EQ(container->Resolve<IAlpha>()->Name(), "gamma");
    EXPECT_NE(container->TryResolve<IBeta>(), nullptr);
}

TEST_F(ContainerTest, ConstructorDependenciesResolveInParameterOrder) {
    ContainerBuilder builder;
    // The registrations stand in the reverse of the expected order of creation, so the journal
    // shows that the constructor's parameters decide it. Alpha also comes from a factory function,
    // which must not change its place.
    builder.Register<Consumer>();
    builder.Register<Beta>().AsImplementedInterfaces();
    builder.Register<Alpha>([](Engine::IObjectResolver&) { return std::make_shared<Alpha>(); }).As<IAlpha>();
    auto container = builder.Build();
    container->Resolve<Consumer>();
    EXPECT_EQ(Take(), (Journal{"Alpha()", "Beta()", "Consumer()"}));
}

TEST_F(ContainerTest, ExistingInstancesResolveAsGivenAndNullReachesTheTakersArgumentCheck) {
    auto* asset = Engine::CreateObject<SettingsAsset>();
    ContainerBuilder builder;
    // One registration answers to both the interface and the object's own type, so both lookups
    // below must lead to this asset.
    builder.RegisterInstance(Engine::Ref<SettingsAsset>(asset)).As<IBeta>().AsSelf();
    // A null instance counts as registered. The container passes it on, and Consumer's constructor
    // refuses it by naming its parameter "alpha", so the error is not a ResolveError.
    builder.RegisterInstance(std::shared_ptr<IAlpha>());
    builder.Register<Consumer>();
    auto container = builder.Build();

    EXPECT_EQ(container->ResolveRef<SettingsAsset>().TryGet(), asset);
    EXPECT_EQ(container->Resolve<IBeta>().get(), static_cast<IBeta*>(asset));
    try {
        container->Resolve<Consumer>();
        FAIL() << "expected an ArgumentNullError";
    } catch (const Engine::ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "alpha");
    }
    Engine::Object::Destroy(asset);
    // Destroy takes effect as the frame runs, so a step is needed before the container can find
    // the object gone.
    driver.Step();
    EXPECT_THROW(container->Resolve<IBeta>(), Engine::MissingReferenceError) << "a destroyed object no longer resolves";
}

TEST_F(ContainerTest, DependencyCycleIsReportedWithItsTypesAndTheContainerStaysUsable) {
    ContainerBuilder builder;
    // CycleA also answers to its own type so that it can be requested directly further down. The
    // message lists the concrete classes even though the first request names an interface.
    builder.Register<CycleA>().AsSelf().As<ICycleA>();
    builder.Register<CycleB>().As<ICycleB>();
    builder.Register<Alpha>();
    auto container = builder.Build();
    try {
        container->Resolve<ICycleA>();
        FAIL() << "expected a ResolveError";
    } catch (const Engine::ResolveError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Circular dependency: (anonymous namespace)::CycleA -> (anonymous namespace)::CycleB -> "
                  "(anonymous namespace)::CycleA");
    }
    EXPECT_THROW(container->Resolve<CycleA>(), Engine::ResolveError) << "reported again, not half-made";
    // An unrelated type must still resolve, so a failed attempt may not leave its chain of types
    // in progress behind.
    EXPECT_NE(container->Resolve<Alpha>(), nullptr);
}

class FirstMade : public Tracked {
public:
    FirstMade() : Tracked("first") {}
};
// Takes a FirstMade, so resolving this class makes the other one first and fixes the order of
// creation.
class SecondMade : public Tracked {
public:
    explicit SecondMade(std::shared_ptr<FirstMade>) : Tracked("second") {}
};
// Throws while being disposed, to show whether the container carries on with the instances that
// remain.
class FailingDispose : public Engine::IDisposable {
public:
    void Dispose() override { throw std::runtime_error("dispose failed"); }
};

TEST_F(ContainerTest, DisposeRunsNewestFirstLogsFailuresAndEndsResolution) {
    ContainerBuilder builder;
    // The order of registration differs from the order of creation, so disposal by registration
    // order would give a different journal.
    builder.Register<FailingDispose>();
    builder.Register<SecondMade>();
    builder.Register<FirstMade>();
    builder.RegisterInstance(std::make_shared<Tracked>("given"));
    auto container = builder.Build();
    container->Resolve<SecondMade>();
    // Made last and therefore disposed first: its exception comes before the two tracked services
    // have had their turn, and they must still be disposed.
    container->Resolve<FailingDispose>();

    container->Dispose();
    // "given" is absent because the container did not make that instance and leaves its disposal
    // to whoever supplied it.
    EXPECT_EQ(Take(), (Journal{"second.Dispose", "first.Dispose"})) << "made first, disposed last; given ones stay";
    EXPECT_TRUE(LogHasError("dispose failed"));
    EXPECT_THROW(container->Resolve<FirstMade>(), Engine::InvalidOperationError);
    container->Dispose();
    EXPECT_TRUE(Take().empty()) << "disposing twice does nothing";
}

} // namespace
