#ifndef TESTS_SUPPORT_OUTSIDERICHTEXT_H
#define TESTS_SUPPORT_OUTSIDERICHTEXT_H

#include <QImage>
#include <QString>
#include <QTemporaryDir>

// Rich text from outside that names pictures a text may not load: a device
// that never ends, a file outside any lesson folder (by path and by URL), a
// web address, and a data: picture over the picture bound. Each picture it
// names is red; the one data: picture within the bound is red too, so that
// a place that draws red shows it loaded a picture.
class TOutsideRichText
{
public:
    TOutsideRichText();

    // The columns "html" and "shown" (whether its red picture shows), with
    // one row each.
    void addRows() const;
    // The column of that name, with a text a school may have typed for a
    // name that as rich text would read a device, show the outside picture,
    // or nest tables past the bound and lay out for minutes: one row each.
    void addNameRows(const char *column) const;
    // The red picture outside every folder.
    QString outsidePicture() const { return m_folder.filePath(QStringLiteral("red.png")); }

    // Whether the picture has a pixel of the red of the pictures.
    static bool showsRed(const QImage &picture);

private:
    QTemporaryDir m_folder;
};

#endif // TESTS_SUPPORT_OUTSIDERICHTEXT_H
