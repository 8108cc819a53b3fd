#ifndef TESTS_SUPPORT_REFERENCEIMAGE_H
#define TESTS_SUPPORT_REFERENCEIMAGE_H

#include <QImage>
#include <QString>

// Compares a rendered greyscale picture with a reference kept as an ASCII
// PGM text file. With KORVEL_WRITE_REFERENCES=1 in the environment the
// picture is written as the new reference instead, for review.
class TReferenceImage
{
public:
    // The most pixels that may differ by more than the grey tolerance.
    static constexpr double allowedFraction = 0.01;
    static constexpr int greyTolerance = 96;

    // Empty when the picture matches (or was written), else why not.
    static QString check(const QImage &picture, const QString &referencePath);

    static bool writePgm(const QImage &picture, const QString &path);
    // A null image when the file is not an ASCII PGM.
    static QImage readPgm(const QString &path);
};

#endif // TESTS_SUPPORT_REFERENCEIMAGE_H
