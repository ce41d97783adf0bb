// The game-over display: the final `points` in red, in fnt_Small, centred on (73 / x, 384), so a
// creator that places it at x = 73 / P shows the score at x = P. At x 0 that division has no
// answer, so the display then uses `score_x`, which its creator sets to the dying ship's x.
#pragma once

#include "engine/core/world.h"

namespace game {

class GameOver final : public engine::Instance {
public:
    double score_x = 0;

    void fields(engine::FieldList& f) override { f.add("score_x", score_x); }
    void onDraw(engine::Draw& draw) override;

    // Where the score is centred horizontally.
    double scoreX() const;
};

}  // namespace game
