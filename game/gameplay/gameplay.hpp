#pragma once
// Everything the run scene calls of the run gameplay.
#include "game/gameplay/collisions.hpp"
#include "game/gameplay/course_generation.hpp"
#include "game/gameplay/gameplay_probes.hpp"
#include "game/gameplay/obstacle_motion.hpp"
#include "game/gameplay/obstacles.hpp"
#include "game/gameplay/player_controller.hpp"
#include "game/gameplay/pools.hpp"
