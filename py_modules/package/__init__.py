"""velmora: .NET presentation and drawing libraries for CPython."""

import sys as _sys


def __getattr__(name):
    # A submodule that was imported but whose binding on the package failed
    # (the import machinery's setattr ran out of memory) is still the one in
    # sys.modules: answer it, so that a later import, an attribute read or a
    # capsule import by name reaches the module that is there.
    module = _sys.modules.get(__name__ + "." + name)
    if module is None:
        raise AttributeError("module %r has no attribute %r" % (__name__, name))
    return module
