"""Starts the .NET side through velmora.kelvane, imports the drawing module
velmora.mirotal and the presentation module velmora.dudeze and prints the
module versions, with a colour and a point at work."""
import velmora.kelvane as kelvane
import velmora.mirotal as mirotal
import velmora.dudeze as dudeze

for name, module in (("velmora.kelvane", kelvane), ("velmora.mirotal", mirotal), ("velmora.dudeze", dudeze)):
    print(name, module.VERSION,
          "(backward compatible down to %s)" % module._BACKWARD_COMPATIBILITY_THRESHOLD)

colour = mirotal.Color.from_argb(255, 30, 144, 255)
print("colour (a, r, g, b) =", (colour.a, colour.r, colour.g, colour.b),
      "argb = 0x%08x" % (colour.to_argb() & 0xFFFFFFFF), "brightness = %.2f" % colour.get_brightness())
point = mirotal.Point(3, 4)
point.offset(10, 20)
print("point offset by (10, 20):", (point.x, point.y))
