/*
 * Exercises the wallet against a spy storage and a listener that records each announced balance.
 * An accepted change runs from the in-memory balance to the storage and on to the listener, while
 * a refused one reaches none of them. Balances are kept per exact symbol, and a stored balance is
 * picked up by the first change to its symbol, not by a mere query.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Features/GameCore/MetaTestSupport.h"
#include "Features/Money/Impl/WalletService.h"
#include "Modules/SaveLoad/SaveLoadConstants.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"
#include "engine/Storage/Preferences.h"

using Features::Money::Impl::WalletService;

namespace {

// Keeps symbol and new balance in the order of the calls, so a test can compare the whole sequence
// and not just the last value.
struct Changes {
    std::vector<std::pair<std::string, float>> seen;
    void OnChanged(const std::string& symbol, float balance) { seen.emplace_back(symbol, balance); }
};

class WalletServiceTest : public GameTests::GameTest {
  protected:
    WalletServiceTest() { wallet.AddOnCurrencyChanged(Engine::Bind(&changes, &Changes::OnChanged)); }

    static float Stored(const std::string& symbol) {
        Engine::Preferences::ResetForTests(""); // read back what reached the disk
        // The default of -1 tells a key that was never written from a balance stored as 0.
        return Engine::Preferences::GetFloat(Modules::SaveLoad::SaveLoadConstants::BuildPrefsKey("Currency_" + symbol), -1.0f);
    }

    GameTests::TempDataFolder folder;
    std::shared_ptr<MetaTests::SaveLoadSpy> storage = std::make_shared<MetaTests::SaveLoadSpy>();
    WalletService wallet{storage};
    Changes changes;
};

TEST_F(WalletServiceTest, RejectsAMissingStorage) {
    EXPECT_EQ(MetaTests::NullParameterOf([] { WalletService(nullptr); }), "saveLoadService");
}

TEST_F(WalletServiceTest, AStoredBalanceIsReadOnFirstUseAndEveryChangeIsStoredAndAnnounced) {
    // Writes past the wallet, as if an earlier run had left 50 behind.
    storage->SaveFloat("Currency_Gold", 50.0f);
    EXPECT_EQ(wallet.GetAmount("Gold"), 0.0f); // not used yet in this run

    // The first change loads the stored 50 before adding, giving 60. Starting from the 0 reported
    // above would give 10 and lose the saved money.
    wallet.AddMoney("Gold", 10.0f);
    EXPECT_EQ(wallet.GetAmount("Gold"), 60.0f);
    EXPECT_TRUE(wallet.SubtractMoney("Gold", 60.0f));
    EXPECT_EQ(wallet.GetAmount("Gold"), 0.0f);

    // Spending everything stores a real 0; a removed key would read as -1.
    EXPECT_EQ(Stored("Gold"), 0.0f);
    const std::vector<std::pair<std::string, float>> expected = {{"Gold", 60.0f}, {"Gold", 0.0f}};
    EXPECT_EQ(changes.seen, expected);
}

TEST_F(WalletServiceTest, RefusedChangesLeaveBalanceStorageAndListenersAlone) {
    wallet.AddMoney("Gold", 5.0f);
    // The opening AddMoney has already saved and announced, so the save count is remembered and
    // the recorded changes are emptied before the refusals start.
    const int savesBefore = storage->prefsSaves;
    changes.seen.clear();
    struct Case {
        const char* what;
        float amount;
        bool add;
        // Null for a refusal that is expected to come without a checked warning, as when 6 is
        // asked of a balance of 5.
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"add zero", 0.0f, true, "WalletService: Attempted to add non-positive amount of currency"},
        {"add negative", -3.0f, true, "WalletService: Attempted to add non-positive amount of currency"},
        {"subtract zero", 0.0f, false, "WalletService: Attempted to subtract non-positive amount of currency"},
        {"subtract more than held", 6.0f, false, nullptr},
    };
    for (const Case& c : cases) {
        if (c.add) {
            wallet.AddMoney("Gold", c.amount);
        } else {
            EXPECT_FALSE(wallet.SubtractMoney("Gold", c.amount)) << c.what;
        }
        if (c.warning) {
            EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, c.warning)) << c.what;
        }
        EXPECT_EQ(wallet.GetAmount("Gold"), 5.0f) << c.what;
    }
    EXPECT_EQ(storage->prefsSaves, savesBefore);
    EXPECT_TRUE(changes.seen.empty());
}

TEST_F(WalletServiceTest, SymbolsAreCaseSensitiveAndSettingsAddByTheirSymbol) {
    auto* gems = Engine::CreateObject<Features::Money::Data::CurrencySetting>();
    gems->SetCurrencySymbol("Gems");
    wallet.AddCurrency(Engine::Ref<Features::Money::Data::CurrencySetting>(gems), 3.0f);
    wallet.AddMoney("gems", 1.0f);

    EXPECT_EQ(wallet.GetAmount("Gems"), 3.0f);
    EXPECT_EQ(wallet.GetAmount("gems"), 1.0f);
    EXPECT_TRUE(wallet.SubtractCurrency(Engine::Ref<Features::Money::Data::CurrencySetting>(gems), 2.0f));
    EXPECT_EQ(wallet.GetAmount("Gems"), 1.0f);

    wallet.AddCurrency({}, 5.0f); // an absent setting changes nothing
    EXPECT_FALSE(wallet.SubtractCurrency({}, 1.0f));
    // Three changes were accepted: Gems to 3, gems to 1 and Gems to 1. The two calls with an
    // absent setting add none.
    EXPECT_EQ(changes.seen.size(), 3u);
}

TEST_F(WalletServiceTest, ARemovedListenerHearsNoMore) {
    // A newly made binding removes the one added in the constructor, so listeners are matched by
    // object and method, not by the binding instance.
    wallet.RemoveOnCurrencyChanged(Engine::Bind(&changes, &Changes::OnChanged));
    wallet.AddMoney("Gold", 1.0f);
    EXPECT_TRUE(changes.seen.empty());
}

} // namespace
