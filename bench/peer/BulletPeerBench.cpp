// Our collision world against Bullet's on the same scene: the moving spheres of
// shared/SphereField.h (2,000 and 8,000 of them, and the ground box), one step per iteration.
// Each side reads the spheres' new positions, finds its overlapping pairs and (ours) dispatches
// the messages; the pairs each side found are reported beside a brute-force count taken once
// after the timed steps (ground contacts left out), so that a fast wrong answer shows. The
// query benchmarks add one radius-8 overlap query per ten spheres, ours through
// OverlapSphereNonAlloc, Bullet's through contactTest with a sphere object.
//
// Built only when Bullet is installed (scripts/install-bench-deps.sh), never for players.
#include <benchmark/benchmark.h>

#include <btBulletCollisionCommon.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/Backends/Headless/HeadlessDriver.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Platform/AllocationCount.h"
#include "engine/Runtime/Runtime.h"
#include "shared/SphereField.h"

namespace {

using Bench::SphereField;

constexpr int kWarmUpSteps = 100;
constexpr float kQueryRadius = 8.0f;

Engine::PhysicsWorld& OurWorld() { return Engine::Runtime::Instance().System<Engine::PhysicsWorld>(); }

/// Bullet's collision world (no dynamics) holding the same spheres and ground.
class BulletScene {
public:
    explicit BulletScene(const SphereField& field)
        : _dispatcher(&_configuration), _world(&_dispatcher, &_broadphase, &_configuration),
          _groundShape(btVector3(field.side() * 0.5f, 0.5f, field.side() * 0.5f)) {
        _ground.setCollisionShape(&_groundShape);
        _ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(field.side() * 0.5f, -0.5f, field.side() * 0.5f)));
        _ground.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        _world.addCollisionObject(&_ground);
        for (std::size_t i = 0; i < field.size(); ++i) {
            _shapes.push_back(std::make_unique<btSphereShape>(field.RadiusOf(i)));
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(_shapes.back().get());
            object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
            _world.addCollisionObject(object.get());
            _objects.push_back(std::move(object));
        }
        Sync(field);
    }

    /// Writes the spheres' positions and finds the pairs.
    void Step(const SphereField& field) {
        Sync(field);
        _world.performDiscreteCollisionDetection();
    }

    /// Sphere pairs with at least one contact point after the last step.
    std::size_t SpherePairs() {
        std::size_t pairs = 0;
        for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* manifold = _dispatcher.getManifoldByIndexInternal(i);
            if (manifold->getNumContacts() > 0 && manifold->getBody0() != &_ground && manifold->getBody1() != &_ground) {
                ++pairs;
            }
        }
        return pairs;
    }

    /// The objects touching a sphere at `centre`.
    int Overlap(const Engine::Vector3& centre) {
        _probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(centre.x, centre.y, centre.z)));
        Counter counter;
        _world.contactTest(&_probe, counter);
        return counter.count;
    }

private:
    struct Counter final : btCollisionWorld::ContactResultCallback {
        int count = 0;
        const btCollisionObject* last = nullptr;
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper* other, int, int) override {
            // One entry per object: contact points of one object come together.
            if (other->getCollisionObject() != last) {
                last = other->getCollisionObject();
                ++count;
            }
            return 0;
        }
    };

    void Sync(const SphereField& field) {
        for (std::size_t i = 0; i < field.size(); ++i) {
            const Engine::Vector3 p = field.PositionOf(i);
            _objects[i]->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        }
    }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btCollisionWorld _world;
    btBoxShape _groundShape;
    btCollisionObject _ground;
    std::vector<std::unique_ptr<btSphereShape>> _shapes;
    std::vector<std::unique_ptr<btCollisionObject>> _objects;
    btSphereShape _probeShape{kQueryRadius};
    btCollisionObject _probe = [this] {
        btCollisionObject probe;
        probe.setCollisionShape(&_probeShape);
        return probe;
    }();
};

void ReportPairs(benchmark::State& state, const SphereField& field, std::size_t found) {
    state.counters["pairs"] = static_cast<double>(found);
    state.counters["pairs_brute_force"] = static_cast<double>(field.BruteForcePairs());
}

void RunOurs(benchmark::State& state, bool queries) {
    Engine::HeadlessDriver driver;
    SphereField field(static_cast<int>(state.range(0)));
    Engine::Physics::SetAutoSyncTransforms(false);
    std::array<Engine::Collider*, 256> buffer{};
    const auto step = [&] {
        field.Move();
        OurWorld().Step(Engine::FramePhase::FixedStep);
        int found = 0;
        for (std::size_t i = 0; queries && i < field.size(); i += 10) {
            found += Engine::Physics::OverlapSphereNonAlloc(field.PositionOf(i), kQueryRadius, buffer);
        }
        benchmark::DoNotOptimize(found);
    };
    for (int i = 0; i < kWarmUpSteps; ++i) {
        step();
    }
    const auto before = Engine::AllocationCount();
    for (auto _ : state) {
        step();
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(Engine::AllocationCount() - before) / static_cast<double>(state.iterations());
    // Every sphere also touches the ground.
    ReportPairs(state, field, OurWorld().contactCount() - field.size());
}

void RunBullet(benchmark::State& state, bool queries) {
    Engine::HeadlessDriver driver;
    SphereField field(static_cast<int>(state.range(0)));
    BulletScene bullet(field);
    const auto step = [&] {
        field.Move();
        bullet.Step(field);
        int found = 0;
        for (std::size_t i = 0; queries && i < field.size(); i += 10) {
            found += bullet.Overlap(field.PositionOf(i));
        }
        benchmark::DoNotOptimize(found);
    };
    for (int i = 0; i < kWarmUpSteps; ++i) {
        step();
    }
    const auto before = Engine::AllocationCount();
    for (auto _ : state) {
        step();
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(Engine::AllocationCount() - before) / static_cast<double>(state.iterations());
    ReportPairs(state, field, bullet.SpherePairs());
}

void BM_PeerOursContacts(benchmark::State& state) { RunOurs(state, false); }
void BM_PeerBulletContacts(benchmark::State& state) { RunBullet(state, false); }
void BM_PeerOursContactsAndQueries(benchmark::State& state) { RunOurs(state, true); }
void BM_PeerBulletContactsAndQueries(benchmark::State& state) { RunBullet(state, true); }

} // namespace

BENCHMARK(BM_PeerOursContacts)->Arg(2'000)->Arg(8'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PeerBulletContacts)->Arg(2'000)->Arg(8'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PeerOursContactsAndQueries)->Arg(2'000)->Arg(8'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PeerBulletContactsAndQueries)->Arg(2'000)->Arg(8'000)->Unit(benchmark::kMicrosecond);
