/*
 * Shows the final points: showGameOver creates the display and hands it the ship's x, and onDraw
 * asks scoreX where to centre the digits.
 */
#include "game/state/game_over.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "game/common/globals.h"
#include "game/state/state.h"

namespace game {

double GameOver::scoreX() const {
    // An x of 73 / 320 gives 320 back. A tiny x can overflow the division to infinity, and
    // isfinite then selects score_x as well.
    const double fromX = 73 / x;
    return x != 0 && std::isfinite(fromX) ? fromX : score_x;
}

void GameOver::onDraw(engine::Draw& draw) {
    const auto& assets = world().assets();
    const double at = scoreX();
    draw.setHAlign(engine::HAlign::Centre);
    draw.setVAlign(engine::VAlign::Middle);
    draw.setFont(assets.findFont("fnt_Large"));
    draw.setColour(engine::kRed);
    draw.text({at, 352}, "");
    draw.setFont(assets.findFont("fnt_Small"));
    draw.text({at, 416}, "");
    draw.setColour(engine::kRed);
    draw.setFont(assets.findFont("fnt_Small"));
    // The largest double prints as 309 digits under %.0f, so 400 characters hold it with sign and
    // terminator.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", global(world(), Global::points));
    draw.text({at, 384}, digits);
}

void showGameOver(engine::World& world, engine::Point at, double shipX) {
    auto& display = world.create("gameover", at.x, at.y);
    auto* gameOver = dynamic_cast<GameOver*>(&display);
    if (!gameOver) throw std::logic_error("kind gameover is not the game-over display");
    gameOver->score_x = shipX;
}

}  // namespace game
