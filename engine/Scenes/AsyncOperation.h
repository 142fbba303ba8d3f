#pragma once
// The progress of a scene load or unload. It completes on a frame after the one that asked for
// it, in the frame's scene-activation phase; never inside the call that started it.
//
// progress: 0 when asked, 0.9 once the scene file is loaded and the operation waits for its
// activation (which allowSceneActivation = false holds back), 1 when done. A failed operation
// is done too, with succeeded() false; its task faults with the error.
#include "engine/Objects/Event.h"
#include "engine/Tasks/Task.h"

#include <exception>
#include <memory>

namespace Engine {

class AsyncOperation {
  public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool isDone() const { return _done; }
    float progress() const { return _progress; }
    bool succeeded() const { return _done && !_error; }
    /// The failure of a failed operation; null otherwise.
    std::exception_ptr error() const { return _error; }

    /// While false, a load stops at progress 0.9 and holds back the operations asked after it.
    bool allowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }

    /// Raised once, when the operation is done (also when it failed). A handler added after
    /// that is not called: await ToTask() instead.
    Event<AsyncOperation&> completed;

    /// A task that completes with the operation, or faults with its failure.
    Task<void> ToTask() const { return _completion.GetTask(); }

    // Driven by the scene loader.
    void SetProgress(float progress) { _progress = progress; }
    void Succeed();
    void Fail(std::exception_ptr error);

  private:
    void Finish();

    bool _done = false;
    float _progress = 0.0f;
    bool _allowSceneActivation = true;
    std::exception_ptr _error;
    TaskCompletionSource<void> _completion;
};

} // namespace Engine
