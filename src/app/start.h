#pragma once

class Sperre;
class Startlesung;

// The program's run: the main window with the files that the reading brings
// in, the journal of the session, the event loop, the end. Needs the
// application object; returns the loop's result.
int programmlauf(Startlesung& lesung);

// A copy that may not start, since another one holds the folder's lock or
// the lock cannot be read: the user is told why and what to do, and it ends
// without reading or writing a file. Needs the application object; returns
// the exit code.
int zweiterlauf(const Sperre& sperre);

// A copy that starts with a lock that is not as it should be: the user is
// told what it is and what to do; nothing when the lock is in order.
void sperrhinweis(const Sperre& sperre);
