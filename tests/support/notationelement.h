#ifndef TESTS_SUPPORT_NOTATIONELEMENT_H
#define TESTS_SUPPORT_NOTATIONELEMENT_H

#include <QByteArray>
#include <QString>

#include <functional>

class INotationReader;
class INotationWriter;

// Notation elements through the XML pair of the notation model:
//
//     const QByteArray xml = writeNotationElement([&](INotationWriter *w) { bar.write(w, 0, false); });
//     QCOMPARE(readNotationElement(xml, "bar", 2, [&](INotationReader *r) { return other.read(r); }),
//              QString());
QByteArray writeNotationElement(const std::function<void(INotationWriter *)> &write);
// Moves to the first element, which must be named element, and reads it as
// a document of that version; the reader's message, or why there was none.
QString readNotationElement(QByteArray xml, const QString &element, int version,
                            const std::function<QString(INotationReader *)> &read);

// The time signatures, groupings and meters of the seed database's
// reference tables, as after the program's data load; empty on success.
QString loadTimeSigCatalogue();

#endif // TESTS_SUPPORT_NOTATIONELEMENT_H
