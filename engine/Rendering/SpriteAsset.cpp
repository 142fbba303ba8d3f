/*
 * Looks up inline sprites by index or name for text runs; destroyed entries keep their slot, so
 * later indices don't shift.
 */
#include "engine/Rendering/SpriteAsset.h"

#include "engine/Rendering/TextRun.h"

namespace Engine {

Sprite* SpriteAsset::Get(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _sprites.size()) {
        return nullptr;
    }
    return _sprites[static_cast<std::size_t>(index)].TryGet();
}

Sprite* SpriteAsset::Find(const std::string& name) const {
    for (const auto& ref : _sprites) {
        Sprite* sprite = ref.TryGet();
        // A destroyed entry is passed over, letting a later live sprite of the same name match.
        if (sprite && sprite->name() == name) {
            return sprite;
        }
    }
    return nullptr;
}

Sprite* SpriteAsset::Resolve(const TextRun& run) const {
    if (run.kind != TextRun::Kind::Sprite) {
        return nullptr;
    }
    // A name takes precedence, and one that isn't found does not fall back to the index.
    return run.spriteName.empty() ? Get(run.spriteIndex) : Find(run.spriteName);
}

} // namespace Engine
