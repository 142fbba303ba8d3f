/*
 * Contract for adverts: start-up, interstitial and rewarded adverts are tasks that take a
 * cancellation token, while the banner is switched by plain calls; the facade type adds no members
 * of its own.
 */
#pragma once
#include "engine/Tasks/Task.h"

namespace Modules::Advertisement {

class IAdvertisementService {
public:
    virtual ~IAdvertisementService() = default;
    virtual Engine::Task<void> Initialize(Engine::CancellationToken token) = 0;
    virtual Engine::Task<void> ShowInterstitialAd(Engine::CancellationToken token) = 0;
    virtual Engine::Task<void> ShowRewardedAd(Engine::CancellationToken token) = 0;
    virtual void ShowBannerAd() = 0;
    virtual void HideBannerAd() = 0;
};

/// The game's entry to adverts; forwards to the service.
class IAdvertisementFacade : public IAdvertisementService {};

} // namespace Modules::Advertisement
