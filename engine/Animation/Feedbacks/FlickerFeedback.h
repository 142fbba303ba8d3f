#pragma once
// Makes a renderer or graphic flicker for the feedback's duration: every half `period` it
// switches between its flicker look (the flicker colour, or hidden) and its own, starting with
// the flicker look, and it gets its own look back at the end or when the player stops.
#include "engine/Animation/Feedbacks/Feedback.h"
#include "engine/Assets/EnumNames.h"
#include "engine/Math/Color.h"
#include "engine/Objects/Component.h"
#include "engine/Objects/Ref.h"

#include <array>
#include <memory>

namespace Engine {

class FlickerFeedback : public Feedback {
public:
    enum class Mode { Color, Enabled };
    friend constexpr std::array<EnumName<Mode>, 2> DescribeEnum(Mode) {
        return {{{"Color", Mode::Color}, {"Enabled", Mode::Enabled}}};
    }

    /// A sprite renderer or graphic (Color), or any behaviour (Enabled); the first coloured
    /// component on the player's object when unset.
    Ref<Component> target;
    Mode mode = Mode::Color;
    Engine::Color flickerColor = Engine::Color::red();
    float period = 0.2f; ///< seconds of one flicker look plus one own look

    FlickerFeedback() { timing.duration = 0.6f; }

    void RemapReferences(const CloneContext& context) override { Remap(target, context); }
    std::unique_ptr<Feedback> Clone() const override { return std::make_unique<FlickerFeedback>(*this); }

    /// Authored: the feedback's fields, target, mode, flickerColor, period.
    static void Describe(FieldList<FlickerFeedback>& fields);

protected:
    void OnBegin(const FeedbackContext& context) override;
    void OnProgress(float t) override;
    void OnEnd() override { Restore(); }
    void OnStop() override { Restore(); }

private:
    Component* Target() const;
    void Show(bool flickering);
    void Restore() { Show(false); }

    Engine::Color _ownColor;
    bool _ownEnabled = true;
};

} // namespace Engine
