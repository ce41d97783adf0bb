"""The colours of Starlane's look: dark space, bright ships and shots, orange labels."""

SHIP_ACCENTS = {
    1: (0.30, 0.90, 1.00, 1.0),   # cyan
    2: (0.40, 1.00, 0.50, 1.0),   # green
    3: (1.00, 0.62, 0.22, 1.0),   # orange
    4: (1.00, 0.32, 0.78, 1.0),   # magenta: the laser ship
    5: (1.00, 0.90, 0.30, 1.0),   # yellow
}
HULL = (0.78, 0.83, 0.92, 1.0)
HULL_DARK = (0.30, 0.34, 0.44, 1.0)
CANOPY = (0.55, 0.85, 1.00, 1.0)
FLAME = (1.00, 0.70, 0.25, 1.0)
FLAME_CORE = (1.00, 0.97, 0.80, 1.0)
WHITE = (1.0, 1.0, 1.0, 1.0)
SHIELD = (0.45, 0.85, 1.00, 1.0)

ENEMY_HULLS = [
    (0.62, 0.18, 0.24, 1.0),  # crimson
    (0.46, 0.20, 0.60, 1.0),  # violet
    (0.20, 0.46, 0.34, 1.0),  # moss
    (0.60, 0.36, 0.16, 1.0),  # rust
]
ENEMY_GLOW = (1.00, 0.25, 0.15, 1.0)
ENEMY_SHOT = (1.00, 0.35, 0.20, 1.0)
BOSS_SHOT = (0.95, 0.30, 1.00, 1.0)
PLAYER_SHOT = (0.40, 0.95, 1.00, 1.0)
ROCK = (0.50, 0.44, 0.40, 1.0)

UI_LINE = (0.38, 0.78, 1.00, 1.0)
UI_FILL = (0.05, 0.12, 0.22, 0.80)
UI_LABEL = (1.00, 0.63, 0.25, 1.0)  # the labels' orange
UI_DIM = (0.20, 0.32, 0.45, 1.0)
