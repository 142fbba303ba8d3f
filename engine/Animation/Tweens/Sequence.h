#pragma once
// Sequence: a tween made of other tweens and callbacks on one timeline.
//
//   Sequence seq = Sequence::Create();
//   seq.Append(Tweens::Fade(text, 1.0f, 0.3f)).Append(Tweens::LocalMoveY(part, y, 0.45f));
//   seq.Join(...);          // runs with the last appended or inserted step
//   seq.OnComplete([] {...});
//
// Steps are added before the sequence's first update; a tween added to a sequence is driven by
// it alone. An empty sequence completes on its first update. Its ease (linear by default)
// shapes the whole timeline.
#include "engine/Animation/Tweens/Tween.h"

#include <functional>

namespace Engine {

class SequenceCore;

class Sequence : public Tween {
public:
    Sequence() = default;
    /// A new, empty sequence registered with the tween system.
    static Sequence Create();

    /// After everything added so far.
    Sequence& Append(const Tween& tween);
    /// At the start time of the last appended, inserted or prepended step.
    Sequence& Join(const Tween& tween);
    /// At `atSeconds` from the sequence's start (its delay not counted).
    Sequence& Insert(float atSeconds, const Tween& tween);
    /// At the start; everything already there moves later by the tween's span.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}
    SequenceCore* Timeline() const;
};

} // namespace Engine
