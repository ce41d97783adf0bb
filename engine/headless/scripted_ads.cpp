/*
 * Writes each advertising request into a bounded record as a name with arguments, and keeps a
 * separate queue of answers. A request never creates an answer: takeAnswers hands over only what
 * queueAnswer put in.
 */
#include "engine/headless/scripted_ads.h"

namespace engine::headless {

namespace {
// No unit gives an empty list, so the record shows that none was named.
std::vector<Value> unitArgs(std::optional<std::string_view> unit) {
    if (!unit) return {};
    return {std::string(*unit)};
}
}  // namespace

// Every request is recorded, the status query too; the banner size is only read back.
void ScriptedAdService::initialise(std::string_view id) { calls_.add({"initialise", {std::string(id)}}); }

void ScriptedAdService::initialise(std::string_view interstitialUnit, std::string_view appId) {
    calls_.add({"initialise", {std::string(interstitialUnit), std::string(appId)}});
}

void ScriptedAdService::addBanner(std::string_view unit, int sizeKind, double x, double y) {
    // The size is cast because Value holds its numbers as double.
    calls_.add({"add_banner", {std::string(unit), static_cast<double>(sizeKind), x, y}});
}

void ScriptedAdService::moveBanner(double x, double y) { calls_.add({"move_banner", {x, y}}); }

void ScriptedAdService::loadInterstitial(std::optional<std::string_view> unit) {
    calls_.add({"load_interstitial", unitArgs(unit)});
}

std::string ScriptedAdService::interstitialStatus(std::string_view unit) {
    // The query is recorded but leaves status unchanged, so the same text returns until someone
    // sets the field.
    calls_.add({"interstitial_status", {std::string(unit)}});
    return status;
}

void ScriptedAdService::showInterstitial(std::optional<std::string_view> unit) {
    calls_.add({"show_interstitial", unitArgs(unit)});
}

void ScriptedAdService::loadRewardedVideo(std::string_view unit) { calls_.add({"load_rewarded", {std::string(unit)}}); }

void ScriptedAdService::showRewardedVideo(std::string_view unit) { calls_.add({"show_rewarded", {std::string(unit)}}); }

std::vector<ValueMap> ScriptedAdService::takeAnswers() {
    std::vector<ValueMap> answers(std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
    // Moving the maps out leaves emptied elements in the deque; without the clear, the next call
    // would return them again.
    pending_.clear();
    return answers;
}

}  // namespace engine::headless
