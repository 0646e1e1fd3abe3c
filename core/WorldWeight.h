#pragma once
// How well a sampled world fits the way the opponents have played, beyond the
// suits they have shown out of: how likely each of their cards was, with the
// hand the world gives them, by the habits card players follow. Leading, most
// lead the lowest card of the suit; in an avoiding contract a player ducks
// with the highest card that stays under the winner and discards its highest
// card, in a taking contract it follows under the winner and discards with its
// lowest. So a player who ducked with the eight is unlikely to have held the
// nine under the winning ten, and a leader of the jack unlikely to hold the
// seven: worlds that give them those cards count less. A discard also tells
// whether the player held cards the contract counts: avoiding, most part
// with a king (a queen, a heart) as soon as they can; taking, most keep it.

#include "Card.h"

#include <array>

namespace halvane {

struct MovePosition;

// The weight (0..1] of a world: `hands` by seat, as DealWorld fills them.
double WorldWeight(const MovePosition &position, const std::array<std::array<Card, 10>, 3> &hands);

} // namespace halvane
