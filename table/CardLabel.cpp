/*
 * Builds a card's short label from its rank value 1..8 and suit index: ranks 1..4 become the
 * numbers 7..10, ranks 5..8 the translated letters, then the suit sign; anything else reads "--".
 */
#include "CardLabel.h"

#include "Dictionary.h"
#include "phrases/HintPhrases.h"

namespace halvane {

QString CardLabel(Card card)
{
    static const char16_t Suits[] = {u' ', u'\u2665', u'\u2666', u'\u2663', u'\u2660'};
    const int rank = RankValue(card), suit = SuitIndex(card.suit);
    if (rank < 1 || rank > 8 || suit == 0)
        return QStringLiteral("--");
    QString text;
    switch (rank) {
    case 5: text = Phrase(ph::JackLetter); break;
    case 6: text = Phrase(ph::QueenLetter); break;
    case 7: text = Phrase(ph::KingLetter); break;
    case 8: text = Phrase(ph::AceLetter); break;
    default: text = QString::number(rank + 6);
    }
    return text + QChar(Suits[suit]);
}

} // namespace halvane
