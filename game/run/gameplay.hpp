#pragma once
// Everything the run scene calls of the run gameplay.
#include "game/run/collisions.hpp"
#include "game/run/course_generation.hpp"
#include "game/run/gameplay_probes.hpp"
#include "game/run/obstacle_motion.hpp"
#include "game/run/obstacles.hpp"
#include "game/run/player_controller.hpp"
#include "game/run/pools.hpp"
