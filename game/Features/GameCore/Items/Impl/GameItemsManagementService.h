#pragma once
// The unlocked items live in one list in unlock order, saved whole after every change when
// the game settings allow saving. The class also serves the in-battle cards through their
// narrower items interface, so one instance answers both.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Features/GameCore/Items/IGameItemsManagementService.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/GameLevel/Services/IInGameCardItemsService.h"
#include "Modules/SaveLoad/ISaveLoadService.h"
#include "engine/Injection/TypeList.h"
#include "engine/Objects/Ref.h"

namespace Features::GameCore::Items::Impl {

class GameItemsManagementService final : public IGameItemsManagementService,
                                         public GameLevel::Services::IInGameCardItemsService {
  public:
    using Interfaces = Engine::TypeList<IGameItemsManagementService, GameLevel::Services::IInGameCardItemsService>;
    using UnlockedItem = Modules::SaveLoad::Impl::UnlockedItem;

    /// A missing dependency is an ArgumentNullError naming "gameSettings" or "saveLoadFacade".
    GameItemsManagementService(Engine::Ref<GameLevel::Data::GameSettings> gameSettings,
                               std::shared_ptr<Modules::SaveLoad::ISaveLoadFacade> saveLoadFacade);

    bool IsItemUnlocked(const std::string& itemStringId) const override;
    bool NeedToShowInAsNewInCards(const std::string& itemStringId) const override;
    void LoadUnlockedItems(bool isFirstLaunch) override;
    bool TryGetItemsToShowPopup(std::vector<Data::UnlockItemViewDto>& itemsToShow) const override;
    void UnlockItem(const std::string& itemStringId, bool needToShowPopup) override;
    void ReportItemsCardShown(const std::string& itemStringId) override;
    void ReportItemPopupShown(const std::vector<std::string>& itemStringIds) override;

  private:
    UnlockedItem* FindItem(const std::string& itemStringId) const;
    void AppendStartItems();
    void Save();

    Engine::Ref<GameLevel::Data::GameSettings> _gameSettings;
    std::shared_ptr<Modules::SaveLoad::ISaveLoadFacade> _saveLoadFacade;
    /// None until loaded.
    std::optional<std::vector<std::shared_ptr<UnlockedItem>>> _unlockedItems;
};

} // namespace Features::GameCore::Items::Impl
