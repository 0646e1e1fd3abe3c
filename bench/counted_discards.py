#!/usr/bin/env python3
"""How often the standard level discards a card the contract counts.

Reads halvane-selfplay logs (--log FILE, one JSON object a line) and counts,
for every discard of a standard-level seat (it could not follow suit) that
held both cards the contract counts and others, how often the card it
discarded was a counted one: a king in "no kings" and "take kings", a queen
in the queens' contracts, a heart in the hearts' contracts. The King of
hearts is left out: it is discarded because it must be. The strong level
weighs its worlds by these shares (core/WorldWeight.cpp, CountedDiscard).

    build/bin/halvane-selfplay --games 200 --seed 2026 --players ai,ai,ai --log std.jsonl
    bench/counted_discards.py std.jsonl
"""
import collections
import sys

from habits import KING_OF_HEARTS, standard_plays_by_contract

# The contracts that count cards a player chooses to discard, by number.
COUNTED = {
    2: ('no kings', lambda card: card[0] == 'К'),
    3: ('no queens', lambda card: card[0] == 'Д'),
    4: ('no hearts', lambda card: card[1] == 'ч'),
    9: ('take kings', lambda card: card[0] == 'К'),
    10: ('take queens', lambda card: card[0] == 'Д'),
    11: ('take hearts', lambda card: card[1] == 'ч'),
}


def count(files):
    discards = collections.Counter()
    counted = collections.Counter()
    for contract, hand, trick, card in standard_plays_by_contract(files):
        if contract not in COUNTED or not trick or card[1] == trick[0][1] or card == KING_OF_HEARTS:
            continue
        if KING_OF_HEARTS in hand:
            continue  # not its own choice
        is_counted = COUNTED[contract][1]
        kinds = {is_counted(held) for held in hand}
        if kinds == {True, False}:
            discards[contract] += 1
            counted[contract] += is_counted(card)
    return discards, counted


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    discards, counted = count(sys.argv[1:])
    for contract, (name, _) in COUNTED.items():
        print(f'{name:12} {discards[contract]:6} discards, a counted card {counted[contract] / max(1, discards[contract]):.3f}')


if __name__ == '__main__':
    main()
