/*
 * Loads the money library from the project's own assets and queries it through a facade, so an
 * edit to that content can fail here without any code change. Adding a second currency means
 * updating the expected count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Features/GameCore/MetaTestSupport.h"
#include "Features/Money/Impl/WalletFacade.h"
#include "Features/Money/Impl/WalletService.h"
#include "Features/Money/MoneyClasses.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"
#include "engine/Assets/AssetDatabase.h"

namespace {

class MoneyContentTest : public GameTests::GameTest {
  protected:
    MoneyContentTest() {
        // The asset root is static, so the destructor puts the default back for tests that run
        // later.
        Engine::AssetDatabase::SetRoot(std::string(VELMORINE_SOURCE_DIR) + "/assets");
        // Has to come before the Load in the test, which needs the money classes to be known.
        Features::Money::RegisterMoneyClasses();
    }
    ~MoneyContentTest() override { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }

    GameTests::TempDataFolder folder;
};

TEST_F(MoneyContentTest, TheShippedCatalogueOffersCoinsWithAnIcon) {
    Engine::Ref<Features::Money::Data::MoneyLibrary> library(
        Engine::AssetDatabase::Load<Features::Money::Data::MoneyLibrary>("Settings/Money/MoneyLibrary.json"));
    Features::Money::Impl::WalletFacade facade(
        std::make_shared<Features::Money::Impl::WalletService>(std::make_shared<MetaTests::SaveLoadSpy>()), library);

    ASSERT_EQ(facade.AvailableCurrencies().size(), 1u);
    EXPECT_TRUE(facade.HasCurrency("coins"));
    EXPECT_TRUE(facade.GetCurrencyIcon("Coins"));
}

} // namespace
