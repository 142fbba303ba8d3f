#pragma once
// Runs one battle from the root of the level object. The game-scene flow instantiates the
// level's template through the dependency container (which injects it), calls
// InitializeAndStartBattle and listens to LevelCompleted and LevelFailed. The service reports
// the start to analytics, resets the experience, starts the wave loop and the main point, and
// ends the level once: a win (the bot spawner, after the last wave) or a loss (the main point's
// fall) is taken only while the level is in progress, so a late hit after a win cannot fail it
// and a failed level cannot be won afterwards. The level's other services reach the shared
// scope objects (the bus, the resolver, the bullets container) through it.
//
// Level-ups: the first comes 2 s of game time after the start, later ones from experience, and
// only while the level is in progress; the offers still open or waiting when it ends are
// withdrawn, so that nothing stands in front of the win or fail popup. Each level-up asks the
// card service for an offer and, when there is a card, raises LevelUpCardsOffered (where the
// level-up popup will be opened) and listens for the choice: an InGameCardClickedEvent on the
// bus, the one path by which a card is applied. Offers may pile up before the first is
// answered, so every card is checked again when applied, against the field and against the
// rules it was offered under: a build card without a free placement or for a tower type that
// already stands, an upgrade to a level already reached, an ingredient card without a tower to
// take it or for an ingredient type already placed, or a card whose template is missing is
// skipped with a warning and nothing is built. Every applied or skipped card (but an
// ingredient placement that has begun) is answered with a CardAppliedEvent, with no point when
// nothing changed, so the offer always closes.
#include "Core/Services/Events/IEventBus.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/GameLevel/Data/LevelSettings.h"
#include "Features/GameLevel/Data/LevelState.h"
#include "Features/GameCore/Items/IGameItemsManagementService.h"
#include "Features/GameLevel/Services/IInGameCardsService.h"
#include "Features/Progression/IProgressionService.h"
#include "Features/ViewManagement/IViewManagerService.h"
#include "Modules/Analytic/IAnalyticService.h"
#include "engine/Assets/FieldList.h"
#include "engine/Injection/IObjectResolver.h"
#include "engine/Injection/Injectable.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Event.h"
#include "engine/Objects/Ref.h"
#include "engine/Routines/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace Features::MainPoints {
class MainPoint;
}

namespace Features::GameLevel::Data::CardDtos {
class AddIngredientInGameCardDto;
class BuildNewTowerInGameCardDto;
class UpgradeIngredientInGameCardDto;
class UpgradeTowerInGameCardDto;
} // namespace Features::GameLevel::Data::CardDtos

namespace Features::GameLevel::Placements {
class SpawnTowerService;
}

namespace Features::Towers::Components {
class ATowerComponent;
}

namespace Features::GameLevel::Services {

class InGameStatsService;
class SpawnBotsService;

class LevelManagementService final : public Engine::Injectable<LevelManagementService, Engine::Behaviour> {
  public:
    /// Game-time seconds from the start to the first level-up.
    static constexpr float LevelUpDelay = 2.0f;
    /// Game-time seconds from the start to the unlock popup.
    static constexpr float ShowUnlockPopupDelay = 1.0f;

    /// Raised once, on a win.
    Engine::Event<> LevelCompleted;
    /// Raised once, on a loss.
    Engine::Event<> LevelFailed;
    /// Raised where the level-up popup opens: the player level reached and its cards (never
    /// empty). The choice comes back as an InGameCardClickedEvent on the bus.
    Engine::Event<int, const IInGameCardsService::CardList&> LevelUpCardsOffered;

    /// Injection; the first missing dependency, in parameter order, is named in an
    /// ArgumentNullError. Without game settings of its own the level takes the scope's (a
    /// template cannot name them: the settings name the template).
    void Construct(std::shared_ptr<Core::Services::Events::IEventBus> eventBus,
                   std::shared_ptr<ViewManagement::IViewManagerService> viewManagerService,
                   std::shared_ptr<Progression::IProgressionService> progressionService,
                   std::shared_ptr<Engine::IObjectResolver> container,
                   std::shared_ptr<IInGameCardsService> inGameCardsService,
                   std::shared_ptr<GameCore::Items::IGameItemsManagementService> gameItemsManagementService,
                   std::shared_ptr<Modules::Analytic::IAnalyticFacade> analyticFacade);

    /// Starts the battle of the level; `levelId` is the level's index within its world and
    /// `locationId` the world's index, both for analytics. A level starts once: a second call
    /// is ignored with a warning.
    void InitializeAndStartBattle(Data::LevelSettings& gameLevelSettings, int levelId, int locationId);

    /// Wins the level while it is in progress.
    void RepotLevelFinished();
    /// The win: the level-up offers are withdrawn, then analytics, LevelCompleted and the win
    /// popup. Ignored unless the level is in progress.
    void WinLevel();
    /// The loss: the level-up offers are withdrawn, then analytics with the wave reached,
    /// LevelFailed and the fail popup. Ignored unless the level is in progress.
    void FailLevel();

    Data::LevelState LevelState() const { return _levelState; }
    int LevelId() const { return _levelId; }
    int LocationId() const { return _locationId; }
    const Engine::Ref<Data::LevelSettings>& CurrentLevelSettings() const { return _currentLevelSettings; }
    const Engine::Ref<Services::SpawnBotsService>& SpawnBotsService() const { return _spawnBotsService; }
    /// The template's, else the one on the level's root (added at creation when missing).
    const Engine::Ref<Services::InGameStatsService>& InGameStatsService() const { return _inGameStatsService; }
    /// The template's, else the one on the level's root; unset when there is none.
    Engine::Ref<Placements::SpawnTowerService> SpawnTowerService() const;
    const Engine::Ref<MainPoints::MainPoint>& MainPoint() const { return _mainPoint; }
    /// The template's game settings, else the scope's instance.
    const Engine::Ref<Data::GameSettings>& GameSettings() const { return _gameSettings; }
    /// The parent of every projectile of the level.
    const Engine::Ref<Engine::Transform>& BulletsContainer() const { return _bulletsContainer; }
    std::shared_ptr<Core::Services::Events::IEventBus> EventBus() const { return _eventBus; }
    /// The game scene's resolver, which injects the objects the level's services create.
    std::shared_ptr<Engine::IObjectResolver> Container() const { return _container; }

    void Awake() override;
    void OnDestroy() override;

    /// The level's parts, for levels assembled in code (content sets them from the template).
    struct Parts {
        Engine::Ref<Services::SpawnBotsService> spawnBotsService;
        Engine::Ref<Data::GameSettings> gameSettings;
        Engine::Ref<MainPoints::MainPoint> mainPoint;
        Engine::Ref<Engine::Transform> bulletsContainer;
        Engine::Ref<Services::InGameStatsService> inGameStatsService{};
        Engine::Ref<Placements::SpawnTowerService> spawnTowerService{};
    };
    void Assemble(const Parts& parts);

    static void Describe(Engine::FieldList<LevelManagementService>& fields);

  private:
    using TowerComponent = Towers::Components::ATowerComponent;

    void ClearCurrentLevelInternal();
    void SubscribeHotKeys();
    template <typename T> void SubscribeHotKey(void (LevelManagementService::*handler)(T&));
    void HookStatsService(Engine::Ref<Services::InGameStatsService> statsService);

    void OnLevelUp(Data::LevelSettings& levelSettings, int playerLevel);
    void OnInGameCardClicked(Events::GlobalEvents::InGameCardClickedEvent& event);
    /// The point of the card's tower once applied; unset when the card was skipped.
    Engine::Ref<Engine::Transform> ApplyCard(const Data::Cards::AInGameCardViewDto& card);
    Engine::Ref<Engine::Transform> ApplyBuildCard(const Data::CardDtos::BuildNewTowerInGameCardDto& card);
    Engine::Ref<Engine::Transform> ApplyUpgradeCard(const Data::CardDtos::UpgradeTowerInGameCardDto& card);
    bool ApplyAddIngredientCard(const Data::CardDtos::AddIngredientInGameCardDto& card);
    Engine::Ref<Engine::Transform>
    ApplyUpgradeIngredientCard(const Data::CardDtos::UpgradeIngredientInGameCardDto& card);
    static Engine::Ref<Engine::Transform> PointOf(const TowerComponent* component);
    static void SkipCard(const Data::Cards::AInGameCardViewDto& card, const std::string& reason);

    Engine::Routine ShowUnlockPopupIfNeededAfterDelay(float delay);
    void OpenWinPopup();
    /// Opens a popup through the view manager; a popup that cannot open is logged, the battle
    /// goes on.
    template <typename View, typename... Args> void OpenPopup(Args&&... args);
    void WithdrawLevelUpOffers();

    void OnMainPointDestroyed();
    void OnMainPointDamaged();
    void OnWinBattleHotKeyPressed(Events::GlobalEvents::HotKeyEvents::WinBattleHotKeyPressedEvent&);
    void OnLoseBattleHotKeyPressed(Events::GlobalEvents::HotKeyEvents::LoseBattleHotKeyPressedEvent&);
    void OnMainPointTakeDamageHotKeyPressed(Events::GlobalEvents::HotKeyEvents::MainPointTakeDamageHotKeyPressedEvent&);
    void OnHealMainPointHotKeyPressed(Events::GlobalEvents::HotKeyEvents::HealMainPointHotKeyPressedEvent&);

    Engine::Ref<Services::SpawnBotsService> _spawnBotsService;
    Engine::Ref<Services::InGameStatsService> _inGameStatsService;
    Engine::Ref<Placements::SpawnTowerService> _spawnTowerService;
    Engine::Ref<Data::GameSettings> _gameSettings;
    Engine::Ref<MainPoints::MainPoint> _mainPoint;
    Engine::Ref<Engine::Transform> _bulletsContainer;
    std::shared_ptr<Core::Services::Events::IEventBus> _eventBus;
    Core::Services::Events::Subscription _cardClicked;
    std::vector<Core::Services::Events::Subscription> _hotKeys;
    std::shared_ptr<Engine::IObjectResolver> _container;
    Data::LevelState _levelState = Data::LevelState::NotStarted;
    std::shared_ptr<IInGameCardsService> _inGameCardsService;
    std::shared_ptr<Modules::Analytic::IAnalyticFacade> _analyticFacade;
    // Every injected service is checked before use all the same: a level assembled in code and
    // never injected must not crash when it is driven.
    std::shared_ptr<ViewManagement::IViewManagerService> _viewManagerService;
    std::shared_ptr<Progression::IProgressionService> _progressionService;
    std::shared_ptr<GameCore::Items::IGameItemsManagementService> _gameItemsManagementService;
    Engine::Ref<Data::LevelSettings> _currentLevelSettings;
    Engine::Coroutine _levelUpCoroutine;
    Engine::Coroutine _showUnlockPopupCoroutine;
    // The stats service whose LevelUp this service listens to, so that it leaves the same one.
    Engine::Ref<Services::InGameStatsService> _hookedStatsService;
    int _levelId = 0;
    int _locationId = 0;
};

} // namespace Features::GameLevel::Services
