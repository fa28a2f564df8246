#pragma once

class ExSystemServices;

// Start and stop of the drawing kit. One host at a time: starting it again
// with the same services does nothing; another host's start throws OdError,
// as does a start whose temporary folder cannot be written.
void odInitialize(ExSystemServices* services);
// Stops the kit; a kit that is not running is left alone.
void odUninitialize();
bool odIsInitialized();
// The services the running kit was started with, or null.
ExSystemServices* odSystemServices();
