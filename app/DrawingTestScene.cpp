/*
 * Fills the active scene with one camera and five drawn things, placed and coloured by the
 * constants in DrawingTestLayout, so a test that reads the same constants knows where to look and
 * which colour to expect. The square, line, particles and text lie in world space, one to each
 * quarter of the ground around the origin, while the button belongs to a canvas. None of the Add
 * functions uses an object made by another.
 */
#include "DrawingTestScene.h"

#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Platform/Log.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Rendering/TextMeshRenderer.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace App {

namespace {

using Layout = DrawingTestLayout;
using namespace Engine;

// Flat things lie on the ground: their local XY plane turned onto X-Z, facing up.
const Quaternion kOnTheGround = Quaternion::Euler(90.0f, 0.0f, 0.0f);

void AddCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag(Camera::kMainCameraTag);
    object->transform().SetPosition(Layout::kCameraPosition);
    // LookAt turns the camera from where it stands, so the position has to be set first.
    object->transform().LookAt(Layout::kCameraTarget);
    auto* camera = object->AddComponent<Camera>();
    camera->SetFieldOfView(Layout::kFieldOfView);
    camera->SetBackgroundColor(Layout::kBackground);
}

void AddSquare() {
    GameObject* object = GameObject::Create("Red Square");
    object->transform().SetPosition(Layout::kSquareCentre);
    object->transform().SetRotation(kOnTheGround);
    constexpr float kPixelsPerUnit = 100.0f;
    // 1.2 units at 100 pixels per unit make a 120 pixel shape, which the same ratio brings back to
    // 1.2 units in the world. The shape is white so that the renderer's colour shows unchanged.
    Sprite* sprite =
        Sprite::CreateShape(SpriteShape::Rectangle, Color::white(),
                            Vector2(Layout::kSquareSize, Layout::kSquareSize) * kPixelsPerUnit, kPixelsPerUnit);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetColor(Layout::kSquareColor);
}

void AddLine() {
    GameObject* object = GameObject::Create("Green Line");
    auto* line = object->AddComponent<LineRenderer>();
    line->SetPositions({Layout::kLineFrom, Layout::kLineTo});
    line->SetStartWidth(Layout::kLineWidth);
    line->SetEndWidth(Layout::kLineWidth);
    line->SetStartColor(Layout::kLineColor);
    line->SetEndColor(Layout::kLineColor);
}

// Still particles that live for the whole run, so they pile up on the emitter's point.
void AddParticles() {
    GameObject* object = GameObject::Create("Yellow Particles");
    object->transform().SetPosition(Layout::kParticlesCentre);
    auto* particles = object->AddComponent<ParticleSystem>();
    ParticleMainModule& main = particles->main();
    main.startSpeed = 0.0f;
    main.startLifetime = 1000.0f;
    main.startSize = Layout::kParticleSize;
    main.startColor = Layout::kParticleColor;
    // At 5 a second the limit of 10 is reached after about two seconds; with a lifetime of 1000
    // seconds none has to be replaced in a short run.
    main.maxParticles = 10;
    particles->emission().rateOverTime = 5.0f;
    particles->shape().enabled = false;
    particles->Play();
}

void AddWorldText() {
    GameObject* object = GameObject::Create("World Text");
    object->transform().SetPosition(Layout::kTextCentre);
    object->transform().SetRotation(kOnTheGround);
    auto* text = object->AddComponent<TextMeshRenderer>();
    text->SetText("<b>Text</b>");
    text->SetFontSize(Layout::kTextFontSize);
    text->SetColor(Layout::kTextColor);
    text->SetRectSize({3.0f, 1.5f});
}

void AddButton() {
    GameObject* canvasObject = GameObject::CreateUI("Canvas");
    canvasObject->AddComponent<Canvas>();
    // The raycaster lets pointer input find the button; without it the canvas is drawn but clicks
    // do not reach it.
    canvasObject->AddComponent<GraphicRaycaster>();

    GameObject* buttonObject = GameObject::CreateUI("Button", &canvasObject->transform());
    auto& rect = static_cast<RectTransform&>(buttonObject->transform());
    rect.SetAnchorMin({0.5f, 0.0f});
    rect.SetAnchorMax({0.5f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    // Both anchors sit at the bottom centre and the pivot is the button's middle, so 160 up with a
    // height of 90 covers 115 to 205 above the bottom edge.
    rect.SetAnchoredPosition(Layout::kButtonCentreFromBottom);
    rect.SetSizeDelta(Layout::kButtonSize);
    auto* image = buttonObject->AddComponent<Image>();
    image->SetColor(Layout::kButtonColor);
    auto* button = buttonObject->AddComponent<Button>();
    button->onClick().AddListener([] { Log::Info("Button clicked"); });

    GameObject* labelObject = GameObject::CreateUI("Label", &buttonObject->transform());
    auto& labelRect = static_cast<RectTransform&>(labelObject->transform());
    labelRect.SetAnchorMin({0.0f, 0.0f});
    labelRect.SetAnchorMax({1.0f, 1.0f});
    labelRect.SetSizeDelta({0.0f, 0.0f});
    auto* label = labelObject->AddComponent<Text>();
    label->SetText("Click me");
    label->SetFontSize(32.0f);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(Color::white());
    // The label covers the whole button, so as a raycast target it would be hit before the image
    // beneath.
    label->SetRaycastTarget(false);
}

} // namespace

void BuildDrawingTestScene() {
    AddCamera();
    AddSquare();
    AddLine();
    AddParticles();
    AddWorldText();
    AddButton();
}

} // namespace App
