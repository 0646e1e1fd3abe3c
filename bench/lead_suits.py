#!/usr/bin/env python3
"""Which suit the standard level leads from, against the shape of its hand.

Reads halvane-selfplay logs (--log FILE, one JSON object a line) and counts,
for every lead of a standard-level seat that held two or more suits, how
often the led suit was one of its shortest, one of its longest, a singleton
(out of the leads made with a singleton in hand), and the suit of its
highest card, separately for the avoiding contracts (1-7) and the taking
ones (8-14). The strong level counts on an opponent's sampled lead coming
from such a suit (StrongSearch::LeaderSuits).

    build/bin/halvane-selfplay --games 200 --seed 2026 --players ai,ai,ai --log std.jsonl
    bench/lead_suits.py std.jsonl
"""
import collections
import sys

from habits import RANKS, standard_plays


def count(files):
    led = collections.Counter()
    leads = collections.Counter()
    for taking, hand, trick, card in standard_plays(files):
        suits = collections.defaultdict(list)
        for held in hand:
            suits[held[1]].append(RANKS[held[0]])
        if trick or len(suits) < 2:
            continue
        kind = 'taking' if taking else 'avoiding'
        lengths = {suit: len(ranks) for suit, ranks in suits.items()}
        tops = {suit: max(ranks) for suit, ranks in suits.items()}
        suit = card[1]
        leads[kind] += 1
        led[kind, 'shortest'] += lengths[suit] == min(lengths.values())
        led[kind, 'longest'] += lengths[suit] == max(lengths.values())
        led[kind, 'highest card'] += tops[suit] == max(tops.values())
        if 1 in lengths.values():
            leads[kind, 'singleton'] += 1
            led[kind, 'singleton'] += lengths[suit] == 1
    return led, leads


def main():
    led, leads = count(sys.argv[1:])
    for kind in ('avoiding', 'taking'):
        print(f'{kind}: {leads[kind]} leads with a choice of suits')
        for what, label in (('shortest', 'one of its shortest suits'), ('longest', 'one of its longest suits'),
                            ('highest card', 'the suit of its highest card')):
            print(f'  from {label}: {led[kind, what] / max(1, leads[kind]):.2f}')
        print(f'  the singleton, when holding one: {led[kind, "singleton"] / max(1, leads[kind, "singleton"]):.2f}')


if __name__ == '__main__':
    main()
