/*
 * Plays battles by looking at the scene after each frame and planning mouse clicks for the next
 * one. AfterFrame drives it: it first finds the event bus, then lets the running recorder catch
 * up, and last looks for a phrase or view to tap. A battle begins when a wave event arrives with
 * no recorder in place and ends when the recorder reports it is over, at which point its JSON
 * moves to the finished list. Phrase taps and view taps share one next-tap time, so neither
 * follows the other too closely.
 */
#include "Autoplayer.h"

#include <string_view>

#include "Features/GameCore/Locations/ILocationManagementService.h"
#include "Features/GameLevel/Services/LevelManagementService.h"
#include "Features/Dialogue/Components/PhraseComponent.h"
#include "engine/Injection/LifetimeScope.h"
#include "engine/Platform/Log.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Time/Time.h"
#include "engine/UI/RectLayout.h"

namespace App {

namespace {

using Features::GameLevel::Services::LevelManagementService;
using namespace Features::Events::GlobalEvents;

// Real seconds a player takes to read a view before tapping, and waits before tapping again
// when a tap did nothing (a button still fading in).
constexpr double kReadingSeconds = 1.0;
constexpr double kRetapSeconds = 0.5;

// The button a player taps on each view, by the view object's name.
struct ViewButton {
    std::string_view view;
    std::string_view button;
};
// Names are matched by prefix and in this order, the first match deciding. A view missing from the
// table gets no tap, except the level-up popup, which ButtonToTap handles before it looks here.
constexpr ViewButton kButtons[] = {
    {"WinPopup", "BackToMenuButton"},
    {"FailPopup", "RestartButton"},
    {"UnlockPopup", "CloseButton"},
    {"MenuView", "StartButton"},
};

// The level object whose battle is starting or running; one being replaced (destroyed at the
// end of this frame) does not count.
LevelManagementService* LevelBeingPlayed() {
    using Features::GameLevel::Data::LevelState;
    LevelManagementService* newest = nullptr;
    for (LevelManagementService* level : Engine::FindObjectsOfType<LevelManagementService>()) {
        const LevelState state = level->LevelState();
        if (!level->gameObject().IsDestroyRequested() &&
            (state == LevelState::NotStarted || state == LevelState::InProgress)) {
            newest = level;
        }
    }
    return newest;
}

std::shared_ptr<Features::GameCore::Locations::ILocationManagementService> Locations() {
    Engine::LifetimeScope* scope = Engine::LifetimeScope::Find("GameGlobalContextInstaller");
    return scope && scope->IsBuilt()
               ? scope->container().TryResolve<Features::GameCore::Locations::ILocationManagementService>()
               : nullptr;
}

Engine::Button* FindButton(Engine::Transform& root, std::string_view name) {
    for (Engine::Button* button : root.gameObject().GetComponentsInChildren<Engine::Button>()) {
        if (button->gameObject().name() == name && button->gameObject().activeInHierarchy()) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

Autoplayer::~Autoplayer() {
    _current.reset();
}

// Tried again each frame until the scope is built and has a bus. After that the stored bus makes
// it return at once, so the subscription is made a single time.
bool Autoplayer::Connect() {
    if (_eventBus) {
        return true;
    }
    Engine::LifetimeScope* scope = Engine::LifetimeScope::Find("ApplicationContextInstaller");
    if (!scope || !scope->IsBuilt()) {
        return false;
    }
    _eventBus = scope->container().TryResolve<Core::Services::Events::IEventBus>();
    if (_eventBus) {
        _waveStarted = _eventBus->Subscribe<WaveStartedEvent>(Engine::Bind(this, &Autoplayer::OnWaveStarted));
    }
    return static_cast<bool>(_eventBus);
}

void Autoplayer::AfterFrame() {
    if (Connect() && !Finished()) {
        // The recorder runs before the views are looked at, so a battle that has ended is stored
        // before the next tap is planned.
        if (_current) {
            _current->AfterFrame();
            if (_current->IsOver()) {
                EndBattle();
            }
        }
        ActOnTopView();
    }
    // Taps planned now are seen by the next frame's input.
    _taps.PostDue(Engine::Time::frameCount() + 1);
}

// A battle is watched from its first wave, which is announced while the battle starts.
void Autoplayer::OnWaveStarted(WaveStartedEvent& e) {
    // Later waves of a running battle reach its recorder through the recorder's own subscription.
    if (_current || Finished()) {
        return;
    }
    LevelManagementService* level = LevelBeingPlayed();
    if (!level) {
        return;
    }
    const auto locations = Locations();
    const int world = locations ? locations->CurrentWorldIndex() : 0;
    const int levelIndex = locations ? locations->CurrentLevelIndex() : 0;
    _current = std::make_unique<BattleRecorder>(*level, _eventBus, world, levelIndex);
    _current->PlayCards(_policy);
    // The recorder subscribed while this event was already being delivered, so the first wave is
    // handed to it directly.
    _current->OnWaveStarted(e);
    Engine::Log::Info("Autoplay: battle " + std::to_string(_finished.size() + 1) + " on level " + std::to_string(levelIndex));
}

void Autoplayer::EndBattle() {
    // The JSON must be taken before the reset destroys the recorder. This push also moves Finished
    // towards true: with 2 levels asked for, the second push ends the play.
    _finished.push_back(_current->ToJson());
    _current.reset();
}

// Popups lie over the main views, so a player answers the newest popup first.
void Autoplayer::ActOnTopView() {
    View* top = nullptr;
    for (View* view : Engine::FindObjectsOfType<View>()) {
        if (!top || view->Layer() >= top->Layer()) {
            top = view;
        }
    }
    const double now = Engine::Time::unscaledTimeAsDouble();
    // A phrase on screen takes the turn even while it is still being read, so the views behind it
    // are not tapped. A popup comes before any phrase.
    if ((!top || top->Layer() != Features::ViewManagement::Data::ViewLayer::PopupView) && ContinueDialogue(now)) {
        return;
    }
    if (!top) {
        _viewRead = {};
        return;
    }
    if (_viewRead.TryGet() != top) {
        _viewRead = top;
        _viewSeenAt = now;
    }
    // A view first seen at 10.0 is tapped at 11.0 at the earliest and, if it stays, again from
    // 11.5. Another view appearing at 11.2 starts its own reading time and waits until 12.2.
    if (now - _viewSeenAt < kReadingSeconds || now < _nextTapAt) {
        return;
    }
    if (Engine::Button* button = ButtonToTap(*top)) {
        Tap(*button);
        _nextTapAt = now + kRetapSeconds;
    }
}

// A phrase on screen is read, then tapped to go on; a dialogue that pauses the game waits for it.
bool Autoplayer::ContinueDialogue(double now) {
    using Features::Dialogue::Components::PhraseComponent;
    const auto phrases = Engine::FindObjectsOfType<PhraseComponent>();
    if (phrases.empty()) {
        _phraseRead = {};
        return false;
    }
    PhraseComponent* phrase = phrases.back();
    if (_phraseRead.TryGet() != phrase) {
        _phraseRead = Engine::Ref<Engine::Object>(phrase);
        _phraseSeenAt = now;
    }
    if (now - _phraseSeenAt >= kReadingSeconds && now >= _nextTapAt) {
        if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(&phrase->transform())) {
            _taps.MouseClickAt(Engine::Time::frameCount() + 1, Engine::RectLayout::GetScreenRect(*rect).center());
            _nextTapAt = now + kRetapSeconds;
        }
    }
    return true;
}

// The policy's card, or, when a tutorial has locked it, the policy's choice among the cards
// that can be tapped.
Engine::Button* Autoplayer::CardToTap(const Features::UI::Popups::InGameLevelUp::Views::Impl::InGameLevelUpPopupView& popup) const {
    if (!_current) {
        return nullptr;
    }
    BattleRecorder::CardList tappable;
    // The first pass looks for the recorder's choice and collects the cards that can be tapped. If
    // the choice is not among them, the recorder picks again from that list and the second pass
    // finds the new choice. With A locked and B and C open, a second pick of C returns C's button.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto* choice = _current->CardToChoose().get();
        tappable.clear();
        for (const auto& card : popup.CardViews()) {
            auto* shown = card.TryGet();
            if (!shown || !shown->IsInteractable()) {
                continue;
            }
            if (choice && shown->CardViewDto().get() == choice) {
                return shown->GetComponentInChildren<Engine::Button>();
            }
            tappable.push_back(shown->CardViewDto());
        }
        // While no card can be tapped the policy is not asked again; the first choice stands and a
        // later frame tries once more.
        if (!choice || tappable.empty()) {
            return nullptr;
        }
        // This changes the recorder although the method is const, because unique_ptr does not pass
        // constness on to what it points at.
        _current->ChooseAgainAmong(tappable);
    }
    return nullptr;
}

Engine::Button* Autoplayer::ButtonToTap(View& view) const {
    using LevelUpPopup = Features::UI::Popups::InGameLevelUp::Views::Impl::InGameLevelUpPopupView;
    if (const auto* popup = dynamic_cast<const LevelUpPopup*>(&view)) {
        return CardToTap(*popup);
    }
    const std::string& name = view.gameObject().name();
    for (const ViewButton& entry : kButtons) {
        if (name.starts_with(entry.view)) {
            return FindButton(view.transform(), entry.button);
        }
    }
    return nullptr;
}

void Autoplayer::Tap(const Engine::Button& button) {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&button.transform());
    if (!rect) {
        return;
    }
    // The frame number equals the one AfterFrame gives to PostDue later in the same call, so the
    // click is due at once.
    _taps.MouseClickAt(Engine::Time::frameCount() + 1, Engine::RectLayout::GetScreenRect(*rect).center());
}

nlohmann::ordered_json Autoplayer::Battles() const {
    nlohmann::ordered_json battles = nlohmann::ordered_json::array();
    for (const auto& battle : _finished) {
        battles.push_back(battle);
    }
    if (_current) {
        battles.push_back(_current->ToJson());
    }
    return battles;
}

} // namespace App
