/*
 * Checks that work queued on the dispatcher, from whichever thread, is run by the engine's frame
 * on the main thread in the order it was queued. Enqueue only stores the action; a driver step
 * runs it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Core/Services/Threads/MainThreadDispatcher.h"
#include "Support/GameTest.h"

using Core::Services::Threads::MainThreadDispatcher;

namespace {

using MainThreadDispatcherTest = GameTests::GameTest;

TEST_F(MainThreadDispatcherTest, ActionsFromAWorkerRunNextFrameInOrderOnTheMainThread) {
    auto* dispatcher = Engine::GameObject::Create("Dispatcher")->AddComponent<MainThreadDispatcher>();
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        for (int i = 0; i < 2; ++i) {
            // The index is captured by value because the action runs after the loop has ended. The
            // two vectors are touched only by the actions on the main thread, so they need no
            // lock.
            dispatcher->Enqueue([&, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    // Joining first guarantees that both actions are queued before the single step that must run
    // them.
    worker.join();
    driver.Step();
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    EXPECT_EQ(threads, (std::vector<std::thread::id>(2, std::this_thread::get_id())));
}

TEST_F(MainThreadDispatcherTest, AFailingActionLeavesTheRestForTheNextFrame) {
    auto* dispatcher = Engine::GameObject::Create("Dispatcher")->AddComponent<MainThreadDispatcher>();
    int ran = 0;
    dispatcher->Enqueue([] { throw std::runtime_error("action failed"); });
    dispatcher->Enqueue([&] { ++ran; });
    driver.Step();
    // The exception ends the queue's run for this frame and is logged. The failed action is not
    // retried, so the next step gets to the one behind it.
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Error, "action failed"));
    driver.Step();
    EXPECT_EQ(ran, 1);
}

} // namespace
