#ifndef NOTATION_IO_NOTATIONDOCUMENT_H
#define NOTATION_IO_NOTATIONDOCUMENT_H

#include "theory/key.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class QIODevice;
class TNotationScore;

// The stored forms of a score: the program's notation document in XML and
// as a "KSML" blob (the compressed XML), and MusicXML, plain or compressed
// (.mxl), from bytes, devices and files. The score reads and writes its
// document tree itself through the reader and writer interfaces; this class
// picks the format and does the bytes.
//
// Every load returns an empty text on success, else the first problem;
// what was read before it stays in the score.
class TNotationDocument
{
    Q_DECLARE_TR_FUNCTIONS(TNotationDocument)

public:
    TNotationDocument() = delete;

    // A notation document as XML or as a blob, or a MusicXML score, plain or
    // compressed; topElementName receives the name of the document's top
    // element.
    static QString loadFromData(TNotationScore &score, const QByteArray &data,
                                QString *topElementName = nullptr);
    // A score to show and play: what loadFromData reads, its zoom applied and
    // a click playing it when its play mode allows; a document that does not
    // load leaves one part holding a whole-note C.
    static void loadScoreData(TNotationScore &score, const QByteArray &data);
    // Loads for a question's display, keeping the view's zoom factor;
    // damaged data shows a whole note C.
    static void loadForDisplay(TNotationScore &score, const QByteArray &data);
    static QString loadFile(TNotationScore &score, const QString &path,
                            QString *topElementName = nullptr);
    // A notation document in XML.
    static QString readXml(TNotationScore &score, const QByteArray &xml);

    // The XML document on a device opened for writing; empty on success,
    // else the error text.
    static QString saveToDevice(const TNotationScore &score, QIODevice *device);
    // "KSML" and the compressed XML document; empty when writing failed.
    static QByteArray toBlob(const TNotationScore &score);
    // Each replaces the file only when the whole document was written;
    // empty on success, else the error text. The XML document as text:
    static QString saveXmlFile(const TNotationScore &score, const QString &path);
    // the bytes of toBlob:
    static QString saveCompressedFile(const TNotationScore &score, const QString &path);
    static bool isCompressedData(const QByteArray &data);
    // The XML document of a blob, the data itself otherwise; empty for a
    // damaged or oversized blob.
    static QByteArray uncompressedData(const QByteArray &data);

    // MusicXML. Each reads into the score, transposed to key when its
    // tonality is not none; empty on success, else the error text. The
    // score's loading progress shows while a device is read.
    static QString readMusicXml(TNotationScore &score, QIODevice *device, const TKey &key);
    static QString readCompressedMusicXml(TNotationScore &score, QIODevice *device,
                                          const TKey &key);
    static QString readMusicXmlData(TNotationScore &score, const QByteArray &data,
                                    const TKey &key);
    static QString readCompressedMusicXmlData(TNotationScore &score, const QByteArray &data,
                                              const TKey &key);
    static QString readMusicXmlFile(TNotationScore &score, const QString &path);
    static QString loadCompressedMusicXmlFile(TNotationScore &score, const QString &path,
                                              const TKey &key);
    // Writes a MusicXML 2.0 file; empty on success, else the error text.
    static QString saveMusicXmlFile(TNotationScore &score, const QString &path);
};

#endif // NOTATION_IO_NOTATIONDOCUMENT_H
