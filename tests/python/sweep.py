"""A suite's share of an exhaustive range: the shard CTest gave it and the
seeded sample a run takes.

VELMORA_TEST_SHARD=I/N (set per CTest test) makes a suite take the keys whose
stable hash falls into shard I of N; unset, it takes every key.
VELMORA_SWEEP_SEED picks the sample (the test command draws a new seed each
run and prints it; by hand the default is 19); VELMORA_SWEEP=full takes the
whole range instead of the sample.
"""
import os
import random
import sys
import zlib


def shard():
    """(index, count) of this test's shard."""
    text = os.environ.get("VELMORA_TEST_SHARD", "0/1")
    index, _, count = text.partition("/")
    index, count = int(index), int(count or 1)
    if not 0 <= index < count:
        raise ValueError("VELMORA_TEST_SHARD=%s: the index must be below the count" % text)
    return index, count


def in_shard(key, which=None):
    """Whether the key (a str or an int) belongs to the shard."""
    index, count = which or shard()
    return zlib.crc32(str(key).encode("utf-8")) % count == index


def full():
    return os.environ.get("VELMORA_SWEEP") == "full"


def seed():
    return int(os.environ.get("VELMORA_SWEEP_SEED", "19"))


def announce(what):
    """Writes the seed a sample is drawn with to the suite's output, so that
    a failing run can be repeated."""
    if full():
        sys.stderr.write("%s: the whole range (VELMORA_SWEEP=full)\n" % what)
    else:
        sys.stderr.write("%s: sample of seed %d (VELMORA_SWEEP_SEED=%d repeats it, VELMORA_SWEEP=full "
                         "takes the whole range)\n" % (what, seed(), seed()))


def sample(start, stop, count, salt="", head=0):
    """The sorted keys of range(start, stop) a run takes: the first `head`
    keys, then `count` keys drawn with the seed (every key when the range
    is that small, or under VELMORA_SWEEP=full). The draws are positions
    along the range, so a range a little longer or shorter draws its keys
    at almost the same places."""
    keys = range(start, stop)
    if full() or len(keys) <= head + count:
        return list(keys)
    rng = random.Random("%d:%s" % (seed(), salt))
    rest = keys[head:]
    picked = set(keys[:head])
    picked.update(rest[int(rng.random() * len(rest))] for _ in range(count))
    return sorted(picked)
