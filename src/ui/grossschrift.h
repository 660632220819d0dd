#pragma once

#include <QValidator>

// Turns letters into capitals as they reach an edit field, typed or pasted.
// A validator sees every change of the text, the cursor included, so the
// cursor stays where the user put it. Each character keeps its place: a
// letter without a single capital (ß) stays as it is rather than growing
// into two.
class Grossschrift : public QValidator {
    Q_OBJECT
  public:
    using QValidator::QValidator;
    State validate(QString& text, int& cursor) const override;
};
