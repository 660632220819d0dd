#pragma once

class Sperre;
class Startlesung;

// The program's run: the main window with the files that the reading brings
// in, the journal of the session, the event loop, the end. Needs the
// application object; returns the loop's result.
int programmlauf(Startlesung& lesung);

// A copy started while another holds the folder's lock: the user is told,
// and it ends without reading or writing a file. Needs the application
// object; returns the exit code.
int zweiterlauf(const Sperre& sperre);
