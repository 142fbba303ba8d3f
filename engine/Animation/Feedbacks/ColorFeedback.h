#pragma once
// Changes the colour or the alpha of a sprite renderer, UI graphic or canvas group over the
// feedback's duration, from its value when the feedback begins (or `startColor`/`startAlpha`)
// to the destination. In Alpha mode only the alpha changes. A zero duration sets it at once.
#include "engine/Animation/Feedbacks/Feedback.h"
#include "engine/Animation/Feedbacks/FeedbackCurve.h"
#include "engine/Assets/EnumNames.h"
#include "engine/Math/Color.h"
#include "engine/Objects/Component.h"
#include "engine/Objects/Ref.h"

#include <array>
#include <memory>
#include <optional>

namespace Engine {

class ColorFeedback : public Feedback {
public:
    enum class Mode { Color, Alpha };
    friend constexpr std::array<EnumName<Mode>, 2> DescribeEnum(Mode) {
        return {{{"Color", Mode::Color}, {"Alpha", Mode::Alpha}}};
    }

    /// The coloured component; the first one on the player's object when unset.
    Ref<Component> target;
    Mode mode = Mode::Color;
    std::optional<Engine::Color> startColor;
    Engine::Color destinationColor = Engine::Color::white();
    std::optional<float> startAlpha;
    float destinationAlpha = 1.0f;
    FeedbackCurve curve;

    ColorFeedback() { timing.duration = 0.2f; }

    void RemapReferences(const CloneContext& context) override { Remap(target, context); }
    std::unique_ptr<Feedback> Clone() const override { return std::make_unique<ColorFeedback>(*this); }

    /// Authored: the feedback's fields, target (a component of the same file), mode, startColor, destinationColor,
    /// startAlpha, destinationAlpha, curve.
    static void Describe(FieldList<ColorFeedback>& fields);

protected:
    void OnBegin(const FeedbackContext& context) override;
    void OnProgress(float t) override;

private:
    Component* Target() const;
    Engine::Color _fromColor;
    float _fromAlpha = 1.0f;
};

} // namespace Engine
