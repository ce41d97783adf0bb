// The small ad objects that only make calls: each row below is one call, in the order its object
// makes them in that event. object297 also centres the banner on its answers, and object289
// carries an alarm that nothing starts.
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/world.h"
#include "game/ads/answer_reading.h"
#include "game/ads/registry.h"
#include "game/common/globals.h"

namespace game {

namespace {

enum class On { gameStart, create, roomStart };
enum class Op { initialise, addBanner, loadInterstitial, showInterstitial };

struct AdCall {
    std::string_view kind;
    On event;
    Op op;
    std::optional<AdId> unit = std::nullopt;  // none: the call names no unit
    std::optional<AdId> app = std::nullopt;   // initialise: the app identifier after the unit
    int sizeKind = 0;                         // addBanner
    double x = 0;
    double y = 0;
};

// clang-format off
constexpr AdCall kCalls[] = {
    {.kind = "object287", .event = On::gameStart, .op = Op::initialise, .unit = AdId::interstitial_id2, .app = AdId::app_id2},
    {.kind = "object288", .event = On::gameStart, .op = Op::addBanner, .unit = AdId::banner_id, .sizeKind = 3, .x = 156},
    {.kind = "object291", .event = On::gameStart, .op = Op::addBanner, .unit = AdId::banner_id, .sizeKind = 1, .x = 156},
    {.kind = "object297", .event = On::gameStart, .op = Op::initialise, .unit = AdId::app_id2},
    {.kind = "object297", .event = On::gameStart, .op = Op::addBanner, .unit = AdId::banner_id, .sizeKind = 1},
    {.kind = "object297", .event = On::gameStart, .op = Op::initialise, .unit = AdId::app_id2},
    {.kind = "object297", .event = On::gameStart, .op = Op::addBanner, .unit = AdId::interstitial_id3, .sizeKind = 1, .y = 768},
    {.kind = "object2911", .event = On::gameStart, .op = Op::loadInterstitial, .unit = AdId::interstitial_id2},
    {.kind = "object289", .event = On::create, .op = Op::loadInterstitial, .unit = AdId::interstitial_id3},
    {.kind = "object289", .event = On::roomStart, .op = Op::initialise, .unit = AdId::interstitial_id3},
    {.kind = "object290", .event = On::create, .op = Op::initialise, .unit = AdId::app_id2},
    {.kind = "object290", .event = On::create, .op = Op::loadInterstitial},
    {.kind = "object29111", .event = On::roomStart, .op = Op::showInterstitial},
};
// clang-format on

class AdCaller : public engine::Instance {
public:
    AdCaller(std::string_view kind, SharedAdIds ids) : kind_(kind), ids_(std::move(ids)) {}

    void onCreate() override { run(On::create); }
    void onGameStart() override { run(On::gameStart); }
    void onRoomStart() override { run(On::roomStart); }

protected:
    const AdIdentifiers& ids() const { return *ids_; }

private:
    void run(On event) {
        for (const AdCall& c : kCalls)
            if (c.kind == kind_ && c.event == event) perform(c);
    }
    void perform(const AdCall& c) {
        engine::AdService& ads = world().ads();
        std::optional<std::string_view> unit;
        if (c.unit) unit = ids()[*c.unit];
        switch (c.op) {
        case Op::initialise:
            if (c.app) ads.initialise(*unit, ids()[*c.app]);
            else ads.initialise(*unit);
            break;
        case Op::addBanner: ads.addBanner(*unit, c.sizeKind, c.x, c.y); break;
        case Op::loadInterstitial: ads.loadInterstitial(unit); break;
        case Op::showInterstitial: ads.showInterstitial(unit); break;
        }
    }

    std::string_view kind_;
    SharedAdIds ids_;
};

// Centres a loaded banner on the device's display, in real numbers so a half pixel stays, and
// ends the panel's wait on any interstitial load. It reads every answer, whatever its "id".
class BannerCentrer final : public AdCaller {
public:
    using AdCaller::AdCaller;

    void onAsync(const engine::ValueMap& answer) override {
        const auto type = answerType(answer);
        if (type == "banner_load" && loadedOne(answer)) {
            const auto width = answer.findReal("width");
            const auto height = answer.findReal("height");
            if (!width || !height) return;
            const engine::Platform& device = world().platform();
            const double left = (device.displayWidth() - *width) / 2;
            const double top = (device.displayHeight() - *height) / 2;
            if (std::isfinite(left) && std::isfinite(top)) world().ads().moveBanner(left, top);
        } else if (type == "interstitial_load") {
            global(world(), Global::interLoading) = 0;
        }
    }
};

// Shows the third interstitial unit when it is ready, on an alarm that nothing in the game sets.
class ReadyShower final : public AdCaller {
public:
    using AdCaller::AdCaller;

    void onAlarm(int index) override {
        if (index != 0) return;
        const std::string& unit = ids()[AdId::interstitial_id3];
        if (world().ads().interstitialStatus(unit) == "Ready") world().ads().showInterstitial(unit);
    }
};

}  // namespace

void registerAdCallers(Behaviours& b, const SharedAdIds& ids) {
    for (const AdCall& c : kCalls) {
        const std::string kind(c.kind);
        if (b.find(kind)) continue;
        if (kind == "object297") b.add<BannerCentrer>(kind, c.kind, ids);
        else if (kind == "object289") b.add<ReadyShower>(kind, c.kind, ids);
        else b.add<AdCaller>(kind, c.kind, ids);
    }
}

}  // namespace game
