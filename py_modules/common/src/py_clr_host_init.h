#pragma once

// Starts the link of this module to .NET: starts the CLR host (or joins the
// domain a module before it created), binds the exchange host in the module's
// interop assembly, hands .NET the module's callbacks and callback tables,
// starts the .NET services and binds the object host. Called once by every
// module's initialisation, after fn_intern_identifiers.
// Returns 0, or -1 with the error set: a TypeError with the host's failure
// text or binding message, or the RuntimeError of a .NET exception raised
// while the callbacks were handed over (the caller reports code -1007).
int initialize_clr_host(const char* assembly_name, bool debug, const char* package);
