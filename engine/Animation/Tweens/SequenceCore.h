#pragma once
// A sequence: tweens and callbacks placed on one timeline and driven by it.
//
// Items are kept sorted by start time (stable, so items at the same time run in the order they
// were added). Moving forward, every item whose start has been reached is driven to its local
// time; a child starts (captures its start value) only when the sequence first reaches it, so a
// step appended after another starts from where the first one left off. Callbacks fire once per
// loop when their time is reached. A Restart loop rewinds the children in reverse order, so the
// earliest step has the last word on a value that several steps animate; a Yoyo loop drives them
// backwards without callbacks. A child's own delay counts as part of its span.
#include "engine/Animation/Tweens/TweenCore.h"

#include <memory>
#include <vector>

namespace Engine {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    float Duration() const override { return _duration; }

    /// Each returns false (and changes nothing) when the child or the sequence can't take it.
    bool Append(const std::shared_ptr<TweenCore>& child);
    bool Join(const std::shared_ptr<TweenCore>& child);
    bool Insert(float atSeconds, const std::shared_ptr<TweenCore>& child);
    bool Prepend(const std::shared_ptr<TweenCore>& child);
    bool AppendInterval(float seconds);
    bool PrependInterval(float seconds);
    bool AppendCallback(std::function<void()> callback);
    bool InsertCallback(float atSeconds, std::function<void()> callback);

    void ReleaseCallbacks() override;

protected:
    void Startup() override {}
    void Apply(int loop, float loopTime, bool withCallbacks) override;
    void OnTerminated(bool succeeded) override;

private:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };

    bool CanChange() const;
    bool Accepts(const std::shared_ptr<TweenCore>& child) const;
    static float ChildSpan(TweenCore& child);
    void Add(Item item);
    void Shift(float seconds);
    bool Backward(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    void MoveTo(double position, bool withCallbacks);
    void MoveForward(double position, bool withCallbacks);
    void MoveBackward(double position);
    void Rewind();
    static void ResetToStart(TweenCore& child);

    std::vector<Item> _items;
    float _duration = 0.0f;
    float _lastStart = 0.0f;
    int _loop = 0;
    double _position = 0.0;
};

} // namespace Engine
