#pragma once
#include "Features/Bots/MainComponents/ABattleBot.h"
#include "engine/Assets/FieldList.h"

namespace Features::Bots::MainComponents {

/// The one concrete battle bot. Whether it fights in melee or at range is decided by the attack
/// component of its template, not by this class.
class DefaultMeleeBot : public ABattleBot {
public:
    /// Finder subscriptions, then the battle machine in its idle state, then the waiting orders.
    void Start() override;

    static void Describe(Engine::FieldList<DefaultMeleeBot>& fields) { fields.Inherit<ABattleBot>(); }
};

} // namespace Features::Bots::MainComponents
