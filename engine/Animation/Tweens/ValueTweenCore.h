#pragma once
// A tween of one value reached through a getter and a setter: floats, vectors, colours and
// rotations. The start value is read when the tween starts (after its delay); a relative tween's
// end value is an offset from that start.
#include "engine/Animation/Tweens/Easing.h"
#include "engine/Animation/Tweens/TweenCore.h"
#include "engine/Animation/Tweens/TweenValueTraits.h"

#include <functional>
#include <optional>
#include <utility>

namespace Engine {

template <typename T> class ValueTweenCore final : public TweenCore {
public:
    using Traits = TweenValueTraits<T>;

    ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
        : _getter(std::move(getter)), _setter(std::move(setter)), _endValue(endValue), _duration(duration) {}

    float Duration() const override { return _duration; }
    /// Starts from `value` instead of the value read when the tween starts.
    void SetStartValue(T value) { _startOverride = value; }
    T StartValue() const { return _start; }
    T EndValue() const { return _end; }

    void ReleaseCallbacks() override {
        TweenCore::ReleaseCallbacks();
        _getter = nullptr;
        _setter = nullptr;
    }

protected:
    void Startup() override {
        _start = _startOverride ? *_startOverride : (_getter ? _getter() : T{});
        _end = relative ? Traits::Add(_start, _endValue) : _endValue;
    }

    void Apply(int loop, float loopTime, bool /*withCallbacks*/) override {
        const float progress = _duration > 0.0f ? loopTime / _duration : 1.0f;
        T from = _start;
        T to = _end;
        float shaped = Easing::Evaluate(ease, progress);
        if (loopType == LoopType::Yoyo && loop % 2 == 1) {
            shaped = Easing::Evaluate(ease, 1.0f - progress);
        } else if (loopType == LoopType::Incremental && loop > 0) {
            from = Traits::Shift(_start, _end, loop);
            to = Traits::Shift(_start, _end, loop + 1);
        }
        if (_setter) {
            _setter(Traits::Blend(from, to, shaped));
        }
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _endValue;
    float _duration;
    std::optional<T> _startOverride;
    T _start{};
    T _end{};
};

} // namespace Engine
