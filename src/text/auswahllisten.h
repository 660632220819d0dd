#pragma once

#include <QStringList>

// The items of the band and mode choices, in the order the lists show them.
// "-" comes first and stands for no choice; it is what a search for any band
// or mode leaves in place.
const QStringList& baender();
const QStringList& modes();
