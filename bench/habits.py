#!/usr/bin/env python3
"""How often the standard level plays each card of its choices, by situation.

Reads halvane-selfplay logs (--log FILE, one JSON object a line) and counts,
for every card a standard-level seat played from a hand of two or more cards,
where it stood among the cards it could have played in that situation: the
lowest, the highest or one in between of its suit when leading or
discarding; when following, whether the seat held cards under the winning
card only, over it only, or both (then which side it chose, and where the
card stood on that side). These are the frequencies the strong level's world
weights use (core/WorldWeight.cpp).

    build/bin/halvane-selfplay --games 200 --seed 2026 --players ai,ai,ai --log std.jsonl
    bench/habits.py std.jsonl

With --by-contract it prints each contract's own habits (1-6 avoiding, 8-13
taking), each share drawn towards its kind of contract's by PRIOR plays, as
rows of core/WorldWeight.cpp's Habits (measured in play and not used, since
they did no better than the kinds' habits: bench/README.md).

    bench/habits.py --by-contract std.jsonl
"""
import collections
import json
import sys

RANKS = {'7': 0, '8': 1, '9': 2, '1': 3, 'В': 4, 'Д': 5, 'К': 6, 'Т': 7}
KING_OF_HEARTS = 'Кч'
FIRST_TAKING_CONTRACT = 8


def rank(card):
    return RANKS[card[0]]


def suit(card):
    return card[1]


def place_among(choices, card):
    ranks = sorted(rank(c) for c in choices)
    if len(ranks) == 1:
        return 'only'
    if rank(card) == ranks[0]:
        return 'low'
    if rank(card) == ranks[-1]:
        return 'high'
    return 'middle'


def situation(hand, trick, card):
    same = [c for c in hand if suit(c) == suit(card)]
    if not trick:
        return 'lead', place_among(same, card)
    if suit(trick[0]) != suit(card):
        return ('discard', place_among(same, card)) if card != KING_OF_HEARTS else None
    if len(same) == 1:
        return None  # no choice
    winning = max(rank(c) for c in trick if suit(c) == suit(trick[0]))
    under = [c for c in same if rank(c) < winning]
    over = [c for c in same if rank(c) > winning]
    place = len(trick) + 1
    if under and over:
        side, cards = ('under', under) if rank(card) < winning else ('over', over)
        return f'both sides, place {place}', f'{side} {place_among(cards, card)}'
    if under:
        return f'all under, place {place}', place_among(under, card)
    return f'all over, place {place}', place_among(over, card)


def standard_plays(files):
    """Every card a standard-level computer seat played, from the logs:
    (taking contract or not, the seat's hand before the card, the trick so
    far, the card)."""
    for contract, hand, trick, card in standard_plays_by_contract(files):
        yield contract >= FIRST_TAKING_CONTRACT, hand, trick, card


def standard_plays_by_contract(files):
    """The same plays with the contract's number instead of its kind."""
    for contract, _, hand, trick, card in standard_plays_by_seat(files):
        yield contract, hand, [played for _, played in trick], card


def standard_plays_by_seat(files):
    """The same plays with their seats: (contract, the seat 1..3, its hand
    before the card, the trick so far as (seat, card) pairs, the card)."""
    for name in files:
        with open(name, encoding='utf-8') as log:
            for line in log:
                event = json.loads(line)
                kind = event['type']
                if kind == 'game':
                    levels = event.get('levels', ['standard'] * 3)
                    players = event.get('players', ['ai'] * 3)
                elif kind == 'deal':
                    hands = [list(h) for h in event['hands']]
                    contract = event['contract']
                    trick = []
                elif kind == 'play':
                    seat, card = event['seat'], event['card']
                    if players[seat - 1] == 'ai' and levels[seat - 1] == 'standard':
                        yield contract, seat, tuple(hands[seat - 1]), trick, card
                    hands[seat - 1].remove(card)
                    trick = trick + [(seat, card)] if len(trick) < 2 else []


def kind_of(contract):
    return 'taking' if contract >= FIRST_TAKING_CONTRACT else 'avoiding'


def count(files, group=kind_of):
    """The plays with a choice, by situation and the contract's group (its
    kind, or with group=int its number)."""
    counts = collections.Counter()
    for contract, hand, trick, card in standard_plays_by_contract(files):
        if len(hand) > 1:
            found = situation(hand, trick, card)
            if found and found[1] != 'only':
                counts[(group(contract),) + found] += 1
    return counts


PRIOR = 20
PLACES = ('low', 'high', 'middle')
AVOIDING = tuple(range(1, 7))
TAKING = tuple(range(8, 14))


def shares(counts, contract, situations, prefix=''):
    """The low, high and middle shares of the contract's plays in these
    situations, drawn towards its kind's by PRIOR plays; and how many plays."""
    def tally(contracts):
        return [sum(counts[(c, s, prefix + place)] for c in contracts for s in situations) for place in PLACES]
    kind = tally(AVOIDING if contract in AVOIDING else TAKING)
    own = tally([contract])
    return tuple((n + PRIOR * k / max(1, sum(kind))) / (sum(own) + PRIOR) for n, k in zip(own, kind)), sum(own)


def habit_rows(counts):
    def fmt(habit):
        return '{%.3f, %.3f, %.3f}' % habit
    for contract in AVOIDING + TAKING:
        lead, leads = shares(counts, contract, ['lead'])
        discard, discards = shares(counts, contract, ['discard'])
        under, unders = shares(counts, contract, ['all under, place 2', 'all under, place 3'])
        over = [shares(counts, contract, [f'all over, place {p}']) for p in (2, 3)]
        mixed = []
        for place in (2, 3):
            both = f'both sides, place {place}'
            plays = [(k[2], v) for k, v in counts.items() if k[0] == contract and k[1] == both]
            total = sum(v for _, v in plays)
            ducks = sum(v for side, v in plays if side.startswith('under'))
            mixed.append('{%.3f, %s, %s}' % (ducks / max(1, total), fmt(shares(counts, contract, [both], 'under ')[0]),
                                             fmt(shares(counts, contract, [both], 'over ')[0])))
        print(f'    // {contract}: {leads} leads, {discards} discards, {unders} under, '
              f'{over[0][1]}+{over[1][1]} over')
        print(f'    Habits{{{fmt(lead)}, {fmt(discard)}, {fmt(under)}, {{{{{fmt(over[0][0])}, {fmt(over[1][0])}}}}}, '
              f'{{{{{mixed[0]}, {mixed[1]}}}}}}},')


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    if sys.argv[1] == '--by-contract':
        habit_rows(count(sys.argv[2:], group=int))
        return
    counts = count(sys.argv[1:])
    for key in sorted({k[:2] for k in counts}):
        total = sum(v for k, v in counts.items() if k[:2] == key)
        shares = ', '.join(f'{k[2]} {v / total:.2f}' for k, v in sorted(counts.items()) if k[:2] == key)
        print(f'{key[0]:9} {key[1]:22} {total:6}  {shares}')


if __name__ == '__main__':
    main()
