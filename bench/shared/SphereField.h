#pragma once
// Moving sphere triggers on a ground plane, shared by the physics benchmark and the peer one.
//
// The spheres (radius 1 to 8) wander over a square of the X-Z plane that grows with their
// number, so that the density stays that of 2,000 spheres on 200 x 200: every sphere has about
// the same number of neighbours at every size, and a cost that grows linearly with the number
// of colliders shows as a flat cost per collider. The ground is one big solid box under them
// all. Every sphere carries a receiver, so the messages of each step are dispatched too.
#include <cmath>
#include <vector>

#include "engine/Math/Random.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/ITriggerReceiver.h"
#include "engine/Physics/SphereCollider.h"

namespace Bench {

class ContactCounter final : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    void OnTriggerEnter(Engine::Collider&) override { ++enters; }
    void OnTriggerExit(Engine::Collider&) override { ++exits; }
    int enters = 0;
    int exits = 0;
};

class SphereField {
public:
    struct Wanderer {
        Engine::Transform* transform;
        float radius;
        Engine::Vector3 velocity; // units per step
    };

    explicit SphereField(int count) : _side(200.0f * std::sqrt(static_cast<float>(count) / 2000.0f)) {
        Engine::Random::InitState(7);
        auto* ground = Engine::GameObject::Create("Ground");
        ground->transform().SetPosition({_side * 0.5f, -0.5f, _side * 0.5f});
        ground->AddComponent<Engine::BoxCollider>()->SetSize({_side, 1.0f, _side});
        for (int i = 0; i < count; ++i) {
            auto* object = Engine::GameObject::Create("Sphere");
            object->transform().SetPosition({Engine::Random::Range(0.0f, _side), 0.0f, Engine::Random::Range(0.0f, _side)});
            auto* sphere = object->AddComponent<Engine::SphereCollider>();
            const float radius = Engine::Random::Range(1.0f, 8.0f);
            sphere->SetRadius(radius);
            sphere->SetIsTrigger(true);
            object->AddComponent<ContactCounter>();
            const float angle = Engine::Random::Range(0.0f, 6.2831853f);
            const float speed = Engine::Random::Range(0.02f, 0.2f);
            _wanderers.push_back({&object->transform(), radius, {std::cos(angle) * speed, 0.0f, std::sin(angle) * speed}});
        }
    }

    /// Moves every sphere by writing its position, bouncing off the square's edges.
    void Move() {
        for (Wanderer& w : _wanderers) {
            Engine::Vector3 p = w.transform->position() + w.velocity;
            if (p.x < 0.0f || p.x > _side) {
                w.velocity.x = -w.velocity.x;
            }
            if (p.z < 0.0f || p.z > _side) {
                w.velocity.z = -w.velocity.z;
            }
            p = w.transform->position() + w.velocity;
            w.transform->SetPosition(p);
        }
    }

    /// Pairs of overlapping spheres by testing every pair (the ground left out).
    std::size_t BruteForcePairs() const {
        std::size_t pairs = 0;
        for (std::size_t i = 0; i < _wanderers.size(); ++i) {
            for (std::size_t k = i + 1; k < _wanderers.size(); ++k) {
                const float reach = _wanderers[i].radius + _wanderers[k].radius;
                if ((PositionOf(i) - PositionOf(k)).sqrMagnitude() <= reach * reach) {
                    ++pairs;
                }
            }
        }
        return pairs;
    }

    Engine::Vector3 PositionOf(std::size_t i) const { return _wanderers[i].transform->position(); }
    float RadiusOf(std::size_t i) const { return _wanderers[i].radius; }
    std::size_t size() const { return _wanderers.size(); }
    float side() const { return _side; }

private:
    float _side;
    std::vector<Wanderer> _wanderers;
};

} // namespace Bench
