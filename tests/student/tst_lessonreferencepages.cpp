#include "data/db/mappedresourcefile.h"
#include "data/db/resourcesearchpaths.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/view/notation.h"
#include "student/htmlobject.h"
#include "student/lessonwidget.h"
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

// Whether the attribute names a writable property of the widget, matched
// without regard to case as the viewer matches it.
bool setsAProperty(const QWidget *widget, const QString &name)
{
    const QMetaObject *meta = widget->metaObject();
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
    HtmlObjectList objects;
    HtmlObject::replaceElements(text, objects);
    QStringList faults;
    // Every element is read whole: one record for each start tag.
    if (int(objects.size()) != text.count(QStringLiteral("<object ")))
        faults << QStringLiteral("%1 of %2 object elements read")
                      .arg(objects.size())
                      .arg(text.count(QStringLiteral("<object ")));
    TLessonWidget viewer(nullptr);
    for (const std::unique_ptr<HtmlObject> &object : objects) {
        const QString &type = object->type;
        const std::unique_ptr<QWidget> widget(viewer.createObjectWidget(*object));
        if (!widget) {
            faults << QStringLiteral("unknown type: ") + type;
            continue;
        }
        const QSize size(object->width, object->height);
        if (size.isEmpty())
            faults << QStringLiteral("no size: ") + type;
        for (int i = 0; i < object->names.size(); ++i) {
            const QString &name = object->names.at(i);
            if (!setsAProperty(widget.get(), name))
                faults << QStringLiteral("%1 sets no property of %2").arg(name, type);
            if (name.endsWith(QLatin1String("Numbers"))) {
                for (const QString &number : object->values.at(i).split(QLatin1Char(','))) {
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
            const int zoom = object->names.indexOf(QStringLiteral("zoom"));
            const QString fault = scoreFault(referenceFolder + object->data, size,
                                             zoom < 0 ? QString() : object->values.at(zoom));
            if (!fault.isEmpty())
                faults << QStringLiteral("%1: %2").arg(object->data, fault);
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
