/*
 * Keeps the level points in a map and moves that map between memory and its file. load replaces
 * the map only with a usable one, and save writes it unless savesBlocked_ or the mark highest_
 * forbids it. load, setAside and save work together through these two members, so a change to one
 * of the three must respect the others.
 */
#include "game/state/progress.h"

#include <algorithm>
#include <cmath>

#include "engine/core/key_codes.h"
#include "engine/core/storage.h"

namespace game {

namespace {

constexpr engine::KeyCode kKeyLoad = engine::key::character('A');
constexpr engine::KeyCode kKeySave = engine::key::character('D');

const std::string kKey(kProgressKey);
const std::string kFile(kProgressFile);

// Rejects a missing value, NaN, infinity and negatives; zero passes.
bool usable(std::optional<double> v) { return v && std::isfinite(*v) && *v >= 0; }

std::string text(double v) { return engine::realText(v); }

}  // namespace

double GameState::lvlpoints() const { return state.findReal(kKey).value_or(0); }

void GameState::setLvlpoints(double value) { state.replace(kKey, value); }

void GameState::onCreate() {
    state = engine::ValueMap();
    state.add(kKey, 0.0);
}

void GameState::onKeyPress(engine::KeyCode code) {
    if (code == kKeyLoad) load();
    if (code == kKeySave) save();
}

void GameState::load() {
    engine::Files& files = world().files();
    if (!files.exists(kFile)) return;
    auto loaded = files.loadMap(kFile);
    if (auto* map = std::get_if<engine::ValueMap>(&loaded)) {
        const auto value = map->findReal(kKey);
        if (!usable(value)) {
            setAside(kFile + ": no usable \"lvlpoints\"");
            return;
        }
        // The whole map is taken over, not just the one key. With 1000 already saved in this run
        // and 100 in the file, highest_ stays 1000, so save refuses until the points reach 1000
        // again.
        state = std::move(*map);
        highest_ = std::max(highest_, *value);
        savesBlocked_ = false;
        return;
    }
    const auto& error = std::get<engine::StorageError>(loaded);
    switch (error.kind) {
    // The file can vanish between the exists test and loadMap; that blocks nothing.
    case engine::StorageError::Kind::missing: return;
    case engine::StorageError::Kind::badContent: setAside(error.message); return;
    case engine::StorageError::Kind::io:
    case engine::StorageError::Kind::badName: break;
    }
    savesBlocked_ = true;
    world().logOnce("progress not loaded: " + error.message + "; no progress is saved in this run");
}

void GameState::setAside(const std::string& why) {
    // Once the bad file is moved out of the way a save cannot overwrite it, so no block is set.
    if (world().files().setAside(kFile)) {
        world().logOnce("progress not loaded: " + why + "; the file is set aside as " + kFile + ".unreadable");
        return;
    }
    savesBlocked_ = true;
    world().logOnce("progress not loaded: " + why +
                    "; the file cannot be set aside, so no progress is saved in this run");
}

void GameState::save() {
    if (savesBlocked_) {
        world().logOnce("progress not saved: " + kFile + " could not be read in this run");
        return;
    }
    const double value = lvlpoints();
    // The negated test also refuses NaN, which a plain value < highest_ would let through.
    if (!(value >= highest_)) {
        world().logOnce("progress not saved: \"lvlpoints\" " + text(value) + " is below the saved " + text(highest_));
        return;
    }
    if (const auto error = world().files().saveMap(state, kFile)) {
        world().logOnce("progress not saved: " + error->message);
        return;
    }
    // Raised only after a successful write, so a failed save does not move the mark.
    highest_ = value;
}

GameState* findGameState(engine::World& world) {
    const engine::KindId kind = world.kinds().find("gamestate");
    if (kind < 0) return nullptr;
    for (engine::Instance* i : world.instancesOf(kind))
        if (auto* holder = dynamic_cast<GameState*>(i)) return holder;
    return nullptr;
}

}  // namespace game
