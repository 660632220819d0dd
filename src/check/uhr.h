#pragma once

#include <QDate>

// The one place that reads today's date, so that tests can fix it.
namespace uhr {

QDate heute();

// Fixes today's date; an invalid date goes back to the computer's clock.
void setzeheute(const QDate& datum);

}  // namespace uhr
