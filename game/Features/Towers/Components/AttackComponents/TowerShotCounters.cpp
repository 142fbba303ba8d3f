/*
 * Resolves the tallies through the runtime on each call, so nothing here keeps a reference of its
 * own.
 */
#include "Features/Towers/Components/AttackComponents/TowerShotCounters.h"

#include "engine/Runtime/Runtime.h"

namespace Features::Towers::Components::AttackComponents {

TowerShotCounters& TowerShotCounters::Current() {
    return Engine::Runtime::Instance().System<TowerShotCounters>();
}

} // namespace Features::Towers::Components::AttackComponents
