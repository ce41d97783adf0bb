// The advertising service, as an interface; the headless back ends and the desktop have their own.
// The service's answers are key-value records; the world drains them between frames and hands
// each one to every active instance, in instance order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/storage.h"

namespace engine {

class AdService {
public:
    virtual ~AdService() = default;
    virtual void initialise(std::string_view id) = 0;
    virtual void initialise(std::string_view interstitialUnit, std::string_view appId) = 0;
    virtual void addBanner(std::string_view unit, int sizeKind, double x, double y) = 0;
    virtual void moveBanner(double x, double y) = 0;
    virtual double bannerWidth() const = 0;
    virtual double bannerHeight() const = 0;
    virtual void loadInterstitial(std::optional<std::string_view> unit) = 0;
    // A request to the service like the others, so a recording stand-in can list it.
    virtual std::string interstitialStatus(std::string_view unit) = 0;
    virtual void showInterstitial(std::optional<std::string_view> unit) = 0;
    virtual void loadRewardedVideo(std::string_view unit) = 0;
    virtual void showRewardedVideo(std::string_view unit) = 0;
    // Answers that arrived since the last call, oldest first.
    virtual std::vector<ValueMap> takeAnswers() = 0;
};

}  // namespace engine
