#include "ui/haupt.h"

void TForm1::FormCreate() {}
void TForm1::FormDestroy() {}
