"""Whole-API fuzzer: walks every type the velmora modules hold and calls every
constructor, method, property, static member and slot with hostile arguments.

Run as a script (test_fuzz.py runs it in a child interpreter):

    fuzz_walk.py --seed N --rounds R --log FILE [--only TEXT] [--shard I/N]

Every type draws its random cases from a generator of its own (the seed and
its path), and every type's argument pool holds a sample and a disposed
object of every type, so a type's cases are the same whichever share of the
types a run walks (--only, --shard; only the state the types walked before it
left in the samples differs). Before each call the case is written to FILE, so
that a crash leaves the case that caused it there. The script prints one JSON line: cases run, faults found
(SystemError, an error return without an exception or a result with one set,
anything not an Exception), and the live .NET handles before and after.
"""
import argparse
import enum
import gc
import itertools
import json
import os
import random
import re
import sys
import types

import sweep
import velmora_support

MODULES = ["velmora.kelvane", "velmora.mirotal", "velmora.dudeze"]
OPTIONAL = {"velmora.dudeze"}

# Members never called: they end the process or the runtime on purpose.
SKIPPED = {"__init_subclass__", "__subclasshook__", "__class_getitem__",
           "__reduce__", "__reduce_ex__", "__getstate__", "__setstate__",
           "__format__", "__sizeof__", "__dir__", "__getattribute__",
           "__setattr__", "__delattr__", "__init__", "__new__"}
# What a type without any constructor raises, whatever the arguments.
NO_CONSTRUCTOR = re.compile(r"^(type has no available constructor|cannot create '.*' instances)$")
# Argument-pool overrides by member name, whose huge values are kept from
# them: "*" stands for the repeating operators (a sequence repeated 2**31
# times is as big as it says, as a list is).
SMALL_ONLY = {"*"}


class _Log(object):
    """The current case in a small file, overwritten in place."""

    SIZE = 600

    def __init__(self, path):
        self.fd = os.open(path, os.O_RDWR | os.O_CREAT | os.O_TRUNC, 0o644)

    def write(self, text):
        data = text.encode("utf-8", "backslashreplace")[:self.SIZE - 1]
        os.pwrite(self.fd, data.ljust(self.SIZE, b" ") + b"\n", 0)


class _Liar(object):
    """An object whose __class__ claims to be a wrapper type."""

    def __init__(self, target):
        self._target = target

    @property
    def __class__(self):
        return self._target


class _Marked(object):
    _velmora_clr_host = None
    _additional_interfaces = ()
    _implicit_interfaces = ()


class _StructMarked(object):
    _velmora_clr_host = Ellipsis


class _BadIndex(object):
    def __index__(self):
        raise ValueError("bad index")

    def __int__(self):
        raise ValueError("bad int")

    def __float__(self):
        raise ValueError("bad float")


class _BadLen(object):
    def __len__(self):
        raise RuntimeError("bad len")

    def __iter__(self):
        raise RuntimeError("bad iter")

    def __getitem__(self, i):
        raise RuntimeError("bad item")


class _BadStr(str):
    def __str__(self):
        raise RuntimeError("bad str")


class _BadFloat(float):
    pass


def _self_list():
    a = [1, 2]
    a.append(a)
    return a


def _nested(depth):
    a = []
    for _ in range(depth):
        a = [a]
    return a


BASE_POOL = [
    ("None", lambda: None),
    ("True", lambda: True),
    ("0", lambda: 0),
    ("-1", lambda: -1),
    ("1", lambda: 1),
    ("2**31", lambda: 2 ** 31),
    ("-2**31-1", lambda: -2 ** 31 - 1),
    ("2**63", lambda: 2 ** 63),
    ("2**64", lambda: 2 ** 64),
    ("2**100", lambda: 2 ** 100),
    ("-2**100", lambda: -2 ** 100),
    ("nan", lambda: float("nan")),
    ("inf", lambda: float("inf")),
    ("-inf", lambda: float("-inf")),
    ("1e308", lambda: 1e308),
    ("-0.0", lambda: -0.0),
    ("complex", lambda: 1j),
    ("''", lambda: ""),
    ("'a'", lambda: "a"),
    ("surrogate", lambda: "\ud800"),
    ("low surrogate", lambda: "x\udfffy"),
    ("nul", lambda: "a\x00b"),
    ("long str", lambda: "x" * 100000),
    ("non-bmp", lambda: "\U0001F600"),
    ("bytes", lambda: b"\x00\xff"),
    ("bytearray", lambda: bytearray(b"abc")),
    ("memoryview", lambda: memoryview(b"abcd")),
    ("[]", lambda: []),
    ("[1,2,3]", lambda: [1, 2, 3]),
    ("[None]", lambda: [None]),
    ("nested list", lambda: _nested(200)),
    ("self list", _self_list),
    ("tuple", lambda: (1.0, "a", None)),
    ("dict", lambda: {"a": 1}),
    ("set", lambda: {1}),
    ("object", lambda: object()),
    ("type", lambda: int),
    ("function", lambda: (lambda *a: None)),
    ("bad index", lambda: _BadIndex()),
    ("bad len", lambda: _BadLen()),
    ("bad str", lambda: _BadStr("s")),
    ("float subclass", lambda: _BadFloat(1.5)),
    ("marked", lambda: _Marked()),
    ("marked class", lambda: _Marked),
    ("struct marked", lambda: _StructMarked()),
    ("slice", lambda: slice(None, None, -1)),
    ("Ellipsis", lambda: Ellipsis),
    ("NotImplemented", lambda: NotImplemented),
]

HUGE = {"2**31", "-2**31-1", "2**63", "2**64", "2**100", "-2**100", "1e308",
        "inf", "-inf", "long str"}


def _walk_namespace(obj, seen_modules, found, prefix):
    for name in list(vars(obj)):
        value = getattr(obj, name, None)
        if isinstance(value, types.ModuleType):
            if id(value) in seen_modules or not value.__name__.startswith("velmora."):
                continue
            seen_modules.add(id(value))
            _walk_namespace(value, seen_modules, found, prefix + name + ".")
        elif isinstance(value, type) and value.__module__.startswith("velmora"):
            if value not in found:
                found[value] = prefix + name
                _walk_namespace(value, seen_modules, found, prefix + name + ".")


def discover():
    """Every type the modules hold, with a dotted path, in attribute order."""
    found = {}
    seen = set()
    for name in MODULES:
        try:
            module = __import__(name, fromlist=["*"])
        except ImportError as e:
            if name in OPTIONAL and getattr(e, "name", None) == name:
                continue  # not built yet
            raise
        seen.add(id(module))
        _walk_namespace(module, seen, found, name + ".")
    return [(path, t) for t, path in found.items()]


def is_python_type(t):
    """Enumerations and other types written in Python: not ours to fuzz."""
    return isinstance(t, enum.EnumMeta) or bool(t.__flags__ & (1 << 9))  # heap type


def own_members(t):
    """(name, raw attribute) of the type and its velmora bases."""
    out = {}
    for base in reversed(t.__mro__):
        if base is object or not base.__module__.startswith("velmora"):
            continue
        for name, value in vars(base).items():
            out[name] = value
    return sorted(out.items())


class Fuzzer(object):
    def __init__(self, seed, rounds, log):
        self.seed = seed
        self.rng = random.Random(seed)
        self.rounds = rounds
        self.log = log
        self.cases = 0
        self.faults = []
        self.samples = {}  # type -> (a constructed instance, how to make another)
        self.disposed = []  # (type, a disposed instance)
        self.last_error = None

    def call(*args, **kwargs):
        """call(case, fn, *args, **kwargs) runs one case; returns (ok, result)."""
        self, case, fn = args[:3]
        args = args[3:]
        self.cases += 1
        self.log.write(case)
        try:
            result = fn(*args, **kwargs)
        except SystemError as e:
            self.faults.append("%s: SystemError: %s" % (case, e))
            return False, None
        except RecursionError:
            return False, None
        except Exception as e:
            self.last_error = e
            try:
                str(e)
            except Exception as inner:
                self.faults.append("%s: str(%s) raised %r" % (case, type(e).__name__, inner))
            return False, None
        except BaseException as e:
            self.faults.append("%s: %s escaped" % (case, type(e).__name__))
            return False, None
        return True, result

    def pool(self, member=None):
        entries = list(BASE_POOL)
        if member in SMALL_ONLY:
            entries = [e for e in entries if e[0] not in HUGE]
        for t, (sample, _) in sorted(self.samples.items(), key=lambda i: i[0].__qualname__):
            entries.append(("<%s>" % t.__qualname__, lambda s=sample: s))
            entries.append(("liar <%s>" % t.__qualname__, lambda t=t: _Liar(t)))
        for t, obj in self.disposed:
            entries.append(("disposed <%s>" % t.__qualname__, lambda o=obj: o))
        return entries

    # A working instance of as many types as possible: constructors tried
    # with simple arguments and the instances found so far, and what static
    # members return; three passes let instances build on each other.
    SIMPLE = [(), (1,), (1.5,), ("Arial",), (10, 10), (1.5, 2.5), ("Arial", 10.0),
              (1, 2, 3, 4), (1.0, 2.0, 3.0, 4.0), (1, 2, 3, 4, 5, 6)]

    def keep(self, value, make):
        vt = type(value)
        if vt.__module__.startswith("velmora") and not is_python_type(vt) \
                and vt not in self.samples and not isinstance(value, type):
            self.samples[vt] = (value, make)

    def seed_from_results(self, path, t):
        """What the members of an instance return: collections, iterators,
        typed arrays and the other types no constructor makes."""
        sample, make = self.samples[t]
        for name, _raw in own_members(t):
            if name.startswith("_") or name in SKIPPED:
                continue
            ok, value = self.call("seed %s.%s" % (path, name), getattr, sample, name)
            if ok and callable(value):
                ok, value = self.call("seed %s.%s()" % (path, name), value)
                getter = lambda make=make, n=name: getattr(make(), n)()
            else:
                getter = lambda make=make, n=name: getattr(make(), n)
            if ok:
                self.keep(value, getter)
                ok, it = self.call("seed iter(%s.%s)" % (path, name), iter, value)
                if ok:
                    self.keep(it, lambda g=getter: iter(g()))

    def seed_samples(self, walked):
        # A call that failed with the same arguments in an earlier pass is
        # not made again: each pass harvests the samples it has not harvested
        # and tries the constructors with the samples they have not been
        # given (the order within a pass is kept).
        harvested = set()
        tried = {}  # type -> how many samples its constructor was given
        unconstructible = set()  # no arguments make one
        for round_ in range(3):
            for path, t in list(self.samples_paths(walked)):
                if t not in harvested:
                    harvested.add(t)
                    self.seed_from_results(path, t)
            for path, t in walked:
                if round_ == 0:
                    for name, _raw in own_members(t):
                        if name.startswith("__") or name in SKIPPED:
                            continue
                        ok, value = self.call("%s.%s" % (path, name), getattr, t, name)
                        if ok:
                            self.keep(value, lambda t=t, n=name: getattr(t, n))
                if t in self.samples or t in unconstructible:
                    continue
                others = [s for s, _ in self.samples.values()]
                new = others[tried.get(t, 0):]
                recipes = (list(self.SIMPLE) if t not in tried else []) + [(o,) for o in new] + \
                    [(o, 1.0) for o in new] + [(o, 1) for o in new]
                tried[t] = len(others)
                for args in recipes:
                    self.last_error = None
                    ok, obj = self.call("seed %s%r" % (path, args), t, *args)
                    if ok and type(obj) is t:
                        self.samples[t] = (obj, lambda t=t, a=args: t(*a))
                        break
                    if not args and isinstance(self.last_error, TypeError) \
                            and NO_CONSTRUCTOR.match(str(self.last_error)):
                        unconstructible.add(t)
                        break

    def samples_paths(self, walked):
        return [(path, t) for path, t in walked if t in self.samples]

    def dispose_another(self, path, t):
        """Another instance of a built type, disposed, for the pool."""
        make = self.samples[t][1]
        for name in ("__exit__", "dispose", "close"):
            if hasattr(t, name):
                ok, other = self.call("%s: another" % path, make)
                if ok and type(other) is t:
                    if name == "__exit__":
                        self.call("%s.__enter__" % path, getattr(other, "__enter__", lambda: None))
                        self.call("%s.__exit__" % path, other.__exit__, None, None, None)
                    else:
                        self.call("%s.%s()" % (path, name), getattr(other, name))
                    self.disposed.append((t, other))
                break

    # Objects of a type: constructed, unconstructed, disposed, subclassed.
    def make_instances(self, path, t):
        out = []
        ok, bare = self.call("%s.__new__(%s)" % (path, path), t.__new__, t)
        if ok:
            out.append(("new", bare))
        if t in self.samples:
            out.append(("built", self.samples[t][0]))
        out.extend(("disposed", obj) for d, obj in self.disposed if d is t)
        if t.__flags__ & (1 << 10):  # Py_TPFLAGS_BASETYPE
            try:
                sub = type("Sub" + t.__name__, (t,), {"__init__": lambda self, *a: None})
            except Exception:
                sub = None
            if sub is not None:
                ok, obj = self.call("subclass of %s without base init" % path, sub)
                if ok:
                    out.append(("subclass", obj))
        return out

    def args_for(self, member, count):
        pool = self.pool(member)
        return [self.rng.choice(pool) for _ in range(count)]

    def fuzz_callable(self, label, fn, member):
        # Every pool value alone, then random combinations.
        self.last_error = None
        self.call("%s()" % label, fn)
        # The keywords the overloads' messages name.
        keywords = sorted(set(re.findall(r"argument '(\w+)'", str(self.last_error or ""))))[:6]
        for kw in keywords:
            for name, make in self.rng.sample(self.pool(member), 4 * self.rounds):
                self.call("%s(%s=%s)" % (label, kw, name), fn, **{kw: make()})
                self.call("%s(%s, %s=%s)" % (label, name, kw, name), fn, make(), **{kw: make()})
        if keywords:
            picked = self.args_for(member, len(keywords))
            self.call("%s(**%s)" % (label, keywords), fn,
                      **{kw: make() for kw, (_, make) in zip(keywords, picked)})
        for name, make in self.pool(member):
            self.call("%s(%s)" % (label, name), fn, make())
        for _ in range(self.rounds):
            picked = self.args_for(member, self.rng.randint(2, 5))
            self.call("%s(%s)" % (label, ", ".join(n for n, _ in picked)),
                      fn, *[m() for _, m in picked])
            name, make = self.rng.choice(self.pool(member))
            kw = self.rng.choice(["value", "x", "index", "color", "width", "name", "self"])
            self.call("%s(%s=%s)" % (label, kw, name), fn, **{kw: make()})

    def fuzz_property(self, label, obj, name):
        self.call("%s.%s get" % (label, name), getattr, obj, name)
        for value_name, make in self.pool(name):
            self.call("%s.%s = %s" % (label, name, value_name), setattr, obj, name, make())
        self.call("del %s.%s" % (label, name), delattr, obj, name)

    def fuzz_slots(self, label, obj):
        ints = [0, 1, -1, 2 ** 31, -2 ** 31 - 1, 2 ** 63, 2 ** 100]
        slices = [slice(None), slice(1, None), slice(None, None, -1), slice(0, 2 ** 63),
                  slice(-2 ** 100, 2 ** 100, 3), slice(None, None, 0), slice("a", None)]
        self.call("len(%s)" % label, len, obj)
        for key in ints + slices + [None, "a", 1.5, _BadIndex()]:
            self.call("%s[%r]" % (label, key), lambda: obj[key])
            name, make = self.rng.choice(self.pool())
            self.call("%s[%r] = %s" % (label, key, name), lambda: obj.__setitem__(key, make()))
            self.call("del %s[%r]" % (label, key), lambda: obj.__delitem__(key))
        for name, make in self.pool():
            self.call("%s in %s" % (name, label), lambda: make() in obj)
        ok, it = self.call("iter(%s)" % label, iter, obj)
        if ok:
            for i in range(5):
                self.call("next(iter(%s)) #%d" % (label, i), next, it)
            self.call("list(iter(%s))" % label, lambda: list(itertools.islice(it, 1000)))
        ok, view = self.call("memoryview(%s)" % label, memoryview, obj)
        if ok:
            self.call("bytes(memoryview(%s))" % label, bytes, view)
            self.call("memoryview(%s).release()" % label, view.release)
        for fn in (hash, repr, str, bool, int, float, abs, lambda o: -o, lambda o: ~o,
                   lambda o: list(itertools.islice(o, 1000))):
            self.call("%s(%s)" % (getattr(fn, "__name__", "op"), label), fn, obj)
        import operator
        ops = [operator.eq, operator.ne, operator.lt, operator.le, operator.gt,
               operator.ge, operator.add, operator.sub, operator.mul,
               operator.truediv, operator.floordiv, operator.mod, operator.pow,
               operator.and_, operator.or_, operator.xor, operator.lshift,
               operator.matmul, operator.iadd, operator.isub, operator.imul, operator.ior]
        for op in ops:
            pool = self.pool("*" if op in (operator.mul, operator.imul, operator.pow, operator.lshift) else None)
            for name, make in self.rng.sample(pool, min(len(pool), 6 * self.rounds)):
                self.call("%s(%s, %s)" % (op.__name__, label, name), op, obj, make())
                self.call("%s(%s, %s)" % (op.__name__, name, label), op, make(), obj)

    def fuzz_type(self, path, t):
        self.rng = random.Random("%d:%s" % (self.seed, path))
        instances = self.make_instances(path, t)
        # Constructors with hostile arguments.
        self.fuzz_callable(path, t, None)
        members = own_members(t)
        for label, obj in instances + [("liar", _Liar(t))]:
            obj_label = "%s<%s>" % (path, label)
            if label != "liar":  # initialised again, over what it holds
                self.fuzz_callable("%s.__init__" % obj_label, obj.__init__, None)
            for name, raw in members:
                if name in SKIPPED or (name.startswith("__") and name.endswith("__")):
                    continue
                if isinstance(raw, (staticmethod, classmethod)) or type(raw).__name__ in (
                        "builtin_function_or_method", "classmethod_descriptor"):
                    continue  # statics are walked on the type
                if hasattr(raw, "__set__") or isinstance(raw, property):
                    self.fuzz_property(obj_label, obj, name)
                    continue
                ok, bound = self.call("%s.%s" % (obj_label, name), getattr, obj, name)
                if ok and callable(bound):
                    self.fuzz_callable("%s.%s" % (obj_label, name), bound, name)
            self.fuzz_slots(obj_label, obj)
        # Static members, class-level access of every member.
        for name, raw in members:
            if name in SKIPPED:
                continue
            ok, value = self.call("%s.%s" % (path, name), getattr, t, name)
            if ok and callable(value) and not (name.startswith("__") and name.endswith("__")):
                self.fuzz_callable("%s.%s" % (path, name), value, name)
            if not (name.startswith("__") and name.endswith("__")):
                for value_name, make in self.pool(name)[:12]:
                    self.call("%s.%s = %s" % (path, name, value_name), setattr, t, name, make())
        # Unbound methods with wrong receivers.
        for name, raw in members:
            if callable(raw) and hasattr(raw, "__get__") and not isinstance(raw, type) \
                    and name not in SKIPPED:
                for value_name, make in self.pool()[:20]:
                    self.call("%s.%s unbound on %s" % (path, name, value_name),
                              lambda: raw(make()))

    def run(self, only="", shard=(0, 1)):
        walked = [(path, t) for path, t in discover() if not is_python_type(t)]
        self.seed_samples(walked)
        for path, t in walked:
            if t in self.samples:
                self.dispose_another(path, t)
        chosen = [(path, t) for path, t in walked if only in path and sweep.in_shard(path, shard)]
        for path, t in chosen:
            self.fuzz_type(path, t)
        built = sorted(path for path, t in walked if t in self.samples)
        # What the run kept alive, the last error's traceback included.
        self.samples.clear()
        del self.disposed[:]
        self.last_error = None
        return [path for path, t in walked], [path for path, t in chosen], built


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seed", type=int, default=19)
    parser.add_argument("--rounds", type=int, default=2)
    parser.add_argument("--log", required=True)
    parser.add_argument("--only", default="", help="walk only types whose path contains this")
    parser.add_argument("--shard", default="0/1", help="I/N: walk only the types of shard I of N "
                        "(by the CRC-32 of their path, see sweep.py)")
    options = parser.parse_args()
    sys.setrecursionlimit(400)
    import velmora.kelvane  # noqa: F401  (starts the runtime: the stand-in is loaded)
    gc.collect()
    standin = velmora_support.standin()
    start = standin.live_handles()
    fuzzer = Fuzzer(options.seed, options.rounds, _Log(options.log))
    # What finalizers report cannot be raised: it is a fault too (3.8+).
    if hasattr(sys, "unraisablehook"):
        sys.unraisablehook = lambda u: fuzzer.faults.append(
            "unraisable: %s: %s (%r)" % (u.exc_type.__name__, u.exc_value, u.object))
    index, _, count = options.shard.partition("/")
    discovered, walked, built = fuzzer.run(options.only, (int(index), int(count)))
    gc.collect()
    end = standin.live_handles()
    print(json.dumps({"cases": fuzzer.cases, "faults": fuzzer.faults[:200],
                      "fault_count": len(fuzzer.faults), "discovered": discovered, "types": walked,
                      "built": built,
                      "live_handles": [start, end]}))


if __name__ == "__main__":
    main()
