"""Starts the .NET side through velmora.kelvane and prints the module versions."""
import velmora.kelvane as kelvane

print("velmora.kelvane", kelvane.VERSION,
      "(backward compatible down to %s)" % kelvane._BACKWARD_COMPATIBILITY_THRESHOLD)
