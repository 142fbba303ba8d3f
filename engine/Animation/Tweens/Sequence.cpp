/*
 * Forwards the building calls of a sequence handle to its shared SequenceCore. Each call returns
 * the handle so that calls can be chained, and does nothing on a default-constructed handle, which
 * has no core. The core's true or false answer is dropped here, so a refused step shows up as a
 * logged warning and the chain goes on.
 */
#include "engine/Animation/Tweens/Sequence.h"

#include "engine/Animation/Tweens/SequenceCore.h"
#include "engine/Animation/Tweens/TweenSystem.h"
#include "engine/Runtime/Runtime.h"

namespace Engine {

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    Runtime::Instance().System<TweenSystem>().Register(core);
    return Sequence(core);
}

SequenceCore* Sequence::Timeline() const {
    // The unchecked cast holds because a Sequence gets its core from the private constructor,
    // which Create calls with a SequenceCore.
    return static_cast<SequenceCore*>(_core.get());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (_core) {
        Timeline()->Append(tween.Core());
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (_core) {
        Timeline()->Join(tween.Core());
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (_core) {
        Timeline()->Insert(atSeconds, tween.Core());
    }
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (_core) {
        Timeline()->Prepend(tween.Core());
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (_core) {
        Timeline()->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (_core) {
        Timeline()->PrependInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (_core) {
        Timeline()->AppendCallback(std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (_core) {
        Timeline()->InsertCallback(atSeconds, std::move(callback));
    }
    return *this;
}

} // namespace Engine
