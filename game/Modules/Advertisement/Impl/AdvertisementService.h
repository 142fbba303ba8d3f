/*
 * Supplies an advert service that does nothing and a facade that passes each call on to whichever
 * service it was given. Both implement the same interface, so a caller holding the facade is
 * unaffected when another service is put behind it. The facade shares ownership of the service and
 * holds no other state, so completion and errors are those of the service.
 */
#pragma once
#include <memory>

#include "Modules/Advertisement/IAdvertisementService.h"
#include "engine/Platform/Errors.h"

namespace Modules::Advertisement::Impl {

/// No advert network is connected: every request completes at once.
class AdvertisementService final : public IAdvertisementService {
public:
    Engine::Task<void> Initialize(Engine::CancellationToken) override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> ShowInterstitialAd(Engine::CancellationToken) override { return Engine::Task<void>::CompletedTask(); }
    // Completes without showing anything, and the void task carries no sign of whether an advert
    // was watched.
    Engine::Task<void> ShowRewardedAd(Engine::CancellationToken) override { return Engine::Task<void>::CompletedTask(); }
    void ShowBannerAd() override {}
    void HideBannerAd() override {}
};

class AdvertisementFacade final : public IAdvertisementFacade {
public:
    explicit AdvertisementFacade(std::shared_ptr<IAdvertisementService> advertisementService)
        : _advertisementService(std::move(advertisementService)) {
        // Checked once here because the forwarding methods below dereference the pointer without a
        // test.
        if (!_advertisementService) {
            throw Engine::ArgumentNullError("advertisementService");
        }
    }
    Engine::Task<void> Initialize(Engine::CancellationToken token) override { return _advertisementService->Initialize(std::move(token)); }
    Engine::Task<void> ShowInterstitialAd(Engine::CancellationToken token) override {
        return _advertisementService->ShowInterstitialAd(std::move(token));
    }
    Engine::Task<void> ShowRewardedAd(Engine::CancellationToken token) override {
        return _advertisementService->ShowRewardedAd(std::move(token));
    }
    void ShowBannerAd() override { _advertisementService->ShowBannerAd(); }
    void HideBannerAd() override { _advertisementService->HideBannerAd(); }

private:
    std::shared_ptr<IAdvertisementService> _advertisementService;
};

} // namespace Modules::Advertisement::Impl
