"""The hosts of the effects namespace bind their shim classes' stubs in
the order the .NET side binds them (a suite of its own: a host binds once
per process, at its type's first use)."""
import unittest

import velmora_support
from dudeze_effects_tables import BINDINGS
from dudeze_ns_effects_theme_tables import EFFECTS_TYPES, pairs
from velmora import dudeze

ASSEMBLY = b"WrpInterop.Velmora.Dudeze"
PREFIX = "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Effects."


class BindingOrderTest(unittest.TestCase):
    def test_each_host_binds_its_stubs_in_order(self):
        shims = {name: PREFIX + "WrpCs_%s_%s" % (name[:8], shim) for name, shim in pairs(EFFECTS_TYPES)}
        standin = velmora_support.standin()
        standin.journal_clear()
        for name in BINDINGS:
            velmora_support.write_object(ASSEMBLY, "Velmora.Dudeze.Effects." + name)
        bound = {}
        for entry in standin.journal():
            if entry[:2] == ["coreclr_create_delegate", ASSEMBLY.decode()]:
                bound.setdefault(entry[2], []).append(entry[3])
        for name, stubs in BINDINGS.items():
            with self.subTest(name):
                self.assertEqual(bound.get(shims[name], []), stubs)


if __name__ == "__main__":
    unittest.main()
