#include "ui/grossschrift.h"

QValidator::State Grossschrift::validate(QString& text, int&) const {
    for (QChar& zeichen : text)
        if (!zeichen.isSurrogate()) zeichen = zeichen.toUpper();
    return Acceptable;
}
