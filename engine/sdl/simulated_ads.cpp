/*
 * Keeps the state of simulated ads and produces the answers the game would get. Loads go through
 * later into pending_, and tick moves them to answers_ when due, making the banner shown or the
 * interstitial ready in the same step; takeAnswers then empties the list. A full-window ad lives
 * in card_, which tick or dismissCard ends through closeCard.
 */
#include "engine/sdl/simulated_ads.h"

#include <algorithm>
#include <utility>

namespace engine::sdl {

namespace {
std::string text(std::optional<std::string_view> unit) { return unit ? std::string(*unit) : std::string(); }
}  // namespace

ValueMap SimulatedAdService::answer(const std::string& type) {
    ValueMap m;
    m.replace("id", kAnswerId);
    m.replace("type", type);
    return m;
}

// tick raises now_ before comparing, so a delay of 30 asked for at 100 falls due in the tick that
// makes now_ 130.
void SimulatedAdService::later(int delay, Pending pending) {
    pending.due = now_ + delay;
    pending_.push_back(std::move(pending));
}

void SimulatedAdService::initialise(std::string_view id) { log_("ads: initialised with " + std::string(id)); }

void SimulatedAdService::initialise(std::string_view interstitialUnit, std::string_view appId) {
    log_("ads: initialised with " + std::string(interstitialUnit) + " and " + std::string(appId));
}

void SimulatedAdService::addBanner(std::string_view unit, int sizeKind, double x, double y) {
    const double w = sizeKind == 3 ? 728 : 320;
    const double h = sizeKind == 3 ? 90 : 50;
    // The same unit at the same place reuses its entry, so repeated adds do not stack banners; a
    // moved banner is matched by its new place.
    auto same = std::find_if(banners_.begin(), banners_.end(),
                             [&](const Banner& b) { return b.unit == unit && b.x == x && b.y == y; });
    if (same == banners_.end()) same = banners_.insert(banners_.end(), Banner{std::string(unit), x, y, w, h, false});
    same->width = w;
    same->height = h;
    // An index, as iterators would not survive the vector growing; entries are never removed, so
    // it stays valid.
    const auto index = static_cast<std::size_t>(same - banners_.begin());
    latest_ = index;
    Pending p;
    p.answer = answer("banner_load");
    p.answer.replace("loaded", failLoads_ ? 0.0 : 1.0);
    if (!failLoads_) {
        p.answer.replace("width", w);
        p.answer.replace("height", h);
        p.showsBanner = index;
    }
    later(kBannerDelay, std::move(p));
}

void SimulatedAdService::moveBanner(double x, double y) {
    if (!latest_) return;
    banners_[*latest_].x = x;
    banners_[*latest_].y = y;
}

double SimulatedAdService::bannerWidth() const { return latest_ ? banners_[*latest_].width : 0; }
double SimulatedAdService::bannerHeight() const { return latest_ ? banners_[*latest_].height : 0; }

void SimulatedAdService::loadInterstitial(std::optional<std::string_view> unit) {
    Pending p;
    p.answer = answer("interstitial_load");
    p.answer.replace("loaded", failLoads_ ? 0.0 : 1.0);
    if (!failLoads_) p.readies = text(unit);
    later(kInterstitialDelay, std::move(p));
}

// An interstitial loaded without a unit counts for any unit asked about.
std::string SimulatedAdService::interstitialStatus(std::string_view unit) {
    return ready_.count(std::string(unit)) || ready_.count("") ? "Ready" : "Not Ready";
}

void SimulatedAdService::showInterstitial(std::optional<std::string_view> unit) {
    const std::string wanted = text(unit);
    auto it = ready_.find(wanted);
    if (it == ready_.end()) it = ready_.find("");
    // A call without a unit takes whichever is ready; a named unit never gets another named unit's
    // ad.
    if (it == ready_.end() && !unit && !ready_.empty()) it = ready_.begin();
    if (card_) return;  // one card at a time
    if (it == ready_.end()) {
        log_("ads: no interstitial is ready to show");
        return;
    }
    // A ready entry is good for one showing; loading a unit again before it is shown adds nothing,
    // ready_ being a set.
    ready_.erase(it);
    card_ = Card{CardKind::Interstitial, 0};
}

void SimulatedAdService::loadRewardedVideo(std::string_view) {
    later(kRewardedDelay, Pending{0, answer("rewardedvideo_adloaded"), std::nullopt, std::nullopt});
}

void SimulatedAdService::showRewardedVideo(std::string_view) {
    if (card_) return;
    answers_.push_back(answer("rewardedvideo_adopened"));
    answers_.push_back(answer("rewardedvideo_videostarted"));
    card_ = Card{CardKind::Rewarded, 0};
}

std::vector<ValueMap> SimulatedAdService::takeAnswers() { return std::exchange(answers_, {}); }

void SimulatedAdService::tick() {
    ++now_;
    // Due answers in the order they were asked for.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due > now_) {
            ++it;
            continue;
        }
        if (it->readies) ready_.insert(*it->readies);
        if (it->showsBanner && *it->showsBanner < banners_.size()) banners_[*it->showsBanner].shown = true;
        answers_.push_back(std::move(it->answer));
        it = pending_.erase(it);
    }
    if (card_ && ++card_->ticks >= kCardLength) closeCard(true);
}

bool SimulatedAdService::dismissCard() {
    if (!card_ || card_->ticks < kCardClosable) return false;
    closeCard(false);
    return true;
}

// Needs an open card. An interstitial answers the same however it ends; a rewarded video counts as
// watched only when tick closes it at 300, not when dismissed at, say, 200.
void SimulatedAdService::closeCard(bool watchedToEnd) {
    if (card_->kind == CardKind::Interstitial) answers_.push_back(answer("interstitial_closed"));
    else answers_.push_back(answer(watchedToEnd ? "rewardedvideo_watched" : "rewardedvideo_notfullywatched"));
    card_.reset();
    closed_ = true;
}

bool SimulatedAdService::clickBanner(double x, double y) {
    // Right and bottom edges are outside: a banner 320 wide at x 100 takes 100 up to but not
    // including 420. Where shown banners overlap, the one added first takes the click.
    for (const auto& b : banners_)
        if (b.shown && x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height) {
            log_("ads: banner " + b.unit + " clicked");
            return true;
        }
    return false;
}

bool SimulatedAdService::takeCardClosed() { return std::exchange(closed_, false); }

}  // namespace engine::sdl
