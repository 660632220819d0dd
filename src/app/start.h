#pragma once

// The program's run: the main window with its files, the event loop, the
// end. Needs the application object; returns the loop's result.
int programmlauf();
