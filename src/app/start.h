#pragma once

class Startlesung;

// The program's run: the main window with the files that the reading brings
// in, the event loop, the end. Needs the application object; returns the
// loop's result.
int programmlauf(Startlesung& lesung);
