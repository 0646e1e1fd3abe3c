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

With --by-seat-1 it splits the discards of seats 2 and 3 by where seat 1
(the strong seat of a --level strong,standard,standard run) stands in the
trick: not played yet, winning it, or played and beaten.

    bench/counted_discards.py --by-seat-1 strong.jsonl
"""
import collections
import sys

from habits import KING_OF_HEARTS, RANKS, standard_plays_by_contract, standard_plays_by_seat

# The contracts that count cards a player chooses to discard, by number.
COUNTED = {
    2: ('no kings', lambda card: card[0] == 'К'),
    3: ('no queens', lambda card: card[0] == 'Д'),
    4: ('no hearts', lambda card: card[1] == 'ч'),
    9: ('take kings', lambda card: card[0] == 'К'),
    10: ('take queens', lambda card: card[0] == 'Д'),
    11: ('take hearts', lambda card: card[1] == 'ч'),
}


def counted_choice(contract, hand, trick, card):
    """For a discard made holding both cards the contract counts and others
    (not the King of hearts, which must go): whether the card is counted;
    None for any other play."""
    if contract not in COUNTED or not trick or card[1] == trick[0][1] or KING_OF_HEARTS in hand:
        return None
    is_counted = COUNTED[contract][1]
    if {is_counted(held) for held in hand} != {True, False}:
        return None
    return is_counted(card)


def count(files):
    discards = collections.Counter()
    counted = collections.Counter()
    for contract, hand, trick, card in standard_plays_by_contract(files):
        choice = counted_choice(contract, hand, trick, card)
        if choice is not None:
            discards[contract] += 1
            counted[contract] += choice
    return discards, counted


def seat_1_standing(trick):
    """Where seat 1 stands in a trick so far, given as (seat, card) pairs."""
    played = [card for seat, card in trick if seat == 1]
    if not played:
        return 'seat 1 not yet'
    led = trick[0][1][1]
    winner = max((pair for pair in trick if pair[1][1] == led), key=lambda pair: RANKS[pair[1][0]])
    return 'seat 1 winning' if winner[0] == 1 else 'seat 1 beaten'


def count_by_seat_1(files):
    discards = collections.Counter()
    counted = collections.Counter()
    for contract, seat, hand, trick, card in standard_plays_by_seat(files):
        choice = None if seat == 1 else counted_choice(contract, hand, [c for _, c in trick], card)
        if choice is not None:
            key = (contract, seat_1_standing(trick))
            discards[key] += 1
            counted[key] += choice
    return discards, counted


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    if sys.argv[1] == '--by-seat-1':
        discards, counted = count_by_seat_1(sys.argv[2:])
        for contract, (name, _) in COUNTED.items():
            shares = ', '.join(f'{standing} {counted[contract, standing] / max(1, discards[contract, standing]):.3f} '
                               f'({discards[contract, standing]})'
                               for standing in ('seat 1 not yet', 'seat 1 winning', 'seat 1 beaten'))
            print(f'{name:12} a counted card: {shares}')
        return
    discards, counted = count(sys.argv[1:])
    for contract, (name, _) in COUNTED.items():
        print(f'{name:12} {discards[contract]:6} discards, a counted card {counted[contract] / max(1, discards[contract]):.3f}')


if __name__ == '__main__':
    main()
