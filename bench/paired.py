#!/usr/bin/env python3
"""The paired difference of one seat's final score between two sets of games.

Reads halvane-selfplay logs (--log FILE) in pairs, a run and its baseline:
the same --seed, and the same --first-game and --games for each part, so
that the two play the same deals with the same player seeds. For each pair
and for all of them together it prints the mean difference per game of the
seat's final score (run less baseline) and its 95 % confidence interval,
over the games both logs hold.

    bench/paired.py [--seat N] RUN.jsonl BASELINE.jsonl [RUN2.jsonl BASELINE2.jsonl ...]
"""
import json
import math
import sys


def final_scores(path, seat):
    scores = {}
    with open(path, encoding='utf-8') as log:
        for line in log:
            event = json.loads(line)
            if event['type'] == 'gameend':
                scores[event['game']] = event['scores'][seat - 1]
    return scores


def interval(values):
    n = len(values)
    mean = sum(values) / n
    spread = math.sqrt(sum((v - mean) ** 2 for v in values) / (n - 1)) if n > 1 else 0.0
    return mean, 1.96 * spread / math.sqrt(n)


def main():
    args = sys.argv[1:]
    seat = 1
    if len(args) >= 2 and args[0] == '--seat':
        seat = int(args[1])
        args = args[2:]
    if not args or len(args) % 2:
        sys.exit(__doc__)
    pooled = []
    for run, baseline in zip(args[::2], args[1::2]):
        a, b = final_scores(run, seat), final_scores(baseline, seat)
        differences = [a[game] - b[game] for game in sorted(set(a) & set(b))]
        if not differences:
            print(f'{run} against {baseline}: no game in common')
            continue
        pooled += differences
        mean, half = interval(differences)
        print(f'{run} against {baseline}: {len(differences)} games, {mean:+.2f} ± {half:.2f}')
    if len(args) > 2 and pooled:
        mean, half = interval(pooled)
        print(f'all: {len(pooled)} games, {mean:+.2f} ± {half:.2f}')


if __name__ == '__main__':
    main()
