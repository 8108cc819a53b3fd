#include "notation/model/notationscore.h"

#include "notation/io/notationreader.h"
#include "notation/io/notationwriter.h"

namespace {
const QByteArray zipMagic = QByteArrayLiteral("PK");
}

QString TNotationScore::loadFromData(const QByteArray &data, QString *topElementName)
{
    reset();
    if (data.startsWith(zipMagic)) {
        if (topElementName)
            *topElementName = QStringLiteral("score-partwise");
        return loadCompressed(data);
    }
    return loadMusicXml(data);
}

QString TNotationScore::loadFromFile(const QString &, QString *)
{
    return tr("Invalid XML format.");
}

QString TNotationScore::readXml(const QByteArray &) { return tr("Invalid XML format."); }

QString TNotationScore::readNotation(INotationReader *) { return tr("Invalid XML format."); }

void TNotationScore::writeNotation(INotationWriter *) const {}

QByteArray TNotationScore::saveToBlob() const { return QByteArray(); }

QString TNotationScore::saveToFile(const QString &) const { return tr("Invalid XML format."); }

bool TNotationScore::isCompressedData(const QByteArray &) { return false; }

QByteArray TNotationScore::uncompressedData(const QByteArray &data) { return data; }

QString TNotationScore::readBars(INotationReader *) { return QString(); }

QString TNotationScore::readParts(INotationReader *) { return QString(); }

QString TNotationScore::readPrompt(INotationReader *) { return QString(); }

QString TNotationScore::readNotationAttributes(INotationReader *) { return QString(); }

void TNotationScore::writeNotationAttributes(INotationWriter *) const {}

void TNotationScore::finishLoad() {}
