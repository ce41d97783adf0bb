// The advertising service as a person at the desktop sees it: grey banner strips, a full-window
// card for interstitials and rewarded videos, and answers that come after fixed delays. Time is
// counted in ticks, one per step of the frame loop (frozen steps behind a card included), so a run
// replays the same way every time. The window layer draws what this class describes and forwards
// clicks to it; nothing here touches SDL.
//
// Delays: a banner shows 30 ticks after it is added, an interstitial is ready 60 ticks after its
// load, a rewarded video 90. A card can be closed after 60 ticks and closes itself after 300.
// With failLoads every banner and interstitial load answers "loaded" 0.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ads.h"

namespace engine::sdl {

class SimulatedAdService final : public AdService {
public:
    static constexpr int kBannerDelay = 30;
    static constexpr int kInterstitialDelay = 60;
    static constexpr int kRewardedDelay = 90;
    static constexpr int kCardClosable = 60;
    static constexpr int kCardLength = 300;
    static constexpr double kAnswerId = 9817;

    struct Banner {
        std::string unit;
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        bool shown = false;
    };
    enum class CardKind { Interstitial, Rewarded };
    struct Card {
        CardKind kind = CardKind::Interstitial;
        int ticks = 0;  // since it opened
    };

    using Log = std::function<void(const std::string&)>;
    explicit SimulatedAdService(Log log, bool failLoads = false) : log_(std::move(log)), failLoads_(failLoads) {}

    void initialise(std::string_view id) override;
    void initialise(std::string_view interstitialUnit, std::string_view appId) override;
    void addBanner(std::string_view unit, int sizeKind, double x, double y) override;
    void moveBanner(double x, double y) override;
    double bannerWidth() const override;
    double bannerHeight() const override;
    void loadInterstitial(std::optional<std::string_view> unit) override;
    std::string interstitialStatus(std::string_view unit) override;
    void showInterstitial(std::optional<std::string_view> unit) override;
    void loadRewardedVideo(std::string_view unit) override;
    void showRewardedVideo(std::string_view unit) override;
    std::vector<ValueMap> takeAnswers() override;

    // One step of time: delayed answers fall due, a card ages and may close by itself.
    void tick();
    // A click or key on the card; it closes it once it may be closed. True when it closed.
    bool dismissCard();
    // A click at a device-pixel point: true when a shown banner took it.
    bool clickBanner(double x, double y);
    // True once after every card close: the window then drops held keys and touches.
    bool takeCardClosed();

    const std::vector<Banner>& banners() const { return banners_; }
    const std::optional<Card>& card() const { return card_; }
    bool frozen() const { return card_.has_value(); }

private:
    struct Pending {
        long long due = 0;
        ValueMap answer;
        std::optional<std::string> readies;  // the interstitial unit it makes ready ("" for none named)
        std::optional<std::size_t> showsBanner;
    };
    static ValueMap answer(const std::string& type);
    void later(int delay, Pending pending);
    void closeCard(bool watchedToEnd);

    Log log_;
    bool failLoads_ = false;
    long long now_ = 0;
    std::vector<Banner> banners_;
    std::optional<std::size_t> latest_;  // the banner that moves and is measured
    std::set<std::string> ready_;        // interstitial units ready to show; "" for none named
    std::vector<Pending> pending_;
    std::vector<ValueMap> answers_;
    std::optional<Card> card_;
    bool closed_ = false;
};

}  // namespace engine::sdl
