#ifndef TESTS_SUPPORT_SOLIDPNG_H
#define TESTS_SUPPORT_SOLIDPNG_H

#include <QByteArray>
#include <QColor>

// The PNG bytes of a picture of one colour, as a content item or a question
// image holds them; the colour lets a test tell which picture came back.
QByteArray solidPng(int width, int height, const QColor &colour);

#endif // TESTS_SUPPORT_SOLIDPNG_H
