// The window's picture. Under a virtual X server, the window run's drawing test scene must show
// each thing exactly where the camera (or the canvas) puts it, and a scripted click must reach
// the button it lands on. In this process, the same painter draws without any display.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include "RunBinary.h"
#include "app/DrawingTestScene.h"
#include "engine/Backends/Headless/HeadlessDriver.h"
#include "engine/Backends/Sdl/OffscreenPicture.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Screen.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"

namespace {

using Layout = App::DrawingTestLayout;
using Engine::Vector2;
using Engine::Vector3;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

Rgb ToRgb(Engine::Color color) {
    auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255.0f)); };
    return {byte(color.r), byte(color.g), byte(color.b)};
}

bool Near(Rgb a, Rgb b, int tolerance = 40) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// The saved picture, read back with SDL_image into RGBA bytes.
class Picture {
  public:
    explicit Picture(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) {
            return;
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) {
            return;
        }
        _width = rgba->w;
        _height = rgba->h;
        const auto* bytes = static_cast<const unsigned char*>(rgba->pixels);
        for (int row = 0; row < _height; ++row) {
            _pixels.insert(_pixels.end(), bytes + row * rgba->pitch, bytes + row * rgba->pitch + 4 * _width);
        }
        SDL_FreeSurface(rgba);
    }

    bool loaded() const { return _width > 0 && _height > 0; }
    int width() const { return _width; }
    int height() const { return _height; }

    /// The pixel under an engine screen point (pixels from the bottom-left, y up).
    Rgb At(Vector2 screen) const {
        const int column = static_cast<int>(std::floor(screen.x));
        const int row = _height - 1 - static_cast<int>(std::floor(screen.y));
        if (column < 0 || column >= _width || row < 0 || row >= _height) {
            return {-1000, -1000, -1000};
        }
        const std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(_width) + column) * 4;
        return {_pixels[at], _pixels[at + 1], _pixels[at + 2]};
    }

    /// Whether the point and its eight neighbours all show `expected`.
    bool Shows(Vector2 screen, Rgb expected) const {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (!Near(At(screen + Vector2(static_cast<float>(dx), static_cast<float>(dy))), expected)) {
                    return false;
                }
            }
        }
        return true;
    }

    int CountNear(Vector2 centre, Vector2 halfSize, Rgb expected) const {
        int count = 0;
        for (float x = centre.x - halfSize.x; x <= centre.x + halfSize.x; x += 1.0f) {
            for (float y = centre.y - halfSize.y; y <= centre.y + halfSize.y; y += 1.0f) {
                count += Near(At({x, y}), expected) ? 1 : 0;
            }
        }
        return count;
    }

  private:
    int _width = 0;
    int _height = 0;
    std::vector<unsigned char> _pixels;
};

// Where the scene's camera shows world points, on a screen the size of the picture.
class LayoutCamera {
  public:
    LayoutCamera(int width, int height) {
        Engine::Screen::SetResolution(width, height);
        Engine::GameObject* object = Engine::GameObject::Create("Camera");
        object->transform().SetPosition(Layout::kCameraPosition);
        object->transform().LookAt(Layout::kCameraTarget);
        _camera = object->AddComponent<Engine::Camera>();
        _camera->SetFieldOfView(Layout::kFieldOfView);
    }
    ~LayoutCamera() { Engine::Screen::ResetToDefaults(); }

    Vector2 ToScreen(Vector3 world) const { return _camera->WorldToScreenPoint(world).xy(); }

  private:
    Engine::HeadlessDriver _driver;
    Engine::Camera* _camera = nullptr;
};

struct WindowRunResult {
    int exitCode = -1;
    std::string log;
};

WindowRunResult RunInWindow(const std::filesystem::path& folder, const std::string& arguments) {
    const auto logPath = folder / "log.txt";
    // Tests run side by side: each starts its search for a free display elsewhere, so that two
    // virtual servers do not race for the same number.
    const std::string display = std::to_string(100 + ::getpid() % 800);
    // The X and GL client libraries keep allocations to the end of the process; a sanitizer build
    // must not count those as the game's leaks.
    const std::string noLeakCheck = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" ";
    const std::string command = noLeakCheck + "xvfb-run -a -n " + display + " -s \"-screen 0 1080x1920x24\" \"" +
                                std::string(VELMORINE_BINARY) + "\" " + arguments + " > \"" + logPath.string() +
                                "\" 2>&1";
    const int status = std::system(command.c_str());
    WindowRunResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream file(logPath);
    std::stringstream text;
    text << file.rdbuf();
    result.log = text.str();
    return result;
}

std::string ClickAt(Vector2 screen, int frame) {
    return "--script-click " + std::to_string(static_cast<int>(screen.x)) + "," +
           std::to_string(static_cast<int>(screen.y)) + "@" + std::to_string(frame);
}

class WindowRun : public ::testing::Test {
  protected:
    void SetUp() override {
        if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) {
            GTEST_SKIP() << "xvfb-run is not installed";
        }
        folder =
            E2E::FreshFolder("window-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    void TearDown() override {
        if (!folder.empty()) {
            std::filesystem::remove_all(folder);
        }
    }

    std::filesystem::path folder;
};

// The button's centre on the default 540 x 960 window; the picture test checks that size.
const Vector2 kButtonCentre{270.0f, Layout::kButtonCentreFromBottom.y};

TEST_F(WindowRun, DrawingSceneShowsEachThingWhereTheCameraPutsIt) {
    const auto shot = folder / "shot.png";
    const auto run = RunInWindow(folder, "--test-scene drawing --frames 120 --screenshot \"" + shot.string() + "\"");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const Picture picture(shot.string());
    ASSERT_TRUE(picture.loaded()) << "no readable PNG at " << shot;
    EXPECT_EQ(picture.width(), 540);
    EXPECT_EQ(picture.height(), 960);

    const LayoutCamera camera(picture.width(), picture.height());
    const struct {
        const char* what;
        Vector2 at;
        Engine::Color color;
    } expectations[] = {
        {"red square", camera.ToScreen(Layout::kSquareCentre), Layout::kSquareColor},
        {"green line", camera.ToScreen((Layout::kLineFrom + Layout::kLineTo) * 0.5f), Layout::kLineColor},
        {"yellow particles", camera.ToScreen(Layout::kParticlesCentre), Layout::kParticleColor},
        // Left of the label, inside the button.
        {"button", kButtonCentre - Vector2(0.4f * Layout::kButtonSize.x, 0.0f), Layout::kButtonColor},
        {"background above the scene", {270.0f, 900.0f}, Layout::kBackground},
        {"background between square and line", camera.ToScreen({-0.1f, 0.0f, 1.5f}), Layout::kBackground},
    };
    for (const auto& expected : expectations) {
        EXPECT_TRUE(picture.Shows(expected.at, ToRgb(expected.color)))
            << expected.what << " expected " << Describe(ToRgb(expected.color)) << " at (" << expected.at.x << ", "
            << expected.at.y << "), found " << Describe(picture.At(expected.at));
    }

    // Glyphs are thin: count the text's pixels around its centre rather than sampling one.
    const Vector2 textCentre = camera.ToScreen(Layout::kTextCentre);
    EXPECT_GT(picture.CountNear(textCentre, {60.0f, 30.0f}, ToRgb(Layout::kTextColor)), 300)
        << "no white text around (" << textCentre.x << ", " << textCentre.y << ")";
    EXPECT_EQ(picture.CountNear({270.0f, 900.0f}, {60.0f, 30.0f}, ToRgb(Layout::kTextColor)), 0);
}

TEST_F(WindowRun, ScriptedClickOnTheButtonClicksIt) {
    const auto run = RunInWindow(folder, "--test-scene drawing --frames 40 " + ClickAt(kButtonCentre, 20));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("Button clicked"), std::string::npos) << run.log;
}

TEST_F(WindowRun, ScriptedClickBesideTheButtonDoesNot) {
    // Just above the button, so a click that reaches whatever button exists is caught.
    const Vector2 above = kButtonCentre + Vector2(0.0f, Layout::kButtonSize.y);
    const auto run = RunInWindow(folder, "--test-scene drawing --frames 40 " + ClickAt(above, 20));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.log.find("Button clicked"), std::string::npos) << run.log;
}

// An orthographic camera looking straight down, a sprite left in its object's XY plane (edge-on
// from above, so it must turn to face the camera) and a half-filled UI bar.
TEST(WindowOffscreenPicture, EdgeOnSpriteFacesTheCameraAndFilledImageShowsItsFilledPart) {
    using namespace Engine;
    HeadlessDriver driver;
    Screen::SetResolution(300, 200);
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->transform().SetPosition({0.0f, 10.0f, 0.0f});
    cameraObject->transform().SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetBackgroundColor(Color::black());

    GameObject* spriteObject = GameObject::Create("Sprite");
    spriteObject->transform().SetPosition({-3.0f, 0.0f, 1.0f});
    auto* sprite = spriteObject->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::CreateShape(SpriteShape::Rectangle, Color::white()));
    sprite->SetColor(Color::red());

    GameObject* canvasObject = GameObject::CreateUI("Canvas");
    canvasObject->AddComponent<Canvas>();
    GameObject* barObject = GameObject::CreateUI("Bar", &canvasObject->transform());
    auto& bar = static_cast<RectTransform&>(barObject->transform());
    bar.SetAnchorMin({0.0f, 0.0f});
    bar.SetAnchorMax({0.0f, 0.0f});
    bar.SetPivot({0.0f, 0.0f});
    bar.SetAnchoredPosition({150.0f, 20.0f});
    bar.SetSizeDelta({100.0f, 40.0f});
    auto* image = barObject->AddComponent<Image>();
    image->SetSprite(Sprite::CreateShape(SpriteShape::Rectangle, Color::white()));
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillAmount(0.5f);
    image->SetColor(Color::blue());
    driver.Step();

    const auto folder = E2E::FreshFolder("offscreen");
    const auto path = (folder / "picture.png").string();
    ASSERT_TRUE(Sdl::OffscreenPicture::Save(path));
    const Picture picture(path);
    ASSERT_TRUE(picture.loaded());
    EXPECT_EQ(picture.width(), 300);
    const Vector2 spriteAt = camera->WorldToScreenPoint(spriteObject->transform().position()).xy();
    EXPECT_TRUE(picture.Shows(spriteAt, {255, 0, 0})) << "found " << Describe(picture.At(spriteAt));
    EXPECT_TRUE(picture.Shows({170.0f, 40.0f}, {0, 0, 255})) << "found " << Describe(picture.At({170.0f, 40.0f}));
    EXPECT_TRUE(picture.Shows({230.0f, 40.0f}, {0, 0, 0})) << "found " << Describe(picture.At({230.0f, 40.0f}));
    Screen::ResetToDefaults();
    std::filesystem::remove_all(folder);
}

// In the window as headless: broken content shows its error first, then the run ends non-zero.
TEST_F(WindowRun, BrokenContentShowsTheErrorAndEndsWithANonZeroExit) {
    const auto assets = E2E::CopyShippedContent(folder);
    E2E::SetContentValue(assets, "Settings/Levels/Level_1.json", "/fields/_wavesCollection/_waveSettings", "[]");
    const auto shot = folder / "shot.png";
    const auto run = RunInWindow(folder, "--frames 30 --assets \"" + assets.string() + "\" --data-dir \"" + (folder / "data").string() +
                                             "\" --screenshot \"" + shot.string() + "\"");
    EXPECT_NE(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("Settings/Levels/Level_1.json: LevelSettings: field '_wavesCollection._waveSettings'"), std::string::npos)
        << run.log;
    EXPECT_TRUE(Picture(shot.string()).loaded()) << "the window was shown with the error";
}

} // namespace
