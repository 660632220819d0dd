#pragma once

// How the calling thread takes its turn at the disk. Only a hint: where the
// system or its scheduler of the disk has no such thing, nothing changes.

namespace plattform {

// The thread's reads and writes wait while anyone else uses the disk.
// Returns what they were before, for zurueck.
int leise();

// The thread's turn at the disk as before leise.
void zurueck(int vorher);

}  // namespace plattform
