#pragma once
// SpriteAsset: the sprites a text can show inline with <sprite=N> or <sprite name="...">.
#include "engine/Objects/Object.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/Sprite.h"

#include <string>
#include <vector>

namespace Engine {

struct TextRun;
template <typename T> class FieldList;

class SpriteAsset : public Object {
  public:
    SpriteAsset() { SetName("SpriteAsset"); }

    const std::vector<Ref<Sprite>>& sprites() const { return _sprites; }
    void SetSprites(std::vector<Ref<Sprite>> sprites) { _sprites = std::move(sprites); }
    void Add(Sprite* sprite) { _sprites.emplace_back(sprite); }

    /// nullptr when out of range or destroyed.
    Sprite* Get(int index) const;
    /// The first live sprite with this name, or nullptr.
    Sprite* Find(const std::string& name) const;
    /// The sprite a sprite run names (by name when it has one, else by index), or nullptr.
    Sprite* Resolve(const TextRun& run) const;

    /// A sprite asset file: sprites, a list of sprite asset paths.
    static void Describe(FieldList<SpriteAsset>& fields);

  private:
    std::vector<Ref<Sprite>> _sprites;
};

} // namespace Engine
