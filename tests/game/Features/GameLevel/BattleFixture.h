/*
 * Builds a small battle that a test can start, steer and observe. BattleFixture creates the level
 * object with its services, main point and areas, connects them in Assemble and injects them from
 * a container of test doubles. A test then calls Start with waves made by Wave and Bots, ends
 * waves by killing bots, and reads the announced waves, wins and losses that the fixture's
 * handlers noted. Bot deaths travel as events on the bus, and the bus's handler count shows
 * whether subscriptions were released.
 */
#pragma once
// A level assembled in code, with a test bot, a bus that counts its handlers, a recording
// analytics facade and recording scope services, so that the battle flow runs without the
// shipped content.
#include "Core/Services/Events/IEventBus.h"
#include "Features/Bots/BotCommandsComponents/BotCommandReceiver.h"
#include "Features/Bots/MainComponents/ABattleBot.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/GameLevel/Data/LevelSettings.h"
#include "Features/GameLevel/Services/LevelManagementService.h"
#include "Features/GameLevel/Services/SpawnBotsService.h"
#include "Features/MainPoints/MainPoint.h"
#include "Modules/Analytic/IAnalyticService.h"
#include "Support/GameTest.h"
#include "Support/LevelServiceDoubles.h"
#include "engine/Assets/ClassRegistry.h"
#include "engine/Assets/Prefab.h"
#include "engine/Injection/Container.h"
#include "engine/Injection/ContainerBuilder.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Time/Time.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace GameLevelTests {

using namespace Features::GameLevel;
using Features::Bots::MainComponents::ABot;
namespace GlobalEvents = Features::Events::GlobalEvents;

/// A battle bot whose life the test decides: Kill marks it dead and reports the death on the
/// bot's bus, as a bot's stats do.
class TestBot final : public Features::Bots::MainComponents::ABattleBot {
  public:
    // The template holds only the test bot, so the command receiver is added here, before the base
    // class runs its own setup. The check keeps a repeated call from adding a second one.
    void Initialize(Engine::Transform* bulletsContainer) override {
        if (!HasCommandReceiver()) {
            SetCommandReceiver(gameObject().AddComponent<Features::Bots::BotCommandsComponents::BotCommandReceiver>());
        }
        ABattleBot::Initialize(bulletsContainer);
    }
    bool IsAlive() const override { return !_dead; }
    void Kill() {
        // Set before the event goes out, so a handler that asks IsAlive during the event already
        // gets false. Without a bus only the flag changes.
        _dead = true;
        if (HasEventBus()) {
            EventBus()->Publish(GlobalEvents::BotDiedEvent{});
        }
    }
    // False when there is no receiver, in which case target is left untouched, or when the
    // receiver has no global move target to give.
    bool TryGetDestination(Engine::Vector3& target) const {
        return HasCommandReceiver() && CommandReceiver()->TryGetGlobalMoveTarget(target);
    }

  private:
    bool _dead = false;
};

/// Keeps handlers like the game's bus (duplicates ignored, subscription order) and counts them.
class CountingEventBus final : public Core::Services::Events::IEventBus {
  public:
    // Done in this destructor rather than left to the base class, because the overrides and the
    // handler map below still exist here and would be gone by the time the base destructor runs.
    ~CountingEventBus() override { EndSubscriptions(); }

    // Adds up the handlers of all event types, so two for one event and one for another give 3. A
    // type whose handlers have all left keeps an empty list and adds nothing.
    std::size_t HandlerCount() const {
        std::size_t count = 0;
        for (const auto& [type, handlers] : _handlers) {
            count += handlers.size();
        }
        return count;
    }

  protected:
    void SubscribeErased(std::type_index type, ErasedHandler handler) override {
        auto& handlers = _handlers[type];
        for (const auto& existing : handlers) {
            // A handler with a known identity is dropped, so it is called once per event and keeps
            // its first place in the order.
            if (existing.identity == handler.identity) {
                return;
            }
        }
        handlers.push_back(std::move(handler));
    }
    void UnsubscribeErased(std::type_index type, const Engine::HandlerIdentity& identity) override {
        auto& handlers = _handlers[type];
        for (auto it = handlers.begin(); it != handlers.end(); ++it) {
            if (it->identity == identity) {
                // Erasing keeps the order of the remaining handlers. The immediate return matters,
                // since the iterator is no longer valid, and identities are unique within a list,
                // so there is nothing more to find. An unknown identity is ignored.
                handlers.erase(it);
                return;
            }
        }
    }
    void PublishErased(std::type_index type, void* eventData, const std::string&) override {
        // Works on a copy because a handler may subscribe or unsubscribe while it runs, which
        // would otherwise invalidate the loop. As a result, a handler removed during the event is
        // still called this time, and one added is first called for the next event.
        const auto snapshot = _handlers[type];
        for (const auto& handler : snapshot) {
            handler.invoke(eventData);
        }
    }

  private:
    std::unordered_map<std::type_index, std::vector<ErasedHandler>> _handlers;
};

// Notes the level start, complete and fail calls in order as plain text and ignores the rest. It
// reports itself as initialized and never as a first launch.
struct RecordingAnalytics final : Modules::Analytic::IAnalyticFacade {
    std::vector<std::string> calls;
    bool IsInitialized() const override { return true; }
    bool IsFirstLaunch() override { return false; }
    void Initialize() override {}
    void LogLevelStart(int level, int location) override { Record("start", {level, location}); }
    void LogLevelComplete(int level, int location) override { Record("complete", {level, location}); }
    void LogLevelFail(int level, int location, int wave) override { Record("fail", {level, location, wave}); }
    void ReportApplicationLaunchFinished() override {}
    // Joins the name and the values with spaces, so LogLevelFail(2, 1, 3) is stored as "fail 2 1
    // 3", with the wave last.
    void Record(std::string call, const std::vector<int>& values) {
        for (int value : values) {
            call += " " + std::to_string(value);
        }
        calls.push_back(std::move(call));
    }
};

inline void RegisterTestBot() {
    // The registry is shared by all tests in the process while a fixture is built for each, so the
    // flag limits registration to the first call. As the function is inline, every source file
    // that includes it sees the same flag.
    static bool registered = false;
    if (!registered) {
        Engine::ClassRegistry::Register<TestBot>("GameLevelTestBot");
        registered = true;
    }
}

/// A one-object template carrying the test bot.
inline Engine::PrefabRef<ABot> MakeBotPrefab() {
    // Has to run first, because the component template below looks the class up by its registered
    // name.
    RegisterTestBot();
    auto tree = std::make_shared<Engine::ObjectTree>();
    tree->file = "Tests/TestBot.prefab.json";
    Engine::NodeTemplate node;
    node.name = "TestBot";
    node.path = "TestBot";
    Engine::ComponentTemplate component;
    component.type = Engine::ClassRegistry::Find("GameLevelTestBot");
    component.path = "TestBot/GameLevelTestBot";
    node.components.push_back(component);
    tree->nodes.push_back(node);
    // Roots are indexes into the node list, so 0 refers to the single node added just above.
    tree->roots.push_back(0);
    return Engine::PrefabRef<ABot>(Engine::CreateObject<Engine::Prefab>(tree->file, tree));
}

/// A resolver holding everything a level is injected with.
inline std::shared_ptr<Engine::Container> LevelContainer(const std::shared_ptr<Core::Services::Events::IEventBus>& bus,
                                                         const std::shared_ptr<Modules::Analytic::IAnalyticFacade>& analytics,
                                                         const GameTests::LevelServices& services,
                                                         Engine::Ref<Data::GameSettings> gameSettings) {
    Engine::ContainerBuilder builder;
    builder.RegisterInstance<Core::Services::Events::IEventBus>(bus);
    builder.RegisterInstance<Modules::Analytic::IAnalyticFacade>(analytics);
    // Registers the scope's services together with the settings, on top of the bus and analytics
    // that the test keeps its own pointers to.
    services.Register(builder, gameSettings);
    return builder.Build();
}

inline Data::WaveSettings Wave(Data::WaveType type, float duration, std::vector<Data::WaveItemSettings> items) {
    return Data::WaveSettings(type, duration, std::move(items));
}

// Members are initialised in declaration order before the constructor body, so the doubles and the
// prefab are ready when the level is put together. Derived tests can change the fields and call
// Assemble again to pass the new values on.
class BattleFixture : public GameTests::GameTest {
  protected:
    std::shared_ptr<CountingEventBus> bus = std::make_shared<CountingEventBus>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    GameTests::LevelServices services;
    std::shared_ptr<Engine::Container> container;
    Engine::PrefabRef<ABot> botPrefab = MakeBotPrefab();
    Data::GameSettings* gameSettings = Engine::CreateObject<Data::GameSettings>();
    Data::LevelSettings* levelSettings = Engine::CreateObject<Data::LevelSettings>();
    Engine::GameObject* levelObject = nullptr;
    Services::LevelManagementService* level = nullptr;
    Services::SpawnBotsService* spawner = nullptr;
    Features::MainPoints::MainPoint* mainPoint = nullptr;
    std::vector<Engine::BoxCollider*> spawnAreas;
    Engine::BoxCollider* destinationArea = nullptr;
    // Null unless a test provides an area. Assemble hands over the value it finds at the time, so
    // setting it later has no effect without another Assemble.
    Engine::BoxCollider* playerTeamArea = nullptr;
    std::vector<GlobalEvents::WaveStartedEvent> announced;
    // Filled together with announced, so entry i is the engine time at which wave event i arrived.
    std::vector<float> announcedAt;
    // Declared after the bus, so it is destroyed before the fixture lets go of its bus pointer.
    Core::Services::Events::Subscription wavesStarted;
    int wins = 0;
    // Stays at -1 until a win, which tells no win apart from a win at time 0.
    float wonAt = -1.0f;
    int losses = 0;

    BattleFixture() {
        container = LevelContainer(bus, analytics, services, gameSettings);
        levelObject = Engine::GameObject::Create("Level");
        level = levelObject->AddComponent<Services::LevelManagementService>();
        spawner = levelObject->AddComponent<Services::SpawnBotsService>();
        // Area returns the collider, and the main point is added to that collider's object so that
        // both sit together.
        mainPoint =
            Area("MainPoint", {0, 0, -12}, {1, 1, 1})->gameObject().AddComponent<Features::MainPoints::MainPoint>();
        spawnAreas = {Area("SpawnA", {-4, 0, 12}, {2, 1, 2}), Area("SpawnB", {4, 0, 12}, {2, 1, 2})};
        destinationArea = Area("Destination", {0, 0, -10}, {6, 1, 1});
        // The areas and the main point must exist by now, as Assemble reads them from the fields.
        // Injection follows, once both services hold their references.
        Assemble();
        container->InjectGameObject(*levelObject);
        // Subscribed before any test can call Start, so the first wave is recorded too. This
        // handler also counts towards the bus's HandlerCount, so compare counts with that in mind.
        wavesStarted = bus->Subscribe<GlobalEvents::WaveStartedEvent>([this](GlobalEvents::WaveStartedEvent& event) {
            announced.push_back(event);
            announcedAt.push_back(Engine::Time::time());
        });
        level->LevelCompleted.Add([this] {
            ++wins;
            wonAt = Engine::Time::time();
        });
        level->LevelFailed.Add([this] { ++losses; });
    }

    // Makes a trigger box under the level object. Being a trigger, it marks a region without
    // physically blocking the bots.
    Engine::BoxCollider* Area(const std::string& name, Engine::Vector3 position, Engine::Vector3 size) {
        auto* object = Engine::GameObject::Create(name, &levelObject->transform());
        object->transform().SetPosition(position);
        auto* area = object->AddComponent<Engine::BoxCollider>();
        area->SetSize(size);
        area->SetIsTrigger(true);
        return area;
    }

    // The level and the spawner each receive a pointer to the other, so both components must have
    // been added first. The level's own transform serves wherever a parent for created objects is
    // asked for.
    void Assemble() {
        std::vector<Engine::Ref<Engine::BoxCollider>> areas(spawnAreas.begin(), spawnAreas.end());
        spawner->Assemble({level, areas, destinationArea, gameSettings, playerTeamArea, &levelObject->transform(),
                           &levelObject->transform()});
        level->Assemble({spawner, gameSettings, mainPoint, &levelObject->transform()});
    }

    Data::WaveItemSettings Bots(int count, float delay) const {
        return Data::WaveItemSettings(botPrefab, count, delay);
    }

    // The waves are put into the settings before the battle starts from them, and each call
    // replaces the previous collection. Level and location ids default to 0 for tests that do not
    // look at them.
    void Start(std::vector<Data::WaveSettings> waves, int levelId = 0, int locationId = 0) {
        levelSettings->SetWavesCollection(Data::WavesCollection(5.0f, std::move(waves)));
        level->InitializeAndStartBattle(*levelSettings, levelId, locationId);
    }

    std::vector<TestBot*> SpawnedBots() const {
        std::vector<TestBot*> bots;
        for (const auto& bot : spawner->SpawnedBots()) {
            // An entry whose object is gone gives null and is skipped, as is a bot of another
            // class. A bot that was killed but whose object still exists is included, so this is
            // not a test of IsAlive.
            if (auto* alive = dynamic_cast<TestBot*>(bot.TryGet())) {
                bots.push_back(alive);
            }
        }
        return bots;
    }
    void KillAll() const {
        // Loops over the separate list that SpawnedBots returns, because each Kill publishes an
        // event whose handlers may change the spawner's own list.
        for (TestBot* bot : SpawnedBots()) {
            bot->Kill();
        }
    }
};

} // namespace GameLevelTests
