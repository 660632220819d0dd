#include "check/uhr.h"

namespace uhr {
namespace {

// Invalid while no test has fixed the date.
QDate festesdatum;

}  // namespace

QDate heute() {
    return festesdatum.isValid() ? festesdatum : QDate::currentDate();
}

void setzeheute(const QDate& datum) {
    festesdatum = datum;
}

}  // namespace uhr
