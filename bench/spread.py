"""Measures taken over rounds: each program once a round, in an order
shuffled anew every round, after one warm-up round that counts for nothing,
so that the machine's load and its caches fall on every program alike; and
their summary, the median with its spread, from which a verdict is given
only where the rounds allow one."""

import math
import random
import statistics


def interleaved(runs, rounds, seed=None):
    """Calls each of RUNS (name: function of the round's number, 0 for the
    warm-up round) once a round, in a shuffled order. Returns {name: [what
    each counted round gave]}, round by round, so that results of one round
    can be set against each other."""
    rng = random.Random(seed)
    names = list(runs)
    results = {name: [] for name in names}
    for number in range(rounds + 1):
        rng.shuffle(names)
        for name in names:
            result = runs[name](number)
            if number > 0:
                results[name].append(result)
    return results


class Spread:
    """The median of VALUES, the middle half (first to third quartile) and
    the whole range, and the range the median itself lies in with 95%
    confidence (from the order statistics: it needs no assumption about
    the shape of the distribution)."""

    def __init__(self, values):
        ordered = sorted(values)
        if not ordered:
            raise ValueError("no values")
        n = len(ordered)
        self.n = n
        self.median = statistics.median(ordered)
        self.low, self.high = ordered[0], ordered[-1]
        if n > 1:
            self.q1, _, self.q3 = statistics.quantiles(ordered, n=4, method="inclusive")
        else:
            self.q1 = self.q3 = ordered[0]
        half = 1.96 * math.sqrt(n) / 2
        below = max(0, math.floor(n / 2 - half) - 1)
        above = min(n - 1, math.ceil(n / 2 + 1 + half) - 1)
        self.median_low, self.median_high = ordered[below], ordered[above]

    def verdict(self, target, at_most=True):
        """"yes" where the median's range meets TARGET (at most it, or with
        at_most False, at least it), "NO" where it misses it, and
        "unclear" where the range holds both."""
        meets = (lambda x: x <= target) if at_most else (lambda x: x >= target)
        if meets(self.median_low) and meets(self.median_high):
            return "yes"
        if not meets(self.median_low) and not meets(self.median_high):
            return "NO"
        return "unclear"

    def cells(self, digits=2):
        """The median, middle half, range and the median's range, as text."""
        f = "%%.%df" % digits
        pair = lambda a, b: (f + " .. " + f) % (a, b)
        return [f % self.median, pair(self.q1, self.q3), pair(self.low, self.high),
                pair(self.median_low, self.median_high)]


def ratios(values, against):
    """Round by round, each value over the one it is set against."""
    return [a / b for a, b in zip(values, against)]


def differences(values, against):
    return [a - b for a, b in zip(values, against)]
