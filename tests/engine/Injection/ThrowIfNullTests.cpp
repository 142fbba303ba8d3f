/*
 * Checks that ThrowIfNull rejects null shared pointers and absent object references with the
 * parameter's name, and hands back a present value.
 */
#include <gtest/gtest.h>
#include <memory>

#include "Support/EngineTest.h"
#include "engine/Injection/ThrowIfNull.h"
#include "engine/Objects/GameObject.h"

namespace {

class ThrowIfNullTest : public EngineTests::EngineTest {};

// Returns the name carried by the error, so one helper serves both pointer kinds; other exception
// types pass through to the test.
template <typename P>
std::string NamedParameter(P value) {
    try {
        Engine::ThrowIfNull(std::move(value), "eventBus");
    } catch (const Engine::ArgumentNullError& error) {
        return error.ParamName();
    }
    return "";
}

TEST_F(ThrowIfNullTest, NullSharedPointersAndAbsentRefsAreRejectedByName) {
    auto* object = Engine::GameObject::Create("Doomed");
    const Engine::Ref<Engine::GameObject> doomed(object);
    Engine::Object::Destroy(object);
    // Completes the destruction, after which the Ref taken earlier no longer has a live object.
    driver.Step();

    EXPECT_EQ(NamedParameter(std::shared_ptr<int>()), "eventBus");
    EXPECT_EQ(NamedParameter(Engine::Ref<Engine::GameObject>()), "eventBus");
    EXPECT_EQ(NamedParameter(doomed), "eventBus") << "a destroyed object counts as null";

    const auto value = std::make_shared<int>(3);
    EXPECT_EQ(Engine::ThrowIfNull(value, "eventBus"), value) << "a present value is given back";
}

} // namespace
