"""IDeviceContext: no constructor, its own release_hdc, disposal in `with`,
its separation from Graphics, and a binding failure of its host. Its
converters are covered with the other capsules (test_capsules.py)."""
import struct
import unittest

import _velmora_capsule_probe as importer
import paint_support
from paint_support import PaintTestCase
from paint_tables import SHIMS
from velmora.mirotal import Bitmap, Graphics, IDeviceContext

CAPSULE = "velmora.mirotal._C_APIT_IDeviceContext"


class DeviceContextTest(PaintTestCase):

    def device_context(self, type_name):
        """A result typed IDeviceContext whose .NET object is of `type_name`."""
        handle = self.standin.new_object(type_name.encode())
        return importer.to_py(CAPSULE, struct.pack("<Qq", handle, self.standin.type_key(type_name.encode())))

    def test_no_constructor(self):
        with self.assertRaises(TypeError) as caught:
            IDeviceContext()
        self.assertEqual(str(caught.exception), "type has no available constructor")

    def test_release_hdc_and_disposal(self):
        with self.device_context("Velmora.Testing.NotWrapped") as dc:
            self.assertIs(type(dc), IDeviceContext)
            self.assertIsNone(dc.release_hdc())
            self.assertEqual(self.reached("IDeviceContext"), ["call_000_ReleaseHdc"])
        disposed = [e[2] for e in self.standin.calls("Velmora.Tessfold.Interop.ObjectHost")]
        self.assertEqual(disposed, ["Dispose"])
        with self.assertRaises(TypeError):
            dc.release_hdc(1)

    def test_graphics_is_an_implementer_not_a_subtype(self):
        graphics = Graphics.from_image(Bitmap(2, 2))
        self.assertNotIsInstance(graphics, IDeviceContext)
        self.assertIn(IDeviceContext, Graphics._additional_interfaces)
        dc = self.device_context("Velmora.Testing.NotWrapped")
        self.assertNotEqual(dc, graphics)
        self.assertEqual(dc, dc)


class DeviceContextBindingFailureTest(unittest.TestCase):

    def test_own_host(self):
        code = paint_support.REPORT + """
print(json.dumps([report(m.IDeviceContext), report(lambda: m.Graphics.from_image(m.Bitmap(1, 1)))]))
"""
        result = paint_support.run_with_missing([SHIMS["IDeviceContext"] + "::call_000_ReleaseHdc"], code)
        message = paint_support.binding_message("IDeviceContext", "call_000_ReleaseHdc")
        self.assertEqual(result, [["TypeError", message, None], ["ok", "Graphics"]])


if __name__ == "__main__":
    unittest.main()
