"""velmora: .NET presentation and drawing libraries for CPython."""
