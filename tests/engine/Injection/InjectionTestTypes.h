#pragma once
// Small services, components and scopes shared by the injection tests. Every recorded step
// goes to one journal, so tests can check the order of creation, injection and lifecycle.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Support/EngineTest.h"
#include "engine/Injection/ContainerBuilder.h"
#include "engine/Injection/IDisposable.h"
#include "engine/Injection/IInitializable.h"
#include "engine/Injection/IPostStartable.h"
#include "engine/Injection/IStartable.h"
#include "engine/Injection/Implements.h"
#include "engine/Injection/Injectable.h"
#include "engine/Injection/LifetimeScope.h"
#include "engine/Injection/ThrowIfNull.h"

namespace InjectionTests {

using Journal = std::vector<std::string>;

inline Journal& Steps() {
    return EngineTests::Recorder::Journal();
}
inline Journal Take() {
    return std::exchange(Steps(), {});
}

class IAlpha {
public:
    virtual ~IAlpha() = default;
    virtual std::string Name() const = 0;
};
class IBeta {
public:
    virtual ~IBeta() = default;
};
class IMissing {
public:
    virtual ~IMissing() = default;
};

/// Implements both interfaces and declares them.
class Alpha : public IAlpha, public IBeta {
public:
    using Interfaces = Engine::TypeList<IAlpha, IBeta>;
    Alpha() { Steps().push_back("Alpha()"); }
    std::string Name() const override { return "alpha"; }
};

/// Implements an interface but declares none: "its interfaces" falls back to its own type.
class Undeclared : public IAlpha {
public:
    std::string Name() const override { return "undeclared"; }
};

/// Declares its interfaces through Implements.
class Gamma : public Engine::Implements<IAlpha, IBeta> {
public:
    std::string Name() const override { return "gamma"; }
};

class Beta : public IBeta {
public:
    using Interfaces = Engine::TypeList<IBeta>;
    Beta() { Steps().push_back("Beta()"); }
};

/// Takes its dependencies in its constructor and rejects a missing one.
class Consumer {
public:
    Consumer(std::shared_ptr<IAlpha> alpha, std::shared_ptr<IBeta> beta)
        : _alpha(Engine::ThrowIfNull(std::move(alpha), "alpha")), _beta(Engine::ThrowIfNull(std::move(beta), "beta")) {
        Steps().push_back("Consumer()");
    }
    const std::shared_ptr<IAlpha>& alpha() const { return _alpha; }
    const std::shared_ptr<IBeta>& beta() const { return _beta; }

private:
    std::shared_ptr<IAlpha> _alpha;
    std::shared_ptr<IBeta> _beta;
};

/// A disposable service that journals its disposal under its label.
class Tracked : public Engine::IDisposable {
public:
    explicit Tracked(std::string label) : _label(std::move(label)) {}
    void Dispose() override { Steps().push_back(_label + ".Dispose"); }

private:
    std::string _label;
};

/// Serves every entry-point role and journals each under its label.
class Entry : public IAlpha,
              public Engine::IInitializable,
              public Engine::IStartable,
              public Engine::IPostStartable,
              public Engine::IDisposable {
public:
    using Interfaces = Engine::TypeList<IAlpha>;
    explicit Entry(std::string label = "Entry") : _label(std::move(label)) {}
    std::string Name() const override { return _label; }
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void PostStart() override { Note("PostStart"); }
    void Dispose() override { Note("Dispose"); }

private:
    void Note(const char* step) { Steps().push_back(_label + "." + step); }
    std::string _label;
};

/// A component whose Construct journals what it got, and whose Awake journals whether it had
/// been injected by then.
class Probe : public Engine::Injectable<Probe> {
public:
    void Construct(std::shared_ptr<IAlpha> alpha) {
        _alpha = std::move(alpha);
        Steps().push_back(gameObject().name() + ".Construct(" + (_alpha ? _alpha->Name() : "null") + ")");
    }
    void Awake() override {
        Steps().push_back(gameObject().name() + ".Awake(" + (_alpha ? _alpha->Name() : "not injected") + ")");
    }
    const std::shared_ptr<IAlpha>& alpha() const { return _alpha; }

private:
    std::shared_ptr<IAlpha> _alpha;
};

/// A scope whose registrations a test sets.
class TestScope : public Engine::LifetimeScope {
public:
    std::function<void(Engine::ContainerBuilder&)> configure;

protected:
    void Configure(Engine::ContainerBuilder& builder) override {
        Steps().push_back(gameObject().name() + ".Configure");
        if (configure) {
            configure(builder);
        }
    }
};

/// A second scope class, to be named as a parent.
class ParentScope : public TestScope {};

} // namespace InjectionTests
