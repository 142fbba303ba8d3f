/*
 * Checks the table that maps layer names to numbers and the bit masks built from it. It runs on
 * the engine fixture, which also captures the warning expected when a name is refused.
 */
#include <gtest/gtest.h>

#include "Support/EngineTest.h"
#include "engine/Physics/LayerMask.h"

using Engine::LayerMask;

namespace {

using PhysicsLayerMaskTest = EngineTests::EngineTest;

TEST_F(PhysicsLayerMaskTest, BuiltInLayersAreNamedAndUserLayersTakeNames) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("TransparentFX"), 1);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";

    LayerMask::SetLayerName(8, "Enemies");
    EXPECT_EQ(LayerMask::NameToLayer("Enemies"), 8);
    EXPECT_EQ(LayerMask::LayerToName(8), "Enemies");
    // An unknown name adds no bit, so the result is 1 | 256 = 257.
    EXPECT_EQ(LayerMask::GetMask("Default", "Enemies", "Nope"), 1 | 1 << 8);
    LayerMask mask = LayerMask::GetMask("Water");
    EXPECT_EQ(mask.value, 1 << 4);

    // Both calls must be refused with a warning: layer 2 is built in, and 32 lies beyond the last
    // bit of a 32-bit mask, bit 31.
    LayerMask::SetLayerName(2, "Renamed");
    LayerMask::SetLayerName(32, "Beyond");
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    // NameToLayer reports failure as -1, and Bit turns that into an empty mask instead of shifting
    // by a negative count.
    EXPECT_EQ(LayerMask::Bit(-1), 0);
    EXPECT_TRUE(driver.LogCapture().Contains(Engine::LogLevel::Warning, "cannot be named"));

    LayerMask::SetLayerName(8, "");
    EXPECT_EQ(LayerMask::NameToLayer("Enemies"), -1);
}

} // namespace
