#include "Features/GameLevel/Components/CardLevelComponents/StarsCardLevelComponent.h"

#include <cstddef>

namespace Features::GameLevel::Components::CardLevelComponents {

void StarsCardLevelComponent::SetLevel(int level) {
    if (_stars.empty()) {
        return;
    }
    ShowWhere(_stars, level, false);
    ShowWhere(_targetLevelStars, level, true);
}

// Stars light below the level; exactly the marker at the level shows. Entries destroyed since
// authoring are skipped.
void StarsCardLevelComponent::ShowWhere(const std::vector<Engine::Ref<Engine::GameObject>>& objects, int level,
                                        bool markers) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Engine::GameObject* object = objects[i].TryGet();
        if (!object) {
            continue;
        }
        const int index = static_cast<int>(i);
        object->SetActive(markers ? index == level : index < level);
    }
}

} // namespace Features::GameLevel::Components::CardLevelComponents
