#pragma once

// Qt's own texts, such as those of an entry field's context menu, in German
// like every other text of the program, whatever the desktop's language.
// They come from the system's Qt; where its translations are missing, Qt's
// English texts stay.
void ladeqtdeutsch();
