#ifndef TESTS_SUPPORT_SOLIDPNG_H
#define TESTS_SUPPORT_SOLIDPNG_H

#include <QByteArray>
#include <QColor>

// The PNG bytes of a picture of one colour, as a content item or a question
// image holds them; the colour lets a test tell which picture came back.
QByteArray solidPng(int width, int height, const QColor &colour);

// A blank PNG of side by side pixels at one bit a pixel: a few kilobytes
// whose header claims a picture that decodes into side * side / 8 bytes
// here, and four bytes a pixel as a colour picture.
QByteArray largeBlankPng(int side);
// The same in one colour: both of its two palette entries.
QByteArray largeSolidPng(int side, const QColor &colour);

#endif // TESTS_SUPPORT_SOLIDPNG_H
