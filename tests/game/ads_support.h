// Helpers shared by the ads tests: the service's recorded calls in a compact form, answers built
// from key-value pairs, and the identifiers the game reads.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/headless/scripted_ads.h"
#include "game/ads/identifiers.h"
#include "game/starlane.h"
#include "support/real_game.h"
#include "support/source_data.h"
#include "support/test_world.h"

namespace engine::headless {
// Calls print as ["name", args...] in test failures.
inline void PrintTo(const ScriptedAdService::Call& c, std::ostream* out) {
    *out << '[' << c.name;
    for (const Value& v : c.args) {
        if (const auto* d = std::get_if<double>(&v)) *out << ", " << *d;
        else *out << ", \"" << std::get<std::string>(v) << '"';
    }
    *out << ']';
}
}  // namespace engine::headless

namespace ads_test {

using Calls = std::vector<engine::headless::ScriptedAdService::Call>;

inline const game::AdIdentifiers& ids() {
    static const game::AdIdentifiers loaded =
        game::loadAdIdentifiers(game::adIdentifiersPath(testing_support::sourceData().game));
    return loaded;
}
inline engine::Value id(game::AdId which) { return ids()[which]; }

inline engine::ValueMap answer(std::initializer_list<std::pair<const char*, engine::Value>> entries) {
    engine::ValueMap m;
    for (const auto& [key, value] : entries) m.replace(key, value);
    return m;
}

// The calls made since the last take, without the status questions (asked at every draw).
inline Calls actions(engine::headless::ScriptedAdService& ads) {
    Calls out;
    for (auto& c : ads.takeCalls())
        if (c.name != "interstitial_status") out.push_back(std::move(c));
    return out;
}

}  // namespace ads_test
