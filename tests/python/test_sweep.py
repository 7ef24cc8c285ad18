"""The shards and seeded samples of sweep.py: every key in exactly one
shard, a sample that keeps its head, repeats with its seed and changes with
another, and the whole range under VELMORA_SWEEP=full."""
import os
import unittest
from unittest import mock

import sweep


def env(**values):
    return mock.patch.dict(os.environ, {k: str(v) for k, v in values.items()})


class ShardTest(unittest.TestCase):
    def test_every_key_in_one_shard(self):
        keys = ["velmora.mirotal.Pen", "velmora.dudeze.Presentation", "x"] + list(range(500))
        for count in (1, 3, 8, 12):
            with self.subTest(count=count):
                owners = [[i for i in range(count) if sweep.in_shard(k, (i, count))] for k in keys]
                self.assertTrue(all(len(o) == 1 for o in owners))
                if count > 1:  # spread, not all in one
                    self.assertGreater(len({o[0] for o in owners}), count // 2)

    def test_shard_from_the_environment(self):
        cases = [("", (0, 1)), ("3/8", (3, 8)), ("0/1", (0, 1))]
        for text, want in cases:
            with self.subTest(text=text), mock.patch.dict(os.environ, {}, clear=False):
                os.environ.pop("VELMORA_TEST_SHARD", None)
                if text:
                    os.environ["VELMORA_TEST_SHARD"] = text
                self.assertEqual(sweep.shard(), want)
        for bad in ("8/8", "-1/4", "a/2"):
            with self.subTest(bad=bad), env(VELMORA_TEST_SHARD=bad), self.assertRaises(ValueError):
                sweep.shard()


class SampleTest(unittest.TestCase):
    def draw(self, seed, start=0, stop=100000, count=50, head=64, salt="s", **extra):
        with env(VELMORA_SWEEP_SEED=seed, VELMORA_SWEEP=extra.get("mode", "")):
            return sweep.sample(start, stop, count, salt=salt, head=head)

    def test_head_and_range(self):
        keys = self.draw(7)
        self.assertEqual(keys[:64], list(range(64)))
        self.assertTrue(all(0 <= k < 100000 for k in keys))
        self.assertEqual(keys, sorted(set(keys)))
        self.assertGreater(len(keys), 64 + 40)  # repeats drawn twice are rare
        self.assertGreater(max(keys), 50000)  # the draws reach the far end

    def test_seed_repeats_and_changes_the_sample(self):
        self.assertEqual(self.draw(7), self.draw(7))
        self.assertNotEqual(self.draw(7), self.draw(8))
        self.assertNotEqual(self.draw(7, salt="a"), self.draw(7, salt="b"))
        # A range a little longer draws its keys at almost the same places.
        here = self.draw(7)
        for key in self.draw(7, stop=100010):
            self.assertLessEqual(min(abs(key - k) for k in here), 10, key)

    def test_whole_range(self):
        self.assertEqual(self.draw(7, stop=500, mode="full"), list(range(500)))
        self.assertEqual(self.draw(7, start=3, stop=90, count=40, head=64), list(range(3, 90)))


if __name__ == "__main__":
    unittest.main()
