#pragma once
// How well a sampled world fits the way the opponents have played, beyond the
// suits they have shown out of. A player who ducked under the winning card of
// a trick that cost points is unlikely to have held a card between its own
// and the winner (it would have ducked with that one); a last player who took
// a costly trick is unlikely to have held a card that ducks it; in the
// contracts that take, a last player who let a valuable trick go is unlikely
// to have held a card that wins it. Each such card makes the world less likely.

#include "Card.h"

#include <array>

namespace halvane {

struct MovePosition;

// The weight (0..1] of a world: `hands` by seat, as DealWorld fills them.
double WorldWeight(const MovePosition &position, const std::array<std::array<Card, 10>, 3> &hands);

} // namespace halvane
