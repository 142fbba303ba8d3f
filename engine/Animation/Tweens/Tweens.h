#pragma once
// Making tweens. Every function here makes a tween that the tween system updates from the next
// frame on, and returns its handle. Shortcuts on engine objects bind the tween to the object
// they animate (its target): when that object is gone the tween dies quietly, with no callback.
//
//   Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f);
//   Tweens::Move(transform, {0, 2, 0}, 1.0f).SetEase(Ease::InOutSine);
//   Tweens::Fade(image, 0.0f, 0.8f);            // any component with color()/SetColor, or alpha()/SetAlpha
//   Tweens::Value(slider, 0.5f, 1.0f);
//   Tweens::KillAll(transform);                  // stops where it stands
#include "engine/Animation/Tweens/Tween.h"
#include "engine/Animation/Tweens/TweenSystem.h"
#include "engine/Animation/Tweens/ValueTweenCore.h"
#include "engine/Math/Color.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"
#include "engine/Runtime/Runtime.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine::Tweens {

/// A tween of any value from the getter's value (read when it starts) to `to` over `duration`
/// seconds. T is float, Vector2, Vector3, Color or Quaternion.
template <typename T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter, T to,
         float duration) {
    auto core = std::make_shared<ValueTweenCore<T>>(std::move(getter), std::move(setter), to,
                                                    duration > 0.0f ? duration : 0.0f);
    Runtime::Instance().System<TweenSystem>().Register(core);
    return Tween(core);
}

/// The same from `from` instead of the getter's value.
template <typename T> Tween FromTo(std::type_identity_t<std::function<void(T)>> setter, T from, T to, float duration) {
    auto core = std::make_shared<ValueTweenCore<T>>(nullptr, std::move(setter), to, duration > 0.0f ? duration : 0.0f);
    core->SetStartValue(from);
    Runtime::Instance().System<TweenSystem>().Register(core);
    return Tween(core);
}

/// A tween of a property of engine object `object`, bound to it: reads and writes go through a
/// Ref, and the tween dies quietly once the object is gone.
template <typename T, typename C, typename Get, typename Set>
Tween Property(C& object, Get get, Set set, T to, float duration) {
    Ref<C> ref(&object);
    Tween tween = To<T>([ref, get]() -> T { return get(*ref.Get()); },
                        [ref, set](T value) {
                            if (C* live = ref.TryGet()) {
                                set(*live, value);
                            }
                        },
                        to, duration);
    tween.SetTarget(&object);
    return tween;
}

// --- transforms ------------------------------------------------------------------------------

Tween Move(Transform& transform, Vector3 to, float duration);
Tween MoveX(Transform& transform, float to, float duration);
Tween MoveY(Transform& transform, float to, float duration);
Tween MoveZ(Transform& transform, float to, float duration);
Tween LocalMove(Transform& transform, Vector3 to, float duration);
Tween LocalMoveX(Transform& transform, float to, float duration);
Tween LocalMoveY(Transform& transform, float to, float duration);
Tween LocalMoveZ(Transform& transform, float to, float duration);
Tween Scale(Transform& transform, Vector3 to, float duration);
Tween Scale(Transform& transform, float uniform, float duration);
/// World rotation to the given Euler angles (degrees), by the shortest way.
Tween Rotate(Transform& transform, Vector3 eulerDegrees, float duration);
Tween Rotate(Transform& transform, Quaternion to, float duration);
Tween LocalRotate(Transform& transform, Vector3 eulerDegrees, float duration);
/// Anchored position of a UI element.
Tween AnchorPos(RectTransform& transform, Vector2 to, float duration);
Tween AnchorPosX(RectTransform& transform, float to, float duration);
Tween AnchorPosY(RectTransform& transform, float to, float duration);

// --- colour, alpha and fill of components ----------------------------------------------------

template <typename C>
concept HasColor = requires(C& c, Engine::Color value) {
    { c.color() } -> std::convertible_to<Engine::Color>;
    c.SetColor(value);
};
template <typename C>
concept HasAlpha = requires(C& c, float value) {
    { c.alpha() } -> std::convertible_to<float>;
    c.SetAlpha(value);
};
template <typename C>
concept HasFillAmount = requires(C& c, float value) {
    { c.fillAmount() } -> std::convertible_to<float>;
    c.SetFillAmount(value);
};

template <typename C>
concept HasValue = requires(C& c, float value) {
    { c.value() } -> std::convertible_to<float>;
    c.SetValue(value);
};

/// Colour of a sprite renderer, image, text or any graphic.
template <HasColor C> Tween Color(C& component, Engine::Color to, float duration) {
    return Property<Engine::Color>(
        component, [](C& c) { return static_cast<Engine::Color>(c.color()); },
        [](C& c, Engine::Color value) { c.SetColor(value); }, to, duration);
}

/// Alpha of a graphic's colour (its RGB stays), or a canvas group's alpha.
template <typename C>
requires HasColor<C> || HasAlpha<C> Tween Fade(C& component, float to, float duration) {
    if constexpr (HasAlpha<C>) {
        return Property<float>(
            component, [](C& c) { return static_cast<float>(c.alpha()); }, [](C& c, float value) { c.SetAlpha(value); },
            to, duration);
    } else {
        return Property<float>(
            component, [](C& c) { return static_cast<Engine::Color>(c.color()).a; },
            [](C& c, float value) {
                Engine::Color colour = c.color();
                colour.a = value;
                c.SetColor(colour);
            },
            to, duration);
    }
}

/// Fill amount of an image (0 to 1).
template <HasFillAmount C> Tween FillAmount(C& image, float to, float duration) {
    return Property<float>(
        image, [](C& c) { return static_cast<float>(c.fillAmount()); },
        [](C& c, float value) { c.SetFillAmount(value); }, to, duration);
}

/// Value of a slider (or any component with value()/SetValue(float)).
template <HasValue C> Tween Value(C& component, float to, float duration) {
    return Property<float>(
        component, [](C& c) { return static_cast<float>(c.value()); }, [](C& c, float value) { c.SetValue(value); }, to,
        duration);
}

// --- control ---------------------------------------------------------------------------------

/// Kills every live tween whose target or link is `object` (stopping where they stand, or at
/// their end with `complete`); returns how many.
int KillAll(const Object& object, bool complete = false);

} // namespace Engine::Tweens
