#include "data/db/mappedresourcefile.h"
#include "data/db/resourcesearchpaths.h"
#include "drill/instruments/guitartab.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/view/notation.h"
#include "student/dchoinfowidget.h"
#include "student/dchoscarelinfowidget.h"
#include "student/dconinfowidget.h"
#include "student/dguisyminfowidget.h"
#include "student/dinskeyinfowidget.h"
#include "student/dinsknoinfowidget.h"
#include "student/dinsrecinfowidget.h"
#include "student/dpolrhyinfowidget.h"
#include "student/dscahomkeyinfowidget.h"
#include "student/dscainfowidget.h"
#include "student/dsyminfowidget.h"
#include "student/dterinfowidget.h"
#include "student/htmlplayblob.h"
#include "student/vabspitinfowidget.h"
#include "student/vchoproinfowidget.h"
#include "support/notationelement.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/duration.h"

#include <QDir>
#include <QFile>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <memory>

// The reference section of the en-US lesson pack as the build packs it.
// Every object element of its pages is one the lesson viewer places: a
// known type, attributes written as the viewer reads them, a size no smaller
// than the widget needs, and every other attribute setting a writable
// property of that widget. Every catalogue number names a seed row the
// widget has something to show for. Every score and picture a page names is
// packed and readable, each score's bars filled and the whole score within
// its object.
class TestLessonReferencePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void objectsAreOnesTheViewerPlaces_data();
    void objectsAreOnesTheViewerPlaces();

private:
    TMappedResourceFile m_pack;
    std::unique_ptr<SeedDatabase> m_seed;
    // Per object type, the seed's numbers its numbers attribute may name.
    QHash<QString, QSet<int>> m_showable;
};

namespace {

const QString referenceFolder = QStringLiteral(":/lessons/en-US/reference/");

// One object element as the lesson viewer cuts it out of the page text.
struct PageObject
{
    QString text;
    QList<QPair<QString, QString>> attributes;
    bool wellWritten = true;
};

// The object elements of a page: the text from "<object " to "</object>",
// white space simplified, split at spaces into name=value parts, quotes
// taken off. A part without "=" is content or a value with a space in it,
// which the viewer would read wrongly.
QList<PageObject> pageObjects(const QString &page)
{
    const QString open = QStringLiteral("<object ");
    const QString close = QStringLiteral("</object>");
    QList<PageObject> objects;
    int from = 0;
    for (;;) {
        const int start = page.indexOf(open, from);
        if (start < 0)
            break;
        const int end = page.indexOf(close, start);
        if (end < 0)
            break;
        PageObject object;
        object.text = page.mid(start + open.size(), end - start - open.size()).simplified();
        // Nothing may stand between the start tag and "</object>".
        object.wellWritten = object.text.endsWith(QLatin1Char('>'))
            && object.text.indexOf(QLatin1Char('>')) == object.text.size() - 1;
        QString text = object.text;
        text.chop(1);
        for (const QString &part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int equals = part.indexOf(QLatin1Char('='));
            if (equals < 0) {
                object.wellWritten = false;
                continue;
            }
            QString value = part.mid(equals + 1);
            if (value.size() >= 2 && value.startsWith(QLatin1Char('"'))
                && value.endsWith(QLatin1Char('"')))
                value = value.mid(1, value.size() - 2);
            object.attributes.append({part.left(equals), value});
        }
        objects.append(object);
        from = end + close.size();
    }
    return objects;
}

// The widget the viewer makes for each object type, as its factory builds
// it (the note-value naming style being 0).
using WidgetMaker = std::function<QWidget *()>;

QHash<QString, WidgetMaker> objectWidgets()
{
    return {
        {QStringLiteral("notation"), [] { return new TNotation; }},
        {QStringLiteral("play_blob"), [] { return new HtmlPlayBlob; }},
        {QStringLiteral("guitar_tab"), [] { return new TGuitarTab; }},
        {QStringLiteral("absolute_pitch_info"), [] { return new TVAbsPitInfoWidget; }},
        {QStringLiteral("harmony_chords_info"), [] { return new TVChoProInfoWidget; }},
        {QStringLiteral("chord_info"), [] { return new TDChoInfoWidget; }},
        {QStringLiteral("choscarel_info"), [] { return new TDChoScaRelInfoWidget; }},
        {QStringLiteral("concept_info"), [] { return new TDConInfoWidget(0); }},
        {QStringLiteral("guitar_symbol_info"), [] { return new TDGuiSymInfoWidget; }},
        {QStringLiteral("inskey_info"), [] { return new TDInsKeyInfoWidget; }},
        {QStringLiteral("inskno_info"), [] { return new TDInsKnoInfoWidget; }},
        {QStringLiteral("insrec_info"), [] { return new TDInsRecInfoWidget; }},
        {QStringLiteral("polrhy_info"), [] { return new TDPolRhyInfoWidget(0); }},
        {QStringLiteral("scale_info"), [] { return new TDScaInfoWidget; }},
        {QStringLiteral("scale_home_info"), [] { return new TDScaHomKeyInfoWidget; }},
        {QStringLiteral("symbol_info"), [] { return new TDSymInfoWidget(0); }},
        {QStringLiteral("term_info"), [] { return new TDTerInfoWidget; }},
    };
}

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

// Sets the attribute on the widget as the viewer does, through the
// property whose name matches without regard to case; false when there is
// no writable one.
bool applyAttribute(QWidget *widget, const QString &name, const QString &value)
{
    const QMetaObject *meta = widget->metaObject();
    for (int i = meta->propertyCount() - 1; i >= 0; --i) {
        const QMetaProperty property = meta->property(i);
        if (QString::fromLatin1(property.name()).compare(name, Qt::CaseInsensitive) == 0)
            return property.isWritable() && property.write(widget, value);
    }
    return false;
}

int positiveNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value > 0 ? value : 0;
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
    const QString error = score.loadFromData(data);
    if (!error.isEmpty())
        return error;
    if (score.partCount() == 0)
        return QStringLiteral("no part");
    for (int p = 0; p < score.partCount(); ++p) {
        const TNotationPart *part = score.part(p);
        for (int m = 0; m < part->measureCount(); ++m) {
            const TNotationMeasure *measure = part->measureAt(m);
            if (measure->usedLength() != measure->measureLength())
                return QStringLiteral("part %1 bar %2 holds %3 of %4 ticks")
                    .arg(p + 1).arg(m + 1).arg(measure->usedLength())
                    .arg(measure->measureLength());
        }
    }
    TNotation view;
    view.loadScoreData(data);
    view.setZoom(zoom.isEmpty() ? 100 : zoom.toInt());
    view.relayout();
    const QSize content(view.contentWidthHint(true), view.contentHeightHint(true));
    if (content.width() > size.width() || content.height() > size.height())
        return QStringLiteral("needs %1 x %2").arg(content.width()).arg(content.height());
    return QString();
}

} // namespace

void TestLessonReferencePages::initTestCase()
{
    const QString pack = resourcesFolder() + QStringLiteral("/lessons/lessons-en-US.rcc");
    QVERIFY2(m_pack.registerFile(pack), qPrintable(pack));
    QCOMPARE(loadTimeSigCatalogue(), QString());
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    for (const auto &rows : showableRows) {
        QSqlQuery query(m_seed->database());
        QVERIFY2(query.exec(rows.second), qPrintable(rows.second));
        QSet<int> &numbers = m_showable[rows.first];
        while (query.next())
            numbers.insert(query.value(0).toInt());
        QVERIFY2(!numbers.isEmpty(), qPrintable(rows.second));
    }
}

void TestLessonReferencePages::objectsAreOnesTheViewerPlaces_data()
{
    QTest::addColumn<QString>("page");
    const QStringList pages = QDir(referenceFolder).entryList({QStringLiteral("*.html")},
                                                               QDir::Files, QDir::Name);
    QVERIFY2(pages.contains(QStringLiteral("index.html")), qPrintable(pages.join(' ')));
    for (const QString &page : pages)
        QTest::newRow(qPrintable(page)) << page;
}

void TestLessonReferencePages::objectsAreOnesTheViewerPlaces()
{
    QFETCH(QString, page);
    QFile file(referenceFolder + page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The page as the viewer reads it, its note-value names expanded.
    const QString text = expandDurationMarkup(QString::fromUtf8(file.readAll()),
                                              TDuration::British);
    const QHash<QString, WidgetMaker> makers = objectWidgets();

    QStringList faults;
    for (const PageObject &object : pageObjects(text)) {
        if (!object.wellWritten)
            faults << QStringLiteral("badly written: ") + object.text;
        QHash<QString, QString> values;
        for (const auto &attribute : object.attributes)
            values.insert(attribute.first, attribute.second);
        const QString type = values.value(QStringLiteral("type"));
        if (!makers.contains(type)) {
            faults << QStringLiteral("unknown type: ") + object.text;
            continue;
        }
        const std::unique_ptr<QWidget> widget(makers.value(type)());
        const QSize size(positiveNumber(values.value(QStringLiteral("width"))),
                         positiveNumber(values.value(QStringLiteral("height"))));
        if (size.isEmpty())
            faults << QStringLiteral("no size: ") + object.text;
        for (const auto &attribute : object.attributes) {
            const QString &name = attribute.first;
            if (name == QLatin1String("type") || name == QLatin1String("width")
                || name == QLatin1String("height") || name == QLatin1String("data"))
                continue;
            if (!applyAttribute(widget.get(), name, attribute.second))
                faults << QStringLiteral("%1 sets no property of %2").arg(name, type);
            if (name.endsWith(QLatin1String("Numbers"))) {
                for (const QString &number : attribute.second.split(QLatin1Char(','))) {
                    if (!m_showable.value(type).contains(number.toInt()))
                        faults << QStringLiteral("%1 shows nothing for %2").arg(type, number);
                }
            }
        }
        // Room for the widget as the attributes made it.
        const QSize minimum = widget->minimumSizeHint().expandedTo(widget->minimumSize());
        if (size.width() < minimum.width() || size.height() < minimum.height())
            faults << QStringLiteral("%1 needs %2 x %3")
                          .arg(type).arg(minimum.width()).arg(minimum.height());
        if (type == QLatin1String("notation")) {
            const QString data = values.value(QStringLiteral("data"));
            const QString fault = scoreFault(referenceFolder + data, size,
                                             values.value(QStringLiteral("zoom")));
            if (!fault.isEmpty())
                faults << QStringLiteral("%1: %2").arg(data, fault);
        }
    }
    // Pictures and linked pages named relative to the page are packed.
    const QRegularExpression reference(QStringLiteral("(?:src|href)=\"([^\":]+)\""));
    for (auto match = reference.globalMatch(text); match.hasNext();) {
        const QString name = match.next().captured(1);
        const QString path = QDir::cleanPath(referenceFolder + name);
        if (!QFile::exists(path))
            faults << QStringLiteral("%1 is not packed").arg(name);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

KORVEL_TEST_MAIN(TestLessonReferencePages)
#include "tst_lessonreferencepages.moc"
