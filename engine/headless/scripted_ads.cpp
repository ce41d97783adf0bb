#include "engine/headless/scripted_ads.h"

namespace engine::headless {

// Only the actions are recorded; the queries (status, banner size) are not, so a test reads the
// order of what the game asked the service to do.
void ScriptedAdService::initialise(std::string_view id) {
    calls.push_back({"initialise", {std::string(id)}});
}

void ScriptedAdService::initialise(std::string_view interstitialUnit, std::string_view appId) {
    calls.push_back({"initialise", {std::string(interstitialUnit), std::string(appId)}});
}

void ScriptedAdService::addBanner(std::string_view unit, int sizeKind, double x, double y) {
    calls.push_back({"addBanner", {std::string(unit), std::to_string(sizeKind), realText(x), realText(y)}});
}

void ScriptedAdService::moveBanner(double x, double y) {
    calls.push_back({"moveBanner", {realText(x), realText(y)}});
}

namespace {
std::vector<std::string> unitArgs(std::optional<std::string_view> unit) {
    if (!unit) return {};
    return {std::string(*unit)};
}
}  // namespace

void ScriptedAdService::loadInterstitial(std::optional<std::string_view> unit) {
    calls.push_back({"loadInterstitial", unitArgs(unit)});
}

std::string ScriptedAdService::interstitialStatus(std::string_view) const { return status; }

void ScriptedAdService::showInterstitial(std::optional<std::string_view> unit) {
    calls.push_back({"showInterstitial", unitArgs(unit)});
}

void ScriptedAdService::loadRewardedVideo(std::string_view unit) {
    calls.push_back({"loadRewardedVideo", {std::string(unit)}});
}

void ScriptedAdService::showRewardedVideo(std::string_view unit) {
    calls.push_back({"showRewardedVideo", {std::string(unit)}});
}

std::vector<ValueMap> ScriptedAdService::takeAnswers() {
    std::vector<ValueMap> answers(std::make_move_iterator(pending_.begin()),
                                  std::make_move_iterator(pending_.end()));
    pending_.clear();
    return answers;
}

}  // namespace engine::headless
