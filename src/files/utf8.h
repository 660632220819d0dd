#pragma once

#include <QByteArrayView>

namespace utf8 {

// Whether the bytes begin with the UTF-8 byte-order mark.
bool hatbom(QByteArrayView bytes);

// Whether the bytes are valid UTF-8 and hold at least one sequence of more
// than one byte. offen: the bytes broke off, so a sequence cut at their end
// counts as valid.
bool mitmehrbyte(QByteArrayView bytes, bool offen = false);

}  // namespace utf8
