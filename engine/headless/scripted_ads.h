// The advertising service of headless runs and tests: records every call and answers only what a
// script or a test queues.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ads.h"

namespace engine::headless {

class ScriptedAdService final : public AdService {
public:
    struct Call {
        std::string name;               // "initialise", "addBanner", ...
        std::vector<std::string> args;  // arguments as text, in call order
    };

    void initialise(std::string_view id) override;
    void initialise(std::string_view interstitialUnit, std::string_view appId) override;
    void addBanner(std::string_view unit, int sizeKind, double x, double y) override;
    void moveBanner(double x, double y) override;
    double bannerWidth() const override { return bannerW; }
    double bannerHeight() const override { return bannerH; }
    void loadInterstitial(std::optional<std::string_view> unit) override;
    std::string interstitialStatus(std::string_view unit) const override;
    void showInterstitial(std::optional<std::string_view> unit) override;
    void loadRewardedVideo(std::string_view unit) override;
    void showRewardedVideo(std::string_view unit) override;
    std::vector<ValueMap> takeAnswers() override;

    void queueAnswer(ValueMap answer) { pending_.push_back(std::move(answer)); }

    std::vector<Call> calls;
    double bannerW = 0;
    double bannerH = 0;
    std::string status = "Not Ready";

private:
    std::deque<ValueMap> pending_;
};

}  // namespace engine::headless
