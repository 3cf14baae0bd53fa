#pragma once
// Qt's application header declares X11's `Display` type at global scope, which collides with the
// program's own Display class. Include QApplication (and, after it, QTest) only through this header.

#define Display QtX11Display
#include <QApplication>
#undef Display
