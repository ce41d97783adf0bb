// The ad test panel: a controller that starts the service with the test unit, logs every answer
// and draws the service's state, and buttons that light up red while pressed. The texts keep the
// font, colour and alignment that earlier drawing left, as the rest of the screens do.
#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "game/ads/answer_reading.h"
#include "game/ads/registry.h"
#include "game/common/globals.h"

namespace game {

namespace {

constexpr engine::Point kLoadingAt{10, 50};
constexpr double kBannerSizeX = 250;
constexpr engine::Point kBesideAnchor{160, 10};  // from an anchor instance's position
constexpr engine::Colour kHighlight = engine::kRed;

std::string sizeText(double width, const char* between, double height) {
    return engine::realText(width) + between + engine::realText(height);
}

class PanelControl final : public engine::Instance {
public:
    explicit PanelControl(SharedAdIds ids) : ids_(std::move(ids)) {}

    void onCreate() override {
        engine::World& w = world();
        const AdId unit = w.platform().isIos() ? AdId::test_interstitial_id_ios : AdId::test_interstitial_id_other;
        w.ads().initialise((*ids_)[unit]);
        global(w, Global::useTestAds) = 0;
        global(w, Global::interLoading) = 0;
        loadButton_ = w.kinds().require("objLoadInterstitial");
        toggleMarker_ = w.kinds().require("objToggleTest");
    }

    void onAsync(const engine::ValueMap& answer) override {
        engine::World& w = world();
        w.log("Social async event...");
        const auto type = answerType(answer);
        if (type == "banner_load") {
            if (!loadedOne(answer)) {
                w.log("Banner failed to load!");
                return;
            }
            const auto width = answer.findReal("width");
            const auto height = answer.findReal("height");
            if (width && height && std::isfinite(*width) && std::isfinite(*height))
                w.log("Banner loaded: size=" + sizeText(*width, ",", *height));
        } else if (type == "interstitial_load") {
            global(w, Global::interLoading) = 0;
            w.log(loadedOne(answer) ? "Interstitial loaded" : "Interstitial failed to load!");
        }
    }

    void onDraw(engine::Draw& draw) override {
        engine::World& w = world();
        engine::AdService& ads = w.ads();
        const std::string& unit = (*ids_)[AdId::interstitial_id4];
        if (const engine::Instance* button = w.first(loadButton_))
            draw.text(beside(*button), ads.interstitialStatus(unit));
        double& loading = global(w, Global::interLoading);
        if (loading != 0) {
            if (ads.interstitialStatus(unit) == "Ready") loading = 0;
            else draw.text(kLoadingAt, "Loading");
        }
        draw.text({kBannerSizeX, w.roomHeight() / 2},
                  "Banner size = #" + sizeText(ads.bannerWidth(), "x", ads.bannerHeight()));
        if (const engine::Instance* marker = w.first(toggleMarker_))
            draw.text(beside(*marker), global(w, Global::useTestAds) != 0 ? "Enabled" : "Disabled");
    }

private:
    static engine::Point beside(const engine::Instance& anchor) {
        return {anchor.x + kBesideAnchor.x, anchor.y + kBesideAnchor.y};
    }

    SharedAdIds ids_;
    engine::KindId loadButton_ = -1;
    engine::KindId toggleMarker_ = -1;
};

// A panel button: pressed from a left press over it until a left release over it.
class PanelButton : public engine::Instance {
public:
    double bPressed = 0;

    void onCreate() override { bPressed = 0; }
    void onPointerPressedOver() override { bPressed = 1; }
    void onPointerReleasedOver() override { bPressed = 0; }
    void onDraw(engine::Draw& draw) override {
        if (bPressed == 1) {
            draw.setColour(kHighlight);
            draw.filledRect({x - 2, y - 2}, {x + spriteWidth() + 1, y + spriteHeight() + 1});
            draw.setColour(engine::kWhite);
        }
        draw.sprite(sprite_index, static_cast<int>(image_index), {x, y});
    }
    void fields(engine::FieldList& f) override { f.add("bPressed", bPressed); }
};

// Asks for an interstitial as it appears, and the panel shows "Loading" until one is ready.
class LoadButton final : public PanelButton {
public:
    void onCreate() override {
        PanelButton::onCreate();
        world().ads().loadInterstitial(std::nullopt);
        global(world(), Global::interLoading) = 1;
    }
};

// Shows the interstitial one step after a release over it.
class ShowButton final : public PanelButton {
public:
    void onPointerReleasedOver() override {
        PanelButton::onPointerReleasedOver();
        setAlarm(0, 1);
    }
    void onAlarm(int index) override {
        if (index == 0) world().ads().showInterstitial(std::nullopt);
    }
};

}  // namespace

void registerAdPanel(Behaviours& b, const SharedAdIds& ids) {
    b.add<PanelControl>("objControl", ids);
    b.add<PanelButton>("objButton");
    b.add<LoadButton>("objLoadInterstitial");
    b.add<ShowButton>("objShowInterstitial");
}

}  // namespace game
