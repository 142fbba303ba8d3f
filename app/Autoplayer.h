#pragma once
// The built-in player of --autoplay. It plays the game the way a player does, by tapping the
// screen where the buttons are: the menu's start button, one of the level-up popup's cards, the
// win popup's way back to the menu, the fail popup's restart, the unlock popup's close button.
// It reads each view for a moment before it taps. Each battle is recorded for the run summary
// from its first wave on. A plain policy: the same seed plays the same game.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "BattleRecorder.h"
#include "CardPolicies.h"
#include "Features/UI/Popups/InGameLevelUp/Views/Impl/InGameLevelUpPopupView.h"
#include "Features/ViewManagement/ABaseViewComponent.h"
#include "engine/Input/InputScript.h"
#include "engine/Math/RandomGenerator.h"
#include "engine/UI/Button.h"

namespace App {

class Autoplayer {
public:
    /// The policy draws from its own generator, so it never shifts the game's own draws.
    Autoplayer(int levels, std::int32_t seed, const std::string& policy = "random")
        : _levels(levels), _choices(seed), _policy(MakeCardPolicy(policy, _choices)) {}
    ~Autoplayer();
    Autoplayer(const Autoplayer&) = delete;
    Autoplayer& operator=(const Autoplayer&) = delete;

    /// Called after every frame.
    void AfterFrame();
    /// True once every asked-for battle has ended.
    bool Finished() const { return static_cast<int>(_finished.size()) >= _levels; }
    nlohmann::ordered_json Battles() const;

private:
    using View = Features::ViewManagement::ABaseViewComponent;

    bool Connect();
    void OnWaveStarted(Features::Events::GlobalEvents::WaveStartedEvent& e);
    void EndBattle();
    void ActOnTopView();
    Engine::Button* ButtonToTap(View& view) const;
    Engine::Button* CardToTap(const Features::UI::Popups::InGameLevelUp::Views::Impl::InGameLevelUpPopupView& popup) const;
    bool ContinueDialogue(double now);
    void Tap(const Engine::Button& button);

    int _levels;
    Engine::RandomGenerator _choices;
    CardPolicy _policy;
    std::shared_ptr<Core::Services::Events::IEventBus> _eventBus;
    Core::Services::Events::Subscription _waveStarted;
    std::unique_ptr<BattleRecorder> _current;
    std::vector<nlohmann::ordered_json> _finished;
    Engine::InputScript _taps;
    Engine::Ref<View> _viewRead;
    Engine::Ref<Engine::Object> _phraseRead;
    double _phraseSeenAt = 0.0;
    double _viewSeenAt = 0.0;
    double _nextTapAt = 0.0;
};

} // namespace App
