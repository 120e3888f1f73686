#pragma once

namespace zarno {

/** @brief One row of the leveling table: what a character level grants. */
struct LevelStep {
    int level = 0;
    int powers = 0;
    int slots = 0;
};

} // namespace zarno
