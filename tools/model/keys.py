"""The stand-in's property keys, as tools/gen/velmora_keys.py declares them,
and the hand-written files that must name them by constant."""

import glob
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "gen"))

import velmora_keys  # noqa: E402

# Hand-written stand-in code of the presentation library.
SOURCES = ("platform/coreclr/presentation",)
INCLUDE = '#include "gen_model_keys.h"'
ALIAS = "namespace prop = velmora::standin::prop;"


def declared():
    descriptions = sorted(glob.glob(os.path.join(ROOT, "idl", "presentation", "*.vidl")))
    descriptions.append(os.path.join(ROOT, "idl", "generic", "presentation_generics.vidl"))
    return velmora_keys.all_keys(descriptions, os.path.join(ROOT, "idl", "presentation", "model.keys"))


def sources():
    for folder in SOURCES:
        for path in sorted(glob.glob(os.path.join(ROOT, folder, "**", "*"), recursive=True)):
            if path.endswith((".cpp", ".h")):
                yield path
