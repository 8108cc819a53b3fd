#include "notation/model/notationscore.h"

#include "notation/layout/notationfonts.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationmeasure.h"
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

void TNotationScore::setMouseMode(TNotationMouseMode mode, bool)
{
    mouseMode = mode;
    const int value = static_cast<int>(mode);
    const int firstEditing = static_cast<int>(TNotationMouseMode::EditingNotes);
    if (value >= firstEditing) {
        m_prompt->visible = true;
        return;
    }
    if (m_prompt->positioned)
        updateView();
    m_prompt->clearBeamNeighbours();
}

TNotationBar *TNotationScore::barAt(int i) const
{
    return static_cast<TNotationBar *>(m_bars.at(i));
}

TNotationBar *TNotationScore::bar(int n)
{
    if (n < barCount())
        return barAt(n);
    TNotationBar *added = nullptr;
    if (barCount() > 0) {
        added = barAt(barCount() - 1)->clone();
        added->barLineType = static_cast<int>(TNotationBarLineType::Single);
    } else {
        added = new TNotationBar;
        added->timeSig = defaultTimeSig;
        added->beamGrouping = defaultBeamGrouping;
        added->beatGrouping = defaultBeatGrouping;
    }
    m_bars.append(added);
    return added;
}

TNotationBar *TNotationScore::insertBar(int index)
{
    auto *added = new TNotationBar;
    added->timeSig = defaultTimeSig;
    added->beamGrouping = defaultBeamGrouping;
    added->beatGrouping = defaultBeatGrouping;
    m_bars.insert(index, added);
    for (int p = 0; p < m_parts.count(); ++p)
        m_parts.part(p)->insertMeasure(index);
    return added;
}

TNotationPart *TNotationScore::addPart(int index)
{
    auto *added = new TNotationPart;
    added->clefType = defaultClef;
    added->keyCount = defaultKeyCount;
    added->keyType = defaultKeyType;
    added->clefDraw = clefDraw;
    added->keySigDraw = keySigDraw;
    added->timeSigDraw = timeSigDraw;
    if (index < 0)
        m_parts.append(added);
    else
        m_parts.insert(index, added);
    return added;
}

void TNotationScore::setPartTaps(TNotationPart *part, const QList<TTapItem> &taps)
{
    part->taps = taps;
}

void TNotationScore::linkMeasuresToBars()
{
    for (int b = 0; b < barCount(); ++b) {
        TNotationBar *item = barAt(b);
        while (item->count() > 0)
            item->takeAt(item->count() - 1);
        for (int p = 0; p < m_parts.count(); ++p) {
            if (TNotationMeasure *m = m_parts.part(p)->measureAt(b))
                item->append(m);
        }
    }
}

void TNotationScore::propagateMeasureSettings()
{
    const int lastPart = m_parts.count() - 1;
    for (int b = 0; b < barCount(); ++b) {
        TNotationBar *item = barAt(b);
        if (b > 0 && item->timeSigCopyPrev) {
            const TNotationBar *previous = barAt(b - 1);
            item->beamGrouping = previous->beamGrouping;
            item->beatGrouping = previous->beatGrouping;
            item->timeSig = previous->timeSig;
        }
        for (int p = 0; p <= lastPart; ++p) {
            TNotationPart *part = m_parts.part(p);
            TNotationMeasure *m = part->measureAt(b);
            if (!m)
                continue;
            const TNotationMeasure *previous = part->measureAt(b - 1);
            if (m->spacingCopy) {
                m->extraTopMargin = p == 0 ? firstPartTopMargin : measureTopMargin;
                m->extraBottomMargin = p == lastPart ? lastPartBottomMargin : measureBottomMargin;
                m->minimumAbove = measureMinimumAbove;
                m->minimumBelow = measureMinimumBelow;
            }
            if (m->clefCopyPrev) {
                m->clefType = previous ? previous->clefType : part->clefType;
                m->clefShift = previous ? previous->clefShift : part->clefShift;
                m->staffLines = previous ? previous->staffLines : part->staffLines;
            }
            if (m->keyCopyPrev) {
                m->keyCount = previous ? previous->keyCount : part->keyCount;
                m->keyType = previous ? previous->keyType : part->keyType;
            }
            if (m->timeSigCopyBar)
                m->copyTimeSignature(*item);
        }
    }
}

void TNotationScore::appendAnswerRange(int part, int bar, int from, int to)
{
    answerRanges.append(part, bar, from, to);
}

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
