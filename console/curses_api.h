// The curses header for the modules that read the terminfo database
// (terminfo.cpp, terminfo_lookup.cpp) and expand its formats
// (cached_format.cpp). The function-like macros (move, erase, clear, ...)
// are switched off: they would capture the standard library's names. The
// KEY_ macros stay, so nothing that includes this may include
// screen/keys.h.
#pragma once

#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS
#endif
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
