/*
 * Builds a small scene by hand, a tagged camera for the dark background and a canvas with one
 * text, so that the error can be shown without loading the content that failed.
 */
#include "ContentErrorScene.h"

#include "engine/Math/Color.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Text.h"

namespace App {

void BuildContentErrorScene(const std::string& error) {
    using namespace Engine;
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->AddComponent<Camera>()->SetBackgroundColor(Color(0.1f, 0.05f, 0.05f, 1.0f));

    GameObject* canvasObject = GameObject::CreateUI("Canvas");
    canvasObject->AddComponent<Canvas>();
    GameObject* textObject = GameObject::CreateUI("Content Error", &canvasObject->transform());
    auto& rect = static_cast<RectTransform&>(textObject->transform());
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    // With the anchors on opposite corners the size is relative to the canvas: -40 makes an 800
    // wide canvas give a 760 wide text, leaving a margin.
    rect.SetSizeDelta({-40.0f, -40.0f});
    auto* text = textObject->AddComponent<Text>();
    text->SetText("The game's content is broken and the game cannot start.\n\n" + error + "\n\nClose the window to quit.");
    text->SetFontSize(22.0f);
    text->SetAlignment(TextAnchor::UpperLeft);
    text->SetColor(Color::white());
}

} // namespace App
