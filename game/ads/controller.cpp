// The advertising controller `ads` and its twin `showrewardedad`: the start-up of the service and
// the table of answers. Both act only on the service's answers ("id" 9817), each on its own flags,
// so where both stand one watched video pays its charges twice.
#include <string_view>

#include "engine/core/world.h"
#include "game/ads/answer_reading.h"
#include "game/ads/registry.h"
#include "game/common/globals.h"

namespace game {

namespace {

enum class Flag { none, interstitialLoaded, rewardedLoaded, rewardedViewed };
enum class Load { none, interstitial, rewarded };

// One row per answer type; its effects run in the order of the columns.
struct AnswerRow {
    // Each type stands in one row, so an answer sets off at most one row.
    std::string_view type;
    bool needsLoaded = false;  // acts only when "loaded" is 1
    std::string_view log = {};
    Flag flag = Flag::none;
    // Written whenever flag is not none, so 0 is a real write too: a video not fully watched puts
    // rewarded_viewed back to 0.
    double flagValue = 0;
    double charges = 0;  // added to the special-bullet charges
    Load load = Load::none;
};

// clang-format off
constexpr AnswerRow kAnswers[] = {
    {.type = "interstitial_load", .needsLoaded = true, .flag = Flag::interstitialLoaded, .flagValue = 1},
    {.type = "interstitial_closed", .load = Load::interstitial},
    {.type = "rewardedvideo_adloaded", .flag = Flag::rewardedLoaded, .flagValue = 1},
    {.type = "rewardedvideo_adopened", .log = "Rewards Video Opened"},
    {.type = "rewardedvideo_videostarted", .log = "Rewards Video Started"},
    {.type = "rewardedvideo_watched", .log = "Rewards Video Watched", .flag = Flag::rewardedViewed, .flagValue = 1,
     .charges = 2},
    {.type = "rewardedvideo_notfullywatched", .log = "Rewards Video Not Fully Watched", .flag = Flag::rewardedViewed,
     .flagValue = 0, .load = Load::rewarded},
};
// clang-format on

class AdController final : public engine::Instance {
public:
    AdController(SharedAdIds ids, bool startsService) : ids_(std::move(ids)), startsService_(startsService) {}

    // Filled at game start only where startsService_ is true; otherwise they stay empty, so code
    // shared by both kinds reads ids_ instead.
    std::string app_id, banner_id, interstitial_id, rewarded_id;  // the controller's copies
    double interstitial_loaded = 0;
    double rewarded_loaded = 0;
    double rewarded_viewed = 0;

    // Makes the start-up calls: the service is initialised first, then one interstitial and one
    // rewarded video are requested. A controller built with startsService false leaves at once and
    // only reacts to answers.
    void onGameStart() override {
        if (!startsService_) return;
        const AdIdentifiers& ids = *ids_;
        app_id = ids[AdId::app_id];
        banner_id = ids[AdId::banner_id];
        interstitial_id = ids[AdId::interstitial_id];
        rewarded_id = ids[AdId::rewarded_id];
        engine::AdService& ads = world().ads();
        ads.initialise(interstitial_id, app_id);
        // No unit is named here, while the rewarded request below names its own.
        ads.loadInterstitial(std::nullopt);
        interstitial_loaded = 1;
        ads.loadRewardedVideo(rewarded_id);
        rewarded_loaded = 0;
        rewarded_viewed = 0;
    }

    // Finds the row for the answer's type and hands it to apply(). A type with no row, such as
    // "banner_load", changes nothing.
    void onAsync(const engine::ValueMap& answer) override {
        if (!fromService(answer)) return;
        // A missing type is an empty optional, which equals no row's text, so such an answer falls
        // through the loop without effect.
        const auto type = answerType(answer);
        for (const AnswerRow& row : kAnswers)
            if (type == row.type) apply(row, answer);
    }

    void fields(engine::FieldList& f) override {
        // The identifier copies are listed only where onGameStart() fills them; the three flags
        // are listed for both kinds, since answers change them in both.
        if (startsService_) {
            f.add("app_id", app_id);
            f.add("banner_id", banner_id);
            f.add("interstitial_id", interstitial_id);
            f.add("rewarded_id", rewarded_id);
        }
        f.add("interstitial_loaded", interstitial_loaded);
        f.add("rewarded_loaded", rewarded_loaded);
        f.add("rewarded_viewed", rewarded_viewed);
    }

private:
    void apply(const AnswerRow& row, const engine::ValueMap& answer) {
        // Leaves before any effect, so a failed interstitial load keeps interstitial_loaded at its
        // earlier value.
        if (row.needsLoaded && !loadedOne(answer)) return;
        engine::World& w = world();
        if (!row.log.empty()) w.log(row.log);
        switch (row.flag) {
        case Flag::none: break;
        case Flag::interstitialLoaded: interstitial_loaded = row.flagValue; break;
        case Flag::rewardedLoaded: rewarded_loaded = row.flagValue; break;
        case Flag::rewardedViewed: rewarded_viewed = row.flagValue; break;
        }
        // Adds to a global total shared by all controllers: starting from 3, one watched video
        // gives 5 with one controller answering and 7 with two.
        if (row.charges != 0) global(w, Global::reward) += row.charges;
        // Requests the replacement after a closed interstitial or an unfinished rewarded video. A
        // fully watched video has no load in its row, so none is requested here.
        switch (row.load) {
        case Load::none: break;
        case Load::interstitial: w.ads().loadInterstitial(std::nullopt); break;
        // Read from the shared set, because the rewarded_id copy is empty in a controller that
        // does not start the service.
        case Load::rewarded: w.ads().loadRewardedVideo((*ids_)[AdId::rewarded_id]); break;
        }
    }

    SharedAdIds ids_;
    bool startsService_;
};

}  // namespace

// Registers one class under two kinds. Only "ads" gets true, so its twin repeats none of the
// start-up calls when both are present.
void registerAdController(Behaviours& b, const SharedAdIds& ids) {
    b.add<AdController>("ads", ids, true);
    b.add<AdController>("showrewardedad", ids, false);
}

}  // namespace game
