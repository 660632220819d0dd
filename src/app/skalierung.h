#pragma once

// The main window is laid out in pixels and must never be scaled. Qt scales
// every window of a screen by that screen's DPI, and by a factor from the
// environment even when its own scaling is off. This switches the one off and
// drops the other; it must run before the application object exists.
void ohneskalierung();
