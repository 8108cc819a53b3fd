/*
 * Checks a packed lesson page by building what the lesson viewer would build from it, and
 * describes each fault in a line of text. open() must succeed first: it registers the lesson pack,
 * loads the time signature catalogue and gathers from the seed database the numbers a page may
 * name. faults() then makes a real widget for each object element and holds its attributes, size,
 * score and recording against that data. The helpers return an empty string when they find nothing
 * wrong, and a fault in one object does not keep the others from being checked.
 */
#include "support/lessonpagecheck.h"

#include "core/base/taskresult.h"
#include "data/db/resourcesearchpaths.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/view/notation.h"
#include "student/htmlobject.h"
#include "student/htmlplayblob.h"
#include "student/lessonwidget.h"
#include "student/textbrowser.h"
#include "support/notationelement.h"
#include "support/smfnoteons.h"
#include "theory/catalogues/recordingblob.h"
#include "theory/duration.h"
#include "theory/midifile/smf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {

// Per type with a numbers attribute, the seed rows it can show: a catalogue
// row, and for the instrument widgets a row with keys, answers or samples.
const QList<QPair<QString, QString>> showableRows = {
    {QStringLiteral("chord_info"), QStringLiteral("select CHORD_NUM from C_CHORD")},
    {QStringLiteral("scale_info"), QStringLiteral("select SCALE_NUM from C_SCALE")},
    {QStringLiteral("term_info"), QStringLiteral("select TERM_NUM from C_TERM")},
    {QStringLiteral("concept_info"), QStringLiteral("select CONCEPT_NUM from C_CONCEPT")},
    {QStringLiteral("symbol_info"), QStringLiteral("select SYMBOL_NUM from C_SYMBOL")},
    {QStringLiteral("inskey_info"),
     QStringLiteral("select INSTRUMENT_NUM from C_INSTRUMENT_KEY_RANGE")},
    {QStringLiteral("inskno_info"),
     QStringLiteral("select INSTRUMENT_NUM from C_INSTRUMENT_KNOWLEDGE where ANSWER_NUM >= 0")},
    {QStringLiteral("insrec_info"),
     QStringLiteral("select INSTRUMENT_NUM from C_INSTRUMENT where NUMBER_WAVE_FILES > 0")},
};

const QString playObjectType = QStringLiteral("play_blob");
// A play object with this blob type names an extract number instead of a stored recording.
const QString libraryBlobType = QStringLiteral("library");

// Whether the attribute names a writable property of the widget, matched
// without regard to case as the viewer matches it.
bool setsAProperty(const QWidget *widget, const QString &name)
{
    const QMetaObject *meta = widget->metaObject();
    // Counting from 0, not from propertyOffset(), takes in the properties inherited from QWidget
    // and other bases.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isWritable()
            && QString::fromLatin1(property.name()).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// What is wrong with the score at the path: unreadable, refused by the
// reader, without music, a bar whose notes do not fill it, or, laid out as
// the lesson viewer shows it (at 100 percent or the page's zoom), larger
// than the object.
QString scoreFault(const QString &path, const QSize &size, const QString &zoom)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("not packed");
    const QByteArray data = file.readAll();
    TNotationScore score;
    const QString error = TNotationDocument::loadFromData(score, data);
    if (!error.isEmpty())
        return error;
    if (score.partCount() == 0)
        return QStringLiteral("no part");
    for (int p = 0; p < score.partCount(); ++p) {
        const TNotationPart *part = score.part(p);
        for (int m = 0; m < part->measureCount(); ++m) {
            const TNotationMeasure *measure = part->measureAt(m);
            // Both lengths are in ticks, and an overfull bar is refused like a short one. The
            // message counts parts and bars from 1.
            if (measure->usedLength() != measure->measureLength())
                return QStringLiteral("part %1 bar %2 holds %3 of %4 ticks")
                    .arg(p + 1).arg(m + 1).arg(measure->usedLength())
                    .arg(measure->measureLength());
        }
    }
    // The view loads the same bytes itself; the score above serves only the checks on parts and
    // bars.
    TNotation view;
    TNotationDocument::loadScoreData(view, data);
    // A page without a zoom attribute arrives here with an empty string. The zoom is set before
    // the layout so that the size hints are taken at the page's scale.
    view.setZoom(zoom.isEmpty() ? 100 : zoom.toInt());
    view.relayout();
    const QSize content(view.contentWidthHint(true), view.contentHeightHint(true));
    // Either side is enough to fail: a score needing 400 x 120 does not fit an object of 380 x
    // 150.
    if (content.width() > size.width() || content.height() > size.height())
        return QStringLiteral("needs %1 x %2").arg(content.width()).arg(content.height());
    return QString();
}

// The first match wins. An absent attribute and an empty one look the same to the caller.
QString attributeValue(const HtmlObject &object, const QString &name)
{
    for (int i = 0; i < object.names.size(); ++i) {
        if (object.names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return object.values.at(i);
    }
    return QString();
}

// The file's note-ons as "tick:channel:key", sorted.
QStringList soundedNotes(const TSMF &file)
{
    QStringList notes;
    for (const SmfNoteOn &note : smfNoteOns(file))
        notes << QStringLiteral("%1:%2:%3").arg(note.tick).arg(note.channel).arg(note.note);
    // Sorting makes the comparison independent of the order in which notes of one tick are stored,
    // while a doubled note still counts twice. The order is that of text, "480:0:60" before
    // "96:0:60", which does not matter as both lists are sorted alike.
    notes.sort();
    return notes;
}

int lastTick(const TSMF &file)
{
    // Every event counts, not only notes, so silence after the last note is part of the length. A
    // file without events gives 0.
    int last = 0;
    for (int i = 0; i < file.eventCount(); ++i)
        last = qMax(last, file.event(i).tick);
    return last;
}

// The file a page names, as the viewer finds it: one folder up ("../") and
// missing beside a page of another language, it comes from the en-US
// folder.
QString namedFile(const QString &pagePath, const QString &name)
{
    // The "../" is resolved here: "../img/x.png" named by ":/lessons/de/a.html" becomes
    // ":/lessons/img/x.png".
    const QString path = QDir::cleanPath(QFileInfo(pagePath).path() + QLatin1Char('/') + name);
    // A name inside the page's own folder gets no fallback; its path is returned even if nothing
    // is there, and the caller finds it missing.
    if (QFile::exists(path) || !TextBrowser::refersToParentFolder(name))
        return path;
    // The page path starts with ":", so "qrc" in front makes it a URL. The ":" put before the
    // result turns it back into a resource path that QFile can open.
    const QUrl fallback = TextBrowser::fallbackUrl(QUrl(QStringLiteral("qrc") + pagePath), name);
    return QLatin1Char(':') + fallback.path();
}

} // namespace

QSqlDatabase LessonPageCheck::seed() const
{
    // Before open() there is no seed copy, and the default connection object returned is an
    // invalid one.
    return m_seed ? m_seed->database() : QSqlDatabase();
}

QString LessonPageCheck::open()
{
    const QString pack = resourcesFolder() + QStringLiteral("/lessons/lessons-en-US.rcc");
    if (!m_pack.registerFile(pack))
        return QStringLiteral("cannot register ") + pack;
    const QString catalogueError = loadTimeSigCatalogue();
    if (!catalogueError.isEmpty())
        return catalogueError;
    m_seed = std::make_unique<SeedDatabase>();
    if (!m_seed->isValid())
        return m_seed->errorText();
    const QSqlDatabase database = m_seed->database();
    for (const auto &rows : showableRows) {
        QSqlQuery query(database);
        if (!query.exec(rows.second))
            return rows.second;
        // The set is created on first access and folds repeated numbers, such as an instrument
        // with several key ranges, into one.
        QSet<int> &numbers = m_showable[rows.first];
        while (query.next())
            numbers.insert(query.value(0).toInt());
        // With an empty set every number on a page would be reported, hiding the real cause, so
        // open() fails here instead.
        if (numbers.isEmpty())
            return QStringLiteral("no rows: ") + rows.second;
    }
    QSqlQuery extracts(database);
    if (!extracts.exec(QStringLiteral("select EXTRACT_NUM from C_CONTENT_EXTRACT")))
        return extracts.lastError().text();
    while (extracts.next())
        m_extracts.insert(extracts.value(0).toInt());
    return QString();
}

// Goes from the name to the sound: a library extract needs only its number, anything else a known
// source, stored bytes, at least one note and, for most sources, the same notes as stored. The
// first failure is returned.
QString LessonPageCheck::playObjectFault(const QString &blobType, const QString &blobName) const
{
    if (blobType == libraryBlobType)
        return m_extracts.contains(blobName.toInt()) ? QString()
                                                      : QStringLiteral("no extract ") + blobName;
    const TRecordingBlob::Source source = TRecordingBlob::sourceOf(blobType);
    if (source == TRecordingBlob::rsNone)
        return QStringLiteral("unknown blobtype ") + blobType;
    QByteArray data;
    bool isPiano = false;
    TTaskResult result;
    // A row that is found but holds no bytes counts as missing.
    if (!TRecordingBlob::read(seed(), source, blobName, data, isPiano, result) || data.isEmpty())
        return QStringLiteral("no %1 recording %2").arg(blobType, blobName);
    // What the button sounds: every note of the stored file to its end,
    // but a jazz backing's other arrangement; a cadence's notation sounds.
    TSMF sound;
    // readBlob() returns an error text, so empty means it was read. A file that reads well but has
    // no note-on is refused too.
    if (!sound.readBlob(HtmlPlayBlob::recordingSound(seed(), blobType, blobName)).isEmpty()
        || smfNoteOns(sound).isEmpty())
        return QStringLiteral("%1 recording %2 sounds no note").arg(blobType, blobName);
    // What sounds here is not meant to equal the stored bytes, so the comparison below would
    // report differences that are no fault.
    if (source == TRecordingBlob::rsCadence || source == TRecordingBlob::rsJazzProgression)
        return QString();
    TSMF stored;
    if (!stored.readBlob(data).isEmpty())
        return QStringLiteral("%1 recording %2 is no MIDI file").arg(blobType, blobName);
    // Length is compared apart from the notes: a sound that ends at tick 1440 where the stored
    // file runs to 1920 can have the same note-ons and still be cut short.
    if (soundedNotes(sound) != soundedNotes(stored) || lastTick(sound) != lastTick(stored))
        return QStringLiteral("%1 recording %2 sounds %3 notes to tick %4 of its %5 to tick %6")
            .arg(blobType, blobName)
            .arg(smfNoteOns(sound).size())
            .arg(lastTick(sound))
            .arg(smfNoteOns(stored).size())
            .arg(lastTick(stored));
    return QString();
}

QStringList LessonPageCheck::faults(const QString &pagePath) const
{
    QFile file(pagePath);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("%1 is not packed").arg(pagePath)};
    // The page as the viewer reads it, its note-value names expanded.
    const QString text = expandDurationMarkup(QString::fromUtf8(file.readAll()),
                                              TDuration::British);
    HtmlObjectList objects;
    HtmlObject::replaceElements(text, objects);
    QStringList faults;
    // Every element is read whole: one record for each start tag.
    if (int(objects.size()) != text.count(QStringLiteral("<object ")))
        faults << QStringLiteral("%1 of %2 object elements read")
                      .arg(objects.size())
                      .arg(text.count(QStringLiteral("<object ")));
    // One viewer without a parent serves the whole page. It is declared outside the loop and so
    // outlives each widget it creates.
    TLessonWidget viewer(nullptr);
    for (const std::unique_ptr<HtmlObject> &object : objects) {
        const QString &type = object->type;
        // The widget is owned here and deleted at the end of each pass. Should it have a parent,
        // Qt takes it off the parent's list on deletion, so it is not deleted twice.
        const std::unique_ptr<QWidget> widget(viewer.createObjectWidget(*object));
        if (!widget) {
            faults << QStringLiteral("unknown type: ") + type;
            // The remaining checks ask the widget itself, so there is nothing more to test for
            // this object.
            continue;
        }
        const QSize size(object->width, object->height);
        // isEmpty() is true if either side is 0 or less, so 300 x 0 counts as no size.
        if (size.isEmpty())
            faults << QStringLiteral("no size: ") + type;
        for (int i = 0; i < object->names.size(); ++i) {
            const QString &name = object->names.at(i);
            if (!setsAProperty(widget.get(), name))
                faults << QStringLiteral("%1 sets no property of %2").arg(name, type);
            if (name.endsWith(QLatin1String("Numbers"))) {
                // "12,15" is tested as 12 and 15, each against the rows open() gathered for this
                // type. A type without such rows gets an empty set, so each of its numbers is
                // reported.
                for (const QString &number : object->values.at(i).split(QLatin1Char(','))) {
                    if (!m_showable.value(type).contains(number.toInt()))
                        faults << QStringLiteral("%1 shows nothing for %2").arg(type, number);
                }
            }
        }
        // Room for the widget as the attributes made it.
        const QSize minimum = widget->minimumSizeHint().expandedTo(widget->minimumSize());
        // The minimum takes the larger value for each side: a hint of 200 x 80 and a set minimum
        // of 150 x 100 ask for 200 x 100. A widget without a hint reports -1 x -1, which leaves
        // the set minimum to decide.
        if (size.width() < minimum.width() || size.height() < minimum.height())
            faults << QStringLiteral("%1 needs %2 x %3")
                          .arg(type).arg(minimum.width()).arg(minimum.height());
        if (type == QLatin1String("notation")) {
            // The score's name goes through the same lookup as pictures and links, so a page in
            // another language may use the en-US score.
            const QString fault = scoreFault(namedFile(pagePath, object->data), size,
                                             attributeValue(*object, QStringLiteral("zoom")));
            if (!fault.isEmpty())
                faults << QStringLiteral("%1: %2").arg(object->data, fault);
        }
        if (type == playObjectType) {
            const QString fault = playObjectFault(attributeValue(*object, QStringLiteral("blobtype")),
                                                  attributeValue(*object, QStringLiteral("blobname")));
            if (!fault.isEmpty())
                faults << fault;
        }
    }
    // Pictures and linked pages named relative to the page are packed.
    const QRegularExpression reference(QStringLiteral("(?:src|href)=\"([^\":]+)\""));
    // The pattern refuses a colon, so a name with a scheme, as in "qrc:...", is passed over and
    // only relative names are looked up. Scores are named by an object's data and were checked in
    // the loop above.
    for (auto match = reference.globalMatch(text); match.hasNext();) {
        const QString name = match.next().captured(1);
        if (!QFile::exists(namedFile(pagePath, name)))
            faults << QStringLiteral("%1 is not packed").arg(name);
    }
    return faults;
}
