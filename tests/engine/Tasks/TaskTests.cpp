/*
 * Checks how coroutine tasks complete, fail, get cancelled and change threads. A task runs at once
 * up to its first suspension; after that a completion source, another task or a stepped frame
 * moves it on. The tests therefore check the state before and after driver.Step() to pin down in
 * which frame something finishes. Failures must end up either with an awaiter or in the log, and
 * waits dropped by a runtime reset must release the coroutines suspended on them.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Support/EngineTest.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Tasks/MainThreadQueue.h"
#include "engine/Tasks/TaskWaits.h"
#include "engine/Time/Time.h"

using namespace EngineTests;
using Engine::Task;
using Engine::TaskCompletionSource;

namespace {

using TaskTest = EngineTest;

// Suspends twice, first on the given task and then for a frame, so completing the first task is
// not enough to finish it.
Task<int> AddLater(Task<int> a, int b) {
    const int value = co_await a;
    co_await Engine::Yield();
    co_return value + b;
}

TEST_F(TaskTest, CompletionSourceResumesAwaitersAndIgnoresLaterSignals) {
    TaskCompletionSource<int> source;
    Task<int> sum = AddLater(source.GetTask(), 2);
    EXPECT_FALSE(sum.IsCompleted());
    EXPECT_TRUE(source.TrySetResult(40));
    // The first result wins: had the 1 replaced the 40, the sum would be 3 instead of 42.
    EXPECT_FALSE(source.TrySetResult(1));
    EXPECT_FALSE(sum.IsCompleted()) << "the yield waits for a frame";
    driver.Step();
    ASSERT_TRUE(sum.IsCompletedSuccessfully());
    EXPECT_EQ(sum.Result(), 42);
}

// The yield comes first so that the exception is thrown during a later frame and not inside the
// call that starts the task.
Task<void> Fails() {
    co_await Engine::Yield();
    throw std::runtime_error("task failed");
}

TEST_F(TaskTest, ForgottenFailureIsLoggedAsUnobserved) {
    Fails().Forget();
    EXPECT_FALSE(LogHasError("task failed"));
    driver.Step();
    EXPECT_TRUE(LogHasError("Unobserved task failure: runtime_error: task failed"));
}

TEST_F(TaskTest, AwaitedFailureReachesTheAwaiter) {
    bool caught = false;
    // The captures live in the lambda object, not in the coroutine, so the lambda needs a name
    // that outlives the suspended task. Calling a temporary lambda would leave them dangling.
    auto observe = [&]() -> Task<void> {
        try {
            co_await Fails();
        } catch (const std::runtime_error&) {
            caught = true;
        }
    };
    observe().Forget();
    driver.Step();
    EXPECT_TRUE(caught);
    EXPECT_FALSE(LogHasError("Unobserved"));
}

TEST_F(TaskTest, DelayCountsScaledTimeAndCancellationEndsIt) {
    Task<void> delay = Engine::Delay(0.5f);
    Engine::CancellationTokenSource source;
    Task<void> cancelled = Engine::Delay(10.0f, false, source.Token());
    // A stepped frame lasts 1/60 s, so 29 frames make about 0.483 s and the 30th reaches 0.5 s.
    // The 10 s delay is still pending then and can end only by cancellation, which gets one frame
    // to show.
    driver.Step(29);
    EXPECT_FALSE(delay.IsCompleted());
    driver.Step();
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
    source.Cancel();
    driver.Step();
    EXPECT_TRUE(cancelled.IsCanceled());
}

namespace {
struct SetOnDestruction {
    bool& flag;
    ~SetOnDestruction() { flag = true; }
};

// The local lives in the coroutine frame, so its destructor reports when that frame is destroyed.
// The flag is held by reference and must outlive the coroutine.
Task<void> WaitHolding(Task<void> awaited, bool& destroyed) {
    SetOnDestruction local{destroyed};
    co_await awaited;
}
} // namespace

// A runtime reset drops pending waits: the coroutines suspended on them go with them, their
// locals destroyed, instead of staying allocated for ever.
TEST_F(TaskTest, ACoroutineOnAWaitThatIsDroppedIsDestroyed) {
    bool destroyed = false;
    {
        // The inner block ends the test's own Task before the reset, and no frame is stepped, so
        // the 100 s delay cannot finish by itself and set the flag that way.
        Task<void> waiting = WaitHolding(Engine::Delay(100.0f), destroyed);
        EXPECT_FALSE(destroyed);
    }
    Engine::Runtime::Instance().Reset();
    EXPECT_TRUE(destroyed);
}

TEST_F(TaskTest, DelayFrameAndWaitUntilCompleteInLaterFrames) {
    bool flag = false;
    Task<void> frames = Engine::DelayFrame(3);
    Task<void> until = Engine::WaitUntil([&] { return flag; });
    driver.Step(2);
    EXPECT_FALSE(frames.IsCompleted());
    driver.Step();
    EXPECT_TRUE(frames.IsCompleted());
    // The condition is looked at during a frame: setting the flag changes nothing until the next
    // Step.
    flag = true;
    EXPECT_FALSE(until.IsCompleted());
    driver.Step();
    EXPECT_TRUE(until.IsCompleted());
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndReportsTheFirstFailure) {
    TaskCompletionSource<void> a;
    TaskCompletionSource<void> b;
    Task<void> both = Engine::WhenAll({a.GetTask(), b.GetTask()});
    // One success leaves the combined task pending. The failure of the second then faults it
    // without a frame in between.
    a.TrySetResult();
    EXPECT_FALSE(both.IsCompleted());
    b.TrySetException(std::make_exception_ptr(std::runtime_error("b failed")));
    EXPECT_TRUE(both.IsFaulted());

    TaskCompletionSource<void> c;
    Task<void> continued = c.GetTask().ContinueWith([] { return Task<void>::CompletedTask(); });
    bool ranAfterFailure = false;
    // The task is already faulted when the continuation is attached. The continuation must not
    // run, and the new task takes over the fault.
    Task<void> skipped = both.ContinueWith([&] {
        ranAfterFailure = true;
        return Task<void>::CompletedTask();
    });
    c.TrySetResult();
    EXPECT_TRUE(continued.IsCompletedSuccessfully());
    EXPECT_TRUE(skipped.IsFaulted());
    EXPECT_FALSE(ranAfterFailure);
}

// Resumes the awaiting coroutine on a worker thread, as an SDK callback would.
struct ResumeOnWorker {
    // Points to a thread owned by the test, which has to join it.
    std::thread* worker;
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> handle) const { *worker = std::thread([handle] { handle.resume(); }); }
    void await_resume() const {}
};

TEST_F(TaskTest, SwitchToMainThreadFromAWorkerResumesOnTheMainThread) {
    std::thread worker;
    std::thread::id afterWorker;
    std::thread::id afterSwitch;
    auto flow = [&]() -> Task<void> {
        co_await ResumeOnWorker{&worker};
        afterWorker = std::this_thread::get_id();
        co_await Engine::SwitchToMainThread();
        afterSwitch = std::this_thread::get_id();
    };
    Task<void> task = flow();
    // Joining waits until the worker has run the coroutine up to its switch, so afterWorker can be
    // read here. The rest stays queued for the main thread until the next Step.
    worker.join();
    EXPECT_NE(afterWorker, std::this_thread::get_id());
    EXPECT_FALSE(task.IsCompleted());
    driver.Step();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(afterSwitch, std::this_thread::get_id());
}

} // namespace
