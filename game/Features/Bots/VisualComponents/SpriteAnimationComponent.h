#pragma once
#include "Features/Bots/VisualComponents/SilentBotAnimationsComponent.h"
#include "engine/Assets/FieldList.h"

namespace Features::Bots::VisualComponents {

/// The back-end for plain sprites; it plays nothing.
class SpriteAnimationComponent final : public SilentBotAnimationsComponent {
public:
    static void Describe(Engine::FieldList<SpriteAnimationComponent>&) {}
};

} // namespace Features::Bots::VisualComponents
