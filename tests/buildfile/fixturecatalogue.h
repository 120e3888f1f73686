#pragma once

#include <QString>

namespace zarno {

class PlannerStore;

/*
 * A small hand-made catalogue for the build file's tests and fuzz target: every powerset and set
 * loaded, so that an import reads nothing.
 *
 * Archetypes BLASTER (primaries Fire Blast, Ice Blast; secondary Fire Manipulation; epic Cold
 * Mastery) and ARACHNOS SOLDIER; pools Fighting, Flight, Leadership, Leaping, Speed; inherent powersets
 * Inherent (Brawl, Sprint, Rest, Stance) and Inherent Fitness (Swift, Hurdle, Health, Stamina); incarnate
 * slots Alpha (Musculature Radial Paragon, Cardiac Boost) and Judgement (Void Core Final Judgement), the
 * helper set Alpha_Silent (Damage Very Rare), accolades The Atlas Medallion and Portal Jockey; generics
 * Accuracy, Damage, Recharge Reduction, Slow, Magic Boost; the special enhancement Lysosome Exposure
 * (Hamidon_DeBuff_Accuracy); categories Defense Sets (Luck of the Gambler),
 * Melee Damage (Hecatomb), Ranged Damage (Superior Winter's Bite) and Slow Movement.
 */
void fillFixtureCatalogue(PlannerStore &store);

/// Lays out the empty build from the leveling table file and places the inherent powers.
void layOutFixtureBuild(PlannerStore &store, const QString &levelingTablePath);

} // namespace zarno
