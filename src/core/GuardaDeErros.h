#pragma once

// Puts in use the program's guard around every window's load and every event
// (platform/ui/Guard.h): an engine error that escapes a handler is told as
// ContaErro tells it, a refusal of the program's own (RecusaDoPrograma), a
// report's or an archive's error in their own words and any other in the
// program's, with the write it cut short undone, and the program goes on; a
// window whose load it escaped closes. An opening that left a table to open
// when used says once that another desk holds the file.
void InstalaGuardaDeErros();
