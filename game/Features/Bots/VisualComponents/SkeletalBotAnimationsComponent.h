#pragma once
#include "Features/Bots/VisualComponents/SilentBotAnimationsComponent.h"
#include "engine/Assets/FieldList.h"

namespace Features::Bots::VisualComponents {

/// The back-end for skeletal rigs; it plays nothing yet.
class SkeletalBotAnimationsComponent final : public SilentBotAnimationsComponent {
public:
    static void Describe(Engine::FieldList<SkeletalBotAnimationsComponent>&) {}
};

} // namespace Features::Bots::VisualComponents
