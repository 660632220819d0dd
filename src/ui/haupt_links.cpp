#include "ui/haupt.h"

void TForm1::btnweitereClick() {}
void TForm1::lkartoraClick() {}
void TForm1::lkartoraMouseMove() {}
void TForm1::FormMouseMove() {}
