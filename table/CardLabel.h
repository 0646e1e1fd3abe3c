#pragma once
// A card as the player reads it in a line of text: its rank (the letters of
// the current language) and the suit sign, such as "K♥" or "10♠".

#include "core/Card.h"

#include <QString>

namespace halvane {

QString CardLabel(Card card);

} // namespace halvane
