#pragma once
// Artillery shell and area templates read from JSON, and finds over the shells in flight, for
// the shell, explosion and artillery-mode tests.
#include "../BulletTestSupport.h"
#include "Features/AreaEffects/Components/AAreaEffectComponent.h"
#include "Features/Bullets/Components/ArtilleryShell.h"
#include "engine/Assets/ClassRegistry.h"

#include <string>
#include <vector>

namespace ShellTests {

using Features::Bullets::Components::AArtilleryShell;
using Features::Bullets::Components::ArtilleryShell;

/// An area that only holds what the shell gave it.
class ShellTestArea final : public Features::AreaEffects::Components::AAreaEffectComponent {
  protected:
    void OnEffectStart() override {}
    void OnEffectStop() override {}
    void OnTargetEnterZone(const Engine::Ref<BattleObject>&) override {}
    void OnTargetExitZone(const Engine::Ref<BattleObject>&) override {}
};

inline Engine::Prefab* ReadShellPrefab(const std::string& text, const std::string& file) {
    Engine::ClassRegistry::Register<ShellTestArea>("ShellTestArea");
    return BulletTests::ReadPrefab(text, file);
}

/// A shell template with a "Body" child as its pulsing visual; `fields` is a JSON object's
/// inner text added to the shell's fields.
inline Engine::PrefabRef<ArtilleryShell> ShellPrefab(const std::string& fields = "") {
    std::string text = R"({"root": {"name": "Shell", "components": [{"type": "ArtilleryShell", "fields": {
        "_visualTransform": {"object": "Shell/Body"})";
    text += fields.empty() ? "" : ", " + fields;
    text += R"(}}], "children": [{"name": "Body"}]}})";
    return Engine::PrefabRef<ArtilleryShell>(ReadShellPrefab(text, "Tests/Shell.prefab.json"));
}

inline Engine::PrefabRef<ShellTestArea> AreaPrefab() {
    return Engine::PrefabRef<ShellTestArea>(ReadShellPrefab(
        R"({"root": {"name": "Area", "components": [{"type": "ShellTestArea"}]}})", "Tests/Area.prefab.json"));
}

/// A plain object template named `name`.
inline Engine::Prefab* PlainPrefab(const std::string& name) {
    return ReadShellPrefab(R"({"root": {"name": ")" + name + R"("}})", "Tests/" + name + ".prefab.json");
}

inline std::vector<AArtilleryShell*> Shells() {
    return Engine::Runtime::Instance().FindObjectsOfType<AArtilleryShell>();
}

} // namespace ShellTests
