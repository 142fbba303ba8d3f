/*
 * Pins what the remote-config and advertisement facades do on top of the service each one wraps:
 * reads give back the caller's default, requests return tasks that are already complete, and a
 * null service is refused in the constructor. Each test builds its own facade around its own
 * service.
 */
#include <gtest/gtest.h>

#include "Modules/Advertisement/Impl/AdvertisementService.h"
#include "Modules/RemoteConfigs/Impl/RemoteConfigsFacade.h"
#include "Modules/RemoteConfigs/Impl/RemoteConfigsService.h"

using namespace Modules;

namespace {

TEST(RemoteConfigs, EveryReadFallsBackToItsDefaultAndInitialisationIsAlreadyDone) {
    auto service = std::make_shared<RemoteConfigs::Impl::RemoteConfigsService>();
    RemoteConfigs::Impl::RemoteConfigsFacade facade(service);
    EXPECT_TRUE(facade.Initialize({}).IsCompletedSuccessfully());
    EXPECT_EQ(facade.GetValue<int>("max_waves", 7), 7);
    EXPECT_EQ(facade.GetValue<std::string>("title", "none"), "none");
    EXPECT_FALSE(facade.HasKey("max_waves"));
}

TEST(RemoteConfigs, FacadesRejectAMissingServiceByName) {
    // Caught by hand because the parameter name inside the exception is checked as well as its
    // type. FAIL() returns from the test, so the second block runs only once the first has thrown.
    try {
        RemoteConfigs::Impl::RemoteConfigsFacade facade(nullptr);
        FAIL();
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "remoteConfigsService");
    }
    try {
        Advertisement::Impl::AdvertisementFacade facade(nullptr);
        FAIL();
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "advertisementService");
    }
}

TEST(Advertisement, RequestsCompleteAtOnce) {
    Advertisement::Impl::AdvertisementFacade facade(std::make_shared<Advertisement::Impl::AdvertisementService>());
    EXPECT_TRUE(facade.Initialize({}).IsCompletedSuccessfully());
    EXPECT_TRUE(facade.ShowRewardedAd({}).IsCompletedSuccessfully());
    EXPECT_TRUE(facade.ShowInterstitialAd({}).IsCompletedSuccessfully());
}

} // namespace
