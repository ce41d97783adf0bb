// Checked reads of the advertising service's answers. An answer is a record from outside the
// game: a key that is missing or of the wrong type reads as nothing, which matches no case.
#pragma once

#include <optional>
#include <string>

#include "engine/core/storage.h"

namespace game {

inline constexpr double kServiceAnswerId = 9817;

// The answer carries the service's mark: "id" is the number 9817.
inline bool fromService(const engine::ValueMap& answer) { return answer.findReal("id") == kServiceAnswerId; }

inline std::optional<std::string> answerType(const engine::ValueMap& answer) { return answer.findText("type"); }

// "loaded" is the number 1.
inline bool loadedOne(const engine::ValueMap& answer) { return answer.findReal("loaded") == 1.0; }

}  // namespace game
