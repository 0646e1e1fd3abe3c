#pragma once
// One sampled world: the unseen cards dealt to the two opponents at random,
// consistently with what the play has revealed (the known-absent lists).
// Both computer levels draw their worlds here.

#include "Card.h"

#include <array>
#include <random>

namespace halvane {

struct MovePosition;

// Fills `hands` (indexed by seat): the own hand as it is, the next seat (A)
// its forced cards plus a uniform draw from the pool, the other seat (B) the rest.
void DealWorld(const MovePosition &position, std::mt19937_64 &rng, std::array<std::array<Card, 10>, 3> &hands);

} // namespace halvane
