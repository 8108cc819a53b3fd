#include "notation/model/notationscore.h"

#include "notation/layout/notationfonts.h"
#include "notation/model/notationprompt.h"

#include <quazip.h>
#include <quazipfile.h>

#include <QBuffer>
#include <QXmlStreamReader>

namespace {

const QByteArray zipMagic = QByteArrayLiteral("PK\x03\x04");
const QString containerEntry = QStringLiteral("META-INF/container.xml");
const QString metaFolder = QStringLiteral("META-INF/");
// No score comes near this; a larger entry is refused before it is inflated.
constexpr qint64 MaxEntrySize = 32 * 1024 * 1024;

// The bytes of one entry of an open archive; false when it is missing,
// unreadable or too large.
bool readEntry(QuaZip &zip, const QString &name, QByteArray &out)
{
    if (!zip.setCurrentFile(name))
        return false;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    out = file.read(MaxEntrySize + 1);
    const bool ok = out.size() <= MaxEntrySize && file.getZipError() == UNZ_OK;
    file.close();
    return ok && file.getZipError() == UNZ_OK;
}

// The score's entry named by the container's first rootfile; empty when
// the container names none.
QString rootFileOf(const QByteArray &container)
{
    QXmlStreamReader reader(container);
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("rootfile"))
            return reader.attributes().value(QLatin1String("full-path")).toString();
        if (reader.name() != QLatin1String("container")
            && reader.name() != QLatin1String("rootfiles"))
            reader.skipCurrentElement();
    }
    return QString();
}

} // namespace

TNotationScore::TNotationScore(QObject *playbackReceiver)
    : highlightColour(notationHighlightBackground),
      m_playbackReceiver(playbackReceiver),
      m_prompt(std::make_unique<TNotationPrompt>())
{
    initNotationFonts();
}

void TNotationScore::toggleHighlight(TNotationSymbol *symbol, bool foreground)
{
    symbol->setHighlighted(!symbol->highlighted, foreground, highlightColour, &highlightList);
    updateView();
}

TNotationScore::~TNotationScore() = default;

QString TNotationScore::loadFromData(const QByteArray &data)
{
    m_partCount = 0;
    if (data.isEmpty())
        return tr("The notation is empty.");
    if (data.startsWith(zipMagic))
        return loadCompressed(data);
    return loadMusicXml(data);
}

QString TNotationScore::loadCompressed(const QByteArray &data)
{
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip))
        return tr("The compressed notation cannot be opened.");

    QString scoreEntry;
    QByteArray container;
    if (readEntry(zip, containerEntry, container)) {
        scoreEntry = rootFileOf(container);
    } else {
        // Without a container the score is the first entry outside META-INF.
        const QStringList names = zip.getFileNameList();
        for (const QString &name : names) {
            if (!name.startsWith(metaFolder) && !name.endsWith(QLatin1Char('/'))) {
                scoreEntry = name;
                break;
            }
        }
    }
    QByteArray xml;
    if (scoreEntry.isEmpty() || !readEntry(zip, scoreEntry, xml))
        return tr("The compressed notation holds no readable score.");
    return loadMusicXml(xml);
}

QString TNotationScore::loadMusicXml(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement())
        return tr("The notation is not a MusicXML score.");
    if (reader.name() != QLatin1String("score-partwise")
        && reader.name() != QLatin1String("score-timewise"))
        return tr("The notation is not a MusicXML score.");

    int parts = 0;
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("part-list")) {
            reader.skipCurrentElement();
            continue;
        }
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("score-part"))
                ++parts;
            reader.skipCurrentElement();
        }
    }
    if (reader.hasError())
        return tr("The notation cannot be read: %1").arg(reader.errorString());
    m_partCount = parts;
    return QString();
}
