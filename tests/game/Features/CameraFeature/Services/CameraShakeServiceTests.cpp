/*
 * Runs the camera shake service on a real event bus with frames stepped by hand, and checks when a
 * shake starts, which axes it moves and where the camera ends up. Build writes the settings, makes
 * the camera and then wires the service in a fixed order: settings, Construct, a second of
 * waiting, Initialize. After that a test publishes damage events, steps frames and reads the
 * camera's local position.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "Core/Services/Events/Impl/EventBus.h"
#include "Features/CameraFeature/Services/Impl/CameraShakeService.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/GameLevel/GameLevelClasses.h"
#include "Support/GameTest.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Objects/Transform.h"
#include "engine/Platform/Errors.h"
#include "engine/Time/Time.h"

using Features::CameraFeature::Services::Impl::CameraShakeService;
using Features::Events::GlobalEvents::MainPointDamagedEvent;

namespace {

// Game settings come from a file of the test's own, as the camera switch has no setter.
class CameraShakeServiceTest : public GameTests::GameTest {
  protected:
    // The process id keeps test processes that run side by side out of each other's folder.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("velmorine-camera-shake-" + std::to_string(::getpid()));
    // The fixture holds its own reference, so the bus is still there to publish on after the
    // service has been destroyed.
    std::shared_ptr<Core::Services::Events::Impl::EventBus> bus =
        std::make_shared<Core::Services::Events::Impl::EventBus>();
    Engine::Camera* camera = nullptr;
    CameraShakeService* service = nullptr;
    // Differs from zero on each axis, so a camera reset to the origin would not pass for one put
    // back.
    const Engine::Vector3 start{1.0f, 2.0f, -10.0f};

    CameraShakeServiceTest() {
        Features::GameLevel::RegisterGameLevelClasses();
        std::filesystem::create_directories(root);
        Engine::AssetDatabase::SetRoot(root.string());
    }
    ~CameraShakeServiceTest() override {
        Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot);
        // With an error code remove_all reports failure instead of throwing, and an exception
        // leaving a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // Has to run before the other helpers: `camera` and `service` are null until then.
    void Build(bool enableShake) {
        std::ofstream(root / "Game.json") << R"({"type": "GameSettings", "fields": {"_cameraSettings": {"_enableCameraShake": )"
                                           << (enableShake ? "true" : "false") << "}}}";
        auto* rig = Engine::GameObject::Create("Rig");
        auto* cameraObject = Engine::GameObject::Create("Camera", &rig->transform());
        // The service is never handed the camera; the tag marks this one as the main camera.
        cameraObject->SetTag(Engine::Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<Engine::Camera>();
        cameraObject->transform().SetLocalPosition(start);
        service = Engine::GameObject::Create("Shake")->AddComponent<CameraShakeService>();
        service->SetGameSettings(Engine::AssetDatabase::Load<Features::GameLevel::Data::GameSettings>("Game.json"));
        service->Construct(bus);
        driver.RunForSeconds(1.0); // past the cooldown counted from time 0
        service->Initialize();
    }
    Engine::Vector3 CameraPosition() const { return camera->transform().localPosition(); }
    void Damage() { bus->Publish(MainPointDamagedEvent{}); }
};

TEST_F(CameraShakeServiceTest, ShakeMovesOnlyLocalXAndYThenEndsOnTheStoredPositionAlsoWhilePaused) {
    Build(true);
    // Scaled time stands still from here, so a shake timed by it would never reach its end.
    Engine::Time::SetTimeScale(0.0f);
    Damage();
    EXPECT_TRUE(service->IsShaking());
    // Gathered over all the frames, since the offset of a single frame proves little.
    bool moved = false;
    for (int frame = 0; frame < 17; ++frame) { // 0.28 s of unscaled time
        moved = moved || CameraPosition() != start;
        EXPECT_EQ(CameraPosition().z, start.z);
        driver.Step();
    }
    EXPECT_TRUE(moved);
    driver.Step(3);
    EXPECT_FALSE(service->IsShaking());
    EXPECT_EQ(CameraPosition(), start);
}

TEST_F(CameraShakeServiceTest, RequestsCloserThanTheCooldownGiveOneShake) {
    Build(true);
    struct Case {
        int framesApart;
        bool secondShakes;
    };
    // At 60 frames a second the gaps are 0.5 s, 0.9 s and 1 s. The first is refused and the other
    // two are accepted, so the cooldown ends after 0.5 s and by 0.9 s.
    for (const Case c : {Case{30, false}, Case{54, true}, Case{60, true}}) {
        SCOPED_TRACE(c.framesApart);
        // Lets the cooldown left by the previous case run out, so the first request of this one is
        // accepted.
        driver.RunForSeconds(1.0);
        Damage();
        driver.Step(c.framesApart);
        // The first shake has to be over, or the check below could see it instead of the second.
        ASSERT_FALSE(service->IsShaking());
        Damage();
        EXPECT_EQ(service->IsShaking(), c.secondShakes);
    }
}

TEST_F(CameraShakeServiceTest, DisabledShakeNeverLooksForTheCameraNorMovesIt) {
    Build(false);
    Damage();
    driver.Step(5);
    // The camera reference stays unset, which shows that the lookup itself is skipped and not just
    // the movement.
    EXPECT_FALSE(service->MainCamera().IsSet());
    EXPECT_EQ(CameraPosition(), start);
}

TEST_F(CameraShakeServiceTest, DestroyingTheServiceMidShakePutsTheCameraBackAndStopsListening) {
    Build(true);
    Damage();
    driver.Step(3);
    Engine::Object::Destroy(&service->gameObject());
    // Gives the requested destruction a frame to run before the position is read.
    driver.Step();
    EXPECT_EQ(CameraPosition(), start);
    // Waits out the cooldown, so that it cannot be what keeps the camera still after the next
    // event.
    driver.RunForSeconds(1.0);
    Damage(); // a handler of the destroyed service would touch released memory
    EXPECT_EQ(CameraPosition(), start);
}

TEST_F(CameraShakeServiceTest, MissingEventBusIsNamed) {
    auto* shake = Engine::GameObject::Create("Shake")->AddComponent<CameraShakeService>();
    try {
        shake->Construct(nullptr);
        FAIL() << "no error";
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "eventBus");
    }
}

} // namespace
