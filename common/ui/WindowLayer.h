#pragma once
// Every header of the window layer includes this one. The base library and
// the tools' stores and rules are built with SUITE_BELOW_WINDOW_LAYER, so a
// window-layer include there stops the build: they hand values up, and only
// forms show them.
#ifdef SUITE_BELOW_WINDOW_LAYER
#error "This code lies below the window layer and may not include its headers (see docs/architecture.md)."
#endif
