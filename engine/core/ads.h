// The advertising service and platform information, as interfaces with stand-ins of our own.
// The service's answers are key-value records; the world drains them between frames and hands
// each one to every active instance, in instance order.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// Records every call and answers only what a test or script queues.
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

    // The calls made since the last take, oldest first.
    std::vector<Call> takeCalls() { return std::exchange(calls, {}); }
    void queueAnswer(ValueMap answer) { pending_.push_back(std::move(answer)); }

    std::vector<Call> calls;
    double bannerW = 0;
    double bannerH = 0;
    std::string status = "Not Ready";

private:
    std::deque<ValueMap> pending_;
};

// What the game may ask of the device.
class Platform {
public:
    virtual ~Platform() = default;
    virtual bool isIos() const = 0;
    virtual double displayWidth() const = 0;
    virtual double displayHeight() const = 0;
    virtual void debugLog(std::string_view line) = 0;
};

// A configurable platform that keeps the debug log; headless runs and tests use it.
class RecordingPlatform final : public Platform {
public:
    bool isIos() const override { return ios; }
    double displayWidth() const override { return width; }
    double displayHeight() const override { return height; }
    void debugLog(std::string_view line) override { lines.emplace_back(line); }

    bool ios = false;
    double width = 1024;
    double height = 768;
    std::vector<std::string> lines;
};

}  // namespace engine
