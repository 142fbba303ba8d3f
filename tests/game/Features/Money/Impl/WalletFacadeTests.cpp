/*
 * Checks a facade that joins two sources: a library of currency settings, which answers what
 * exists and which icon it has, and a wallet, which holds the balances. The two compare symbols
 * differently, ignoring case in the library and exactly in the wallet. The library is optional and
 * may vanish later; the wallet is required.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Features/GameCore/MetaTestSupport.h"
#include "Features/Money/Impl/WalletFacade.h"
#include "Features/Money/Impl/WalletService.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"

using namespace Features::Money;

namespace {

class WalletFacadeTest : public GameTests::GameTest {
  protected:
    WalletFacadeTest() {
        // The leading empty reference makes the lookups step over an unset entry. The facade was
        // already built when this runs, so it has to read the library's entries when asked rather
        // than at construction.
        library->SetEntries({Engine::Ref<Data::CurrencySetting>{}, Currency("Coins"), Currency("Gems")});
    }

    Engine::Ref<Data::CurrencySetting> Currency(const std::string& symbol) {
        auto* setting = Engine::CreateObject<Data::CurrencySetting>();
        setting->SetCurrencySymbol(symbol);
        setting->SetIcon(Engine::Ref<Engine::Sprite>(Engine::CreateObject<Engine::Sprite>()));
        return Engine::Ref<Data::CurrencySetting>(setting);
    }

    GameTests::TempDataFolder folder;
    // The wallet and the library must be declared before the facade, whose initialiser uses both.
    std::shared_ptr<Impl::WalletService> wallet =
        std::make_shared<Impl::WalletService>(std::make_shared<MetaTests::SaveLoadSpy>());
    Data::MoneyLibrary* library = Engine::CreateObject<Data::MoneyLibrary>();
    Impl::WalletFacade facade{wallet, Engine::Ref<Data::MoneyLibrary>(library)};
};

TEST_F(WalletFacadeTest, RejectsAMissingWalletButNotAMissingLibrary) {
    EXPECT_EQ(MetaTests::NullParameterOf([] { Impl::WalletFacade(nullptr, {}); }), "walletService");
    EXPECT_EQ(MetaTests::NullParameterOf([&] { Impl::WalletFacade(wallet, {}); }), "");
}

TEST_F(WalletFacadeTest, CatalogueLookupsIgnoreCaseWhileBalancesDoNot) {
    EXPECT_TRUE(facade.HasCurrency("coins"));
    EXPECT_TRUE(facade.HasCurrency("GEMS"));
    EXPECT_FALSE(facade.HasCurrency("Stars"));
    // Index 1 is Coins, because index 0 is the empty entry.
    EXPECT_EQ(facade.GetCurrencyIcon("COINS").TryGet(), library->Entries()[1]->Icon().TryGet());
    EXPECT_FALSE(facade.GetCurrencyIcon("Stars").IsSet());

    // Different amounts under the two spellings reveal a mix-up: a shared balance would read 7
    // instead of 2 and 5.
    facade.AddMoney("Coins", 2.0f);
    facade.AddMoney("coins", 5.0f);
    EXPECT_EQ(facade.GetAmount("Coins"), 2.0f);
    EXPECT_EQ(wallet->GetAmount("coins"), 5.0f);
}

TEST_F(WalletFacadeTest, AffordabilityComparesWithTheBalance) {
    facade.AddMoney("Coins", 4.0f);
    struct Case {
        const char* symbol;
        float amount;
        bool affordable;
    };
    // A price equal to the balance is affordable. Stars is in neither the library nor the wallet
    // and counts as a balance of 0, so a price of 0 passes and 0.1 does not.
    const Case cases[] = {{"Coins", 4.0f, true}, {"Coins", 4.5f, false}, {"Stars", 0.0f, true}, {"Stars", 0.1f, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(facade.CanAfford(c.symbol, c.amount), c.affordable) << c.symbol << " " << c.amount;
    }
    EXPECT_TRUE(facade.SubtractMoney("Coins", 4.0f));
    EXPECT_FALSE(facade.SubtractMoney("Coins", 1.0f));
}

TEST_F(WalletFacadeTest, WithoutALibraryThereIsNoCatalogue) {
    Impl::WalletFacade bare(wallet, {});
    EXPECT_TRUE(bare.AvailableCurrencies().empty());
    EXPECT_FALSE(bare.HasCurrency("Coins"));
    // The empty entry is included in the three; the list is not filtered.
    EXPECT_EQ(facade.AvailableCurrencies().size(), 3u);

    // The facade keeps its reference to the destroyed library and must then behave as if none had
    // been given.
    Engine::Object::Destroy(library);
    driver.Step(1);
    EXPECT_TRUE(facade.AvailableCurrencies().empty());
    EXPECT_FALSE(facade.HasCurrency("Coins"));
}

} // namespace
