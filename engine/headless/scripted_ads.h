// The advertising service of headless runs and tests: records every call and answers only what a
// script or a test queues.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ads.h"
#include "engine/core/records.h"

namespace engine::headless {

class ScriptedAdService final : public AdService {
public:
    // One call: the operation's name ("initialise", "add_banner", "move_banner",
    // "load_interstitial", "interstitial_status", "show_interstitial", "load_rewarded",
    // "show_rewarded") and its arguments as the game passed them; a unit not named is left out.
    struct Call {
        std::string name;
        std::vector<Value> args;
        friend bool operator==(const Call&, const Call&) = default;
    };

    void initialise(std::string_view id) override;
    void initialise(std::string_view interstitialUnit, std::string_view appId) override;
    void addBanner(std::string_view unit, int sizeKind, double x, double y) override;
    void moveBanner(double x, double y) override;
    double bannerWidth() const override { return bannerW; }
    double bannerHeight() const override { return bannerH; }
    void loadInterstitial(std::optional<std::string_view> unit) override;
    std::string interstitialStatus(std::string_view unit) override;
    void showInterstitial(std::optional<std::string_view> unit) override;
    void loadRewardedVideo(std::string_view unit) override;
    void showRewardedVideo(std::string_view unit) override;
    std::vector<ValueMap> takeAnswers() override;

    // The calls made since the last take, oldest first; at most BoundedRecord's limit, the newest.
    std::vector<Call> takeCalls() { return calls_.take(); }
    std::size_t callsDropped() const { return calls_.dropped(); }  // since the last take
    void queueAnswer(ValueMap answer) { pending_.push_back(std::move(answer)); }

    double bannerW = 0;
    double bannerH = 0;
    std::string status = "Not Ready";

private:
    BoundedRecord<Call> calls_;
    std::deque<ValueMap> pending_;
};

}  // namespace engine::headless
