/*
 * Ends an operation once, by success or failure: whichever of Succeed and Fail comes first marks
 * it done, raises completed and then settles the task, and later calls do nothing.
 */
#include "engine/Scenes/AsyncOperation.h"

#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"

namespace Engine {

void AsyncOperation::Succeed() {
    if (_done) {
        return;
    }
    Finish();
    _completion.TrySetResult();
}

void AsyncOperation::Fail(std::exception_ptr error) {
    if (_done) {
        return;
    }
    _error = error ? std::move(error) : std::make_exception_ptr(InvalidOperationError("The scene operation failed."));
    Finish();
    _completion.TrySetException(_error);
}

void AsyncOperation::Finish() {
    _done = true;
    _progress = 1.0f;
    // An exception from a handler stops here, so the caller still gets to settle the task.
    try {
        completed.Invoke(*this);
    } catch (...) {
        Log::Error(DescribeException(std::current_exception()));
    }
}

} // namespace Engine
