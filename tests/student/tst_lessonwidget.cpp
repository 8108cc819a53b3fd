#include "student/lessonwidget.h"

#include "notation/io/notationdocument.h"
#include "notation/model/notationscore.h"
#include "notation/view/notation.h"
#include "data/db/mappedresourcefile.h"
#include "data/db/resourcesearchpaths.h"
#include "student/htmlplayblob.h"
#include "student/lessonviewer.h"
#include "student/printdialog.h"
#include "support/modalwidget.h"
#include "support/notationscores.h"
#include "support/outsiderichtext.h"
#include "support/referencecatalogues.h"
#include "support/resourcebundle.h"
#include "support/seeddatabase.h"
#include "support/solidpng.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/duration.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QResource>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <memory>

// A lesson page read from a file or handed in as text, its note-value
// markup worded, and the address it reports.
class TestLessonWidget : public QObject
{
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void objectsBecomeWidgetsInTheFlow_data();
    void objectsBecomeWidgetsInTheFlow();
    void attributesSetWritableProperties();
    void teachersPageKeepsWhatDoesNotParse();
    void widgetsScrollWithTheText();
    void newPageReplacesTheWidgets();
    void englishFolderStandsInForALanguage_data();
    void englishFolderStandsInForALanguage();
    void pageLoadsOnlyItsOwnFiles_data();
    void pageLoadsOnlyItsOwnFiles();
    void pageNamesNoScoreOutsideItsFolder();
    void linksOpenOnlyWebAndMail_data();
    void linksOpenOnlyWebAndMail();
    void printShowsObjectsScaledToThePage();
    void printsThePagesChosenInThePrinterDialog_data();
    void printsThePagesChosenInThePrinterDialog();
    void referencePagesInTheViewer_data();
    void referencePagesInTheViewer();
    void lessonPagesInTheViewer_data();
    void lessonPagesInTheViewer();
    void germanLessonPagesInTheViewer_data();
    void germanLessonPagesInTheViewer();
    void germanReferencePagesInTheViewer_data();
    void germanReferencePagesInTheViewer();
    void germanPackHoldsATwinOfEveryPage();
    void frenchLessonPagesInTheViewer_data();
    void frenchLessonPagesInTheViewer();
    void frenchReferencePagesInTheViewer_data();
    void frenchReferencePagesInTheViewer();
    void pictureOnScreen();

private:
    // The rows of the pages of a folder of the pack, and one page shown.
    void packedPagesInTheViewer_data(const QString &folder);
    void packedPageInTheViewer(const QString &folder);

    // The seed's catalogues behind the reference pages' panels, loaded by
    // the first page that needs them.
    std::unique_ptr<SeedDatabase> m_seed;
    TOutsideRichText m_outside;
};

// Records what the desktop services would have opened.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

namespace {

const QString referencePagesFolder = QStringLiteral(":/lessons/en-US/reference/");
const QString lessonPagesFolder = QStringLiteral(":/lessons/en-US/html/");
const QString germanLessonPagesFolder = QStringLiteral(":/lessons/de-DE/html/");
const QString germanReferencePagesFolder = QStringLiteral(":/lessons/de-DE/reference/");
const QString frenchLessonPagesFolder = QStringLiteral(":/lessons/fr-FR/html/");
const QString frenchReferencePagesFolder = QStringLiteral(":/lessons/fr-FR/reference/");
const QString englishLanguage = QStringLiteral("en-US");

// The language folder of a section (":/lessons/de-DE/html/" gives "de-DE").
QString sectionLanguage(const QString &folder)
{
    return folder.section(QLatin1Char('/'), 2, 2);
}

// The English pack, and the pack of the section's language when that is
// another: its pages take the examples they name from the English one.
bool registerPacks(const QString &folder, TMappedResourceFile &english,
                   TMappedResourceFile &own)
{
    const QString packs = resourcesFolder() + QStringLiteral("/lessons/lessons-");
    const QString language = sectionLanguage(folder);
    if (!english.registerFile(packs + englishLanguage + QStringLiteral(".rcc")))
        return false;
    return language == englishLanguage
           || own.registerFile(packs + language + QStringLiteral(".rcc"));
}
constexpr int kPageWidth = 640;
constexpr int kPageHeight = 480;
// Of a printed page rendered at 72 dots per inch: the rows of antialiased
// edge below the dark ink of a score, and how far from white a dot may be
// and still be paper.
constexpr int kInkFringe = 3;
constexpr int kPaperTolerance = 8;

// The page shown in a window of its own, its object widgets placed.
void showPage(TLessonWidget &widget)
{
    widget.resize(kPageWidth, kPageHeight);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
}

QList<QWidget *> objectWidgets(const TLessonWidget &widget)
{
    return widget.overlay()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

QRectF blockRect(const TLessonWidget &widget, const QString &text)
{
    QTextDocument *document = widget.browser()->document();
    const QTextBlock block = document->find(text).block();
    return document->documentLayout()->blockBoundingRect(block);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A score of three parts as a lesson's notation file.
QByteArray threePartScore()
{
    TNotationScore score;
    fillNamedParts(score, 3, 1, QStringLiteral("L4C D E F"));
    return TNotationDocument::toBlob(score);
}

} // namespace

void TestLessonWidget::pages_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");

    QTest::newRow("file page") << true
                               << QByteArray("<html><body><p>Play [[plain]] again.</p></body></html>")
                               << QStringLiteral("Play plain again.");
    QTest::newRow("latin-1 file") << true
                                  << QByteArray("<html><body><p>Caf\xe9</p></body></html>")
                                  << QStringLiteral("Caf\u00e9");
    QTest::newRow("text") << false << QByteArray("<p>Just [[this]].</p>")
                          << QStringLiteral("Just this.");
}

void TestLessonWidget::pages()
{
    QFETCH(bool, fromFile);
    QFETCH(QByteArray, content);
    QFETCH(QString, text);

    TemporaryHome home;
    QVERIFY(home.isValid());
    TLessonWidget widget(nullptr);
    QSignalSpy urls(&widget, &TLessonWidget::urlChanged);
    widget.setNoteValueNaming(-1);
    QCOMPARE(widget.noteValueNaming(), 0);
    if (fromFile) {
        const QString path = home.path() + QStringLiteral("/page.html");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        widget.setSource(QStringLiteral("file:///") + path);
        QCOMPARE(urls.count(), 1);
        QVERIFY(urls.first().first().toUrl().path().endsWith(QStringLiteral("/page.html")));
    } else {
        widget.setHtml(QString::fromUtf8(content));
        QCOMPARE(urls.count(), 1);
        QVERIFY(urls.first().first().toUrl().isEmpty());
    }
    QCOMPARE(widget.browser()->toPlainText(), text);
    QVERIFY(!widget.browser()->openLinks());
}

// Every object type becomes its widget at its size, in the overlay, between
// the paragraphs around it, and is shown once the page has painted.
void TestLessonWidget::objectsBecomeWidgetsInTheFlow_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("className");

    const QList<QPair<const char *, const char *>> types = {
        {"notation", "TNotation"},
        {"play_blob", "HtmlPlayBlob"},
        {"guitar_tab", "TGuitarTab"},
        {"absolute_pitch_info", "TVAbsPitInfoWidget"},
        {"chord_info", "TDChoInfoWidget"},
        {"choscarel_info", "TDChoScaRelInfoWidget"},
        {"concept_info", "TDConInfoWidget"},
        {"guitar_symbol_info", "TDGuiSymInfoWidget"},
        {"harmony_chords_info", "TVChoProInfoWidget"},
        {"inskey_info", "TDInsKeyInfoWidget"},
        {"inskno_info", "TDInsKnoInfoWidget"},
        {"insrec_info", "TDInsRecInfoWidget"},
        {"polrhy_info", "TDPolRhyInfoWidget"},
        {"scale_info", "TDScaInfoWidget"},
        {"scale_home_info", "TDScaHomKeyInfoWidget"},
        {"symbol_info", "TDSymInfoWidget"},
        {"term_info", "TDTerInfoWidget"},
    };
    for (const auto &type : types)
        QTest::newRow(type.first) << QString::fromLatin1(type.first)
                                  << QString::fromLatin1(type.second);
}

void TestLessonWidget::objectsBecomeWidgetsInTheFlow()
{
    QFETCH(QString, type);
    QFETCH(QString, className);

    TLessonWidget widget(nullptr);
    widget.setNoteValueNaming(TDuration::American);
    widget.setHtml(QStringLiteral("<p>Before the object</p><p><object type=\"%1\" width=\"310\" "
                                  "height=170></object></p><p>After the object</p>")
                       .arg(type));
    const QList<QWidget *> objects = objectWidgets(widget);
    QCOMPARE(objects.size(), 1);
    QWidget *object = objects.first();
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    QCOMPARE(object->size(), QSize(310, 170));
    QVERIFY(!object->isVisible());
    QVERIFY(!widget.browser()->toPlainText().contains(QStringLiteral("[[object")));

    showPage(widget);
    QTRY_VERIFY(object->isVisible());
    QCOMPARE(object->size(), QSize(310, 170));
    QVERIFY(object->geometry().top() >= blockRect(widget, QStringLiteral("Before")).bottom());
    QVERIFY(object->geometry().bottom() < blockRect(widget, QStringLiteral("After")).top());
    QVERIFY(widget.overlay()->height() >= blockRect(widget, QStringLiteral("After")).bottom());
}

// Attributes reach the widget's properties by name in any case; the
// earliest of two for one property wins; read-only, unknown and the sizing
// attributes change nothing; attributes never pass to the next object.
void TestLessonWidget::attributesSetWritableProperties()
{
    TLessonWidget widget(nullptr);
    widget.setHtml(QStringLiteral(
        "<object type=play_blob width=32 height=32 Width=900 blobName=Rondo BLOBTYPE=form "
        "nosuch=1 toolTip=\"Listen\"></object>"
        "<object type=play_blob width=40 height=30 blobname=first BLOBNAME=second></object>"
        "<object type=term_info width=300 height=200 TITLE=Terms></object>"
        "<object type=term_info width=300 height=200></object>"));
    const QList<QWidget *> objects = objectWidgets(widget);
    QCOMPARE(objects.size(), 4);
    const auto *first = qobject_cast<HtmlPlayBlob *>(objects.at(0));
    QVERIFY(first);
    QCOMPARE(first->blobName(), QStringLiteral("Rondo"));
    QCOMPARE(first->blobType(), QStringLiteral("form"));
    QCOMPARE(first->toolTip(), QStringLiteral("Listen"));
    QCOMPARE(first->width(), 32);
    QVERIFY(!first->property("nosuch").isValid());
    QVERIFY(first->dynamicPropertyNames().isEmpty());
    const auto *second = qobject_cast<HtmlPlayBlob *>(objects.at(1));
    QVERIFY(second);
    QCOMPARE(second->blobName(), QStringLiteral("first"));
    QCOMPARE(second->blobType(), QString());
    QCOMPARE(qobject_cast<QGroupBox *>(objects.at(2))->title(), QStringLiteral("Terms"));
    QVERIFY(qobject_cast<QGroupBox *>(objects.at(3))->title() != QStringLiteral("Terms"));
}

// The fixture page: a misspelt or capitalised width leaves the marker in
// view, an unknown type an empty box, text inside the element spoils its
// last attribute, and an element left open stays as written.
void TestLessonWidget::teachersPageKeepsWhatDoesNotParse()
{
    TLessonWidget widget(nullptr);
    const QString page = QCoreApplication::applicationDirPath()
                         + QStringLiteral("/" KORVEL_TEST_SOURCE_DIR "/lessonpages/objects.html");
    widget.setSource(QStringLiteral("file:///") + page);
    const QString text = widget.browser()->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("Misspelt: [[object0]].")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Capital only: [[object1]].")));
    QVERIFY(!text.contains(QStringLiteral("[[object2]]")));
    QVERIFY(text.contains(QStringLiteral("Unknown: ") + QChar(QChar::ObjectReplacementCharacter)));
    QVERIFY(!text.contains(QStringLiteral("Your reader")));

    const HtmlObjectList &records = widget.objectHandler()->objects();
    QCOMPARE(int(records.size()), 5);
    QVERIFY(!records[0]->widget);
    QVERIFY(!records[1]->widget);
    QVERIFY(!records[3]->widget);
    const auto *both = qobject_cast<HtmlPlayBlob *>(records[2]->widget.data());
    QVERIFY(both);
    QCOMPARE(both->blobName(), QStringLiteral("rondo"));
    QCOMPARE(both->size(), QSize(32, 32));
    const auto *spoilt = qobject_cast<HtmlPlayBlob *>(records[4]->widget.data());
    QVERIFY(spoilt);
    QCOMPARE(spoilt->blobType(), QStringLiteral("form>Your"));
    // Each object character finds its own record.
    QTextDocument *document = widget.browser()->document();
    for (int index : {2, 3, 4}) {
        const int position = records[index]->position;
        QCOMPARE(document->characterAt(position), QChar(QChar::ObjectReplacementCharacter));
        QCOMPARE(widget.objectHandler()->intrinsicSize(document, position, QTextFormat()),
                 QSizeF(records[index]->width, records[index]->height));
    }
    QCOMPARE(widget.objectHandler()->intrinsicSize(document, 1, QTextFormat()), QSizeF(-1, -1));
}

// Scrolling the page moves its widgets by the same distance, in step with
// the text around them.
void TestLessonWidget::widgetsScrollWithTheText()
{
    TLessonWidget widget(nullptr);
    QString html;
    for (int line = 0; line < 40; ++line)
        html += QStringLiteral("<p>Line %1</p>").arg(line);
    html += QStringLiteral("<p><object type=play_blob width=60 height=40></object></p>");
    for (int line = 40; line < 80; ++line)
        html += QStringLiteral("<p>Line %1</p>").arg(line);
    widget.setHtml(html);
    showPage(widget);
    QWidget *object = objectWidgets(widget).first();
    QWidget *viewport = widget.browser()->viewport();
    QScrollBar *bar = widget.browser()->verticalScrollBar();
    QVERIFY(bar->maximum() > 200);
    bar->setValue(bar->maximum() / 2);
    QTRY_VERIFY(object->isVisible());
    const QPoint before = object->mapTo(viewport, QPoint());
    const int textBefore = int(blockRect(widget, QStringLiteral("Line 41")).top()) - bar->value();
    bar->setValue(bar->value() + 120);
    const QPoint after = object->mapTo(viewport, QPoint());
    QCOMPARE(after, before - QPoint(0, 120));
    QCOMPARE(int(blockRect(widget, QStringLiteral("Line 41")).top()) - bar->value(),
             textBefore - 120);
    QCOMPARE(viewport->childAt(after + QPoint(5, 5)), object);
}

// A new page drops the last page's widgets and starts at its top.
void TestLessonWidget::newPageReplacesTheWidgets()
{
    TLessonWidget widget(nullptr);
    widget.setHtml(QStringLiteral("<object type=play_blob width=30 height=30></object>"));
    QPointer<QWidget> old = objectWidgets(widget).first();
    widget.setHtml(QStringLiteral("<p>x</p><object type=term_info width=90 height=90></object>"));
    QTRY_VERIFY(old.isNull());
    QCOMPARE(objectWidgets(widget).size(), 1);
    QCOMPARE(widget.overlay()->pos(), QPoint(0, 0));
}

// A page in a language folder finds the picture and the score that only
// the "en-US" folder has: the score from the resources and from a file, the
// picture from the resources only.
void TestLessonWidget::englishFolderStandsInForALanguage_data()
{
    QTest::addColumn<bool>("fromResources");
    QTest::addColumn<bool>("pictureFound");

    QTest::newRow("resources") << true << true;
    QTest::newRow("file") << false << false;
}

void TestLessonWidget::englishFolderStandsInForALanguage()
{
    QFETCH(bool, fromResources);
    QFETCH(bool, pictureFound);

    const QByteArray picture = solidPng(4, 4, Qt::red);
    const QMap<QString, QByteArray> files = {
        {QStringLiteral("lessontest/en-US/images/a.png"), picture},
        {QStringLiteral("lessontest/en-US/scores/s.ksml"), threePartScore()},
        {QStringLiteral("lessontest/xx-YY/html-display/page.html"),
         QByteArrayLiteral("<p>Look: <img src=\"../images/a.png\"></p>"
                           "<object type=notation data=\"../scores/s.ksml\" width=300 "
                           "height=120></object>"
                           "<object type=notation data=\"../../en-US/scores/none.ksml\" "
                           "width=300 height=120></object>")}};
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString source;
    if (fromResources) {
        QString error;
        const QString bundle = buildResourceBundle(folder.path(), QStringLiteral("lessons.rcc"),
                                                   files, &error);
        QVERIFY2(!bundle.isEmpty(), qPrintable(error));
        QVERIFY(QResource::registerResource(bundle));
        source = QStringLiteral("qrc:/lessontest/xx-YY/html-display/page.html");
    } else {
        for (auto file = files.cbegin(); file != files.cend(); ++file)
            QVERIFY(writeFile(folder.filePath(file.key()), file.value()));
        source = QStringLiteral("file:///") + folder.filePath(
                     QStringLiteral("lessontest/xx-YY/html-display/page.html"));
    }
    TLessonWidget widget(nullptr);
    widget.setSource(source);
    const QList<QWidget *> objects = objectWidgets(widget);
    QCOMPARE(objects.size(), 2);
    QCOMPARE(dynamic_cast<TNotation *>(objects.at(0))->partCount(), 3);
    // Data already in the "en-US" folder is not looked for again.
    QCOMPARE(dynamic_cast<TNotation *>(objects.at(1))->partCount(), 1);
    const QVariant image =
        widget.browser()->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("../images/a.png")));
    QCOMPARE(image.value<QImage>().size() == QSize(4, 4), pictureFound);
    if (fromResources)
        QVERIFY(QResource::unregisterResource(folder.filePath(QStringLiteral("lessons.rcc"))));
}

// A page from outside (a teacher's text or a file) shows no picture from a
// device, a file outside its folder or the web, and no data: picture over
// the picture bound.
void TestLessonWidget::pageLoadsOnlyItsOwnFiles_data() { m_outside.addRows(); }

void TestLessonWidget::pageLoadsOnlyItsOwnFiles()
{
    QFETCH(QString, html);
    QFETCH(bool, shown);
    TLessonWidget widget(nullptr);
    widget.resize(300, 200);
    widget.setHtml(html);
    const QString name = QStringLiteral("lesson-outside-") + QString::fromLatin1(QTest::currentDataTag());
    QCOMPARE(TOutsideRichText::showsRed(WidgetPicture(&widget, name).image()), shown);
    QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("lessons/xx-YY/html/page.html"));
    QVERIFY(writeFile(page, html.toUtf8()));
    widget.setSource(QStringLiteral("file://") + page);
    QCOMPARE(TOutsideRichText::showsRed(WidgetPicture(&widget, name + QStringLiteral("-file")).image()),
             shown);
}

// A score object reads no device and no file beside the lesson folder.
void TestLessonWidget::pageNamesNoScoreOutsideItsFolder()
{
    QTemporaryDir folder;
    const QString outside = folder.filePath(QStringLiteral("outside.ksml"));
    QVERIFY(writeFile(outside, threePartScore()));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("lessons/en-US/scores/s.ksml")),
                      threePartScore()));
    const QString page = folder.filePath(QStringLiteral("lessons/en-US/html/page.html"));
    QVERIFY(writeFile(page, QByteArrayLiteral("<object type=notation data=\"../scores/s.ksml\" "
                                              "width=300 height=120></object>"
                                              "<object type=notation data=\"../../../outside.ksml\" "
                                              "width=300 height=120></object>"
                                              "<object type=notation data=\"/dev/zero\" "
                                              "width=300 height=120></object>")));
    TLessonWidget widget(nullptr);
    widget.setSource(QStringLiteral("file://") + page);
    const QList<QWidget *> objects = objectWidgets(widget);
    QCOMPARE(objects.size(), 3);
    QCOMPARE(dynamic_cast<TNotation *>(objects.at(0))->partCount(), 3);
    QCOMPARE(dynamic_cast<TNotation *>(objects.at(1))->partCount(), 1);
    QCOMPARE(dynamic_cast<TNotation *>(objects.at(2))->partCount(), 1);
}

// Web and mail addresses go to the desktop's handler; other schemes are
// not opened.
void TestLessonWidget::linksOpenOnlyWebAndMail_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");

    QTest::newRow("https") << QStringLiteral("https://example.org/scales") << true;
    QTest::newRow("http") << QStringLiteral("http://example.org/") << true;
    QTest::newRow("mailto") << QStringLiteral("mailto:teacher@example.org") << true;
    QTest::newRow("upper-case scheme") << QStringLiteral("HTTPS://example.org/") << true;
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("custom handler") << QStringLiteral("steam://run/1") << false;
    QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << false;
}

void TestLessonWidget::linksOpenOnlyWebAndMail()
{
    QFETCH(QString, url);
    QFETCH(bool, opened);

    const QStringList schemes = {QStringLiteral("https"), QStringLiteral("http"),
                                 QStringLiteral("mailto"), QStringLiteral("file"),
                                 QStringLiteral("steam"), QStringLiteral("javascript")};
    OpenedUrls recorder;
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &recorder, "open");
    TLessonWidget widget(nullptr);
    widget.setHtml(QStringLiteral("<a href=\"%1\">link</a>").arg(url));
    if (!opened)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not opening")));
    emit widget.browser()->anchorClicked(QUrl(url));
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(recorder.urls.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(recorder.urls.first(), QUrl(url));
    QVERIFY(widget.browser()->source().isEmpty());
}

// A printed page holds the text and the notation examples; one wider than
// the page shrinks to the page width less the margin, one narrower prints
// at its size, and below each score the page is blank (no band of the
// widget's background beyond its shrunk area). The PDF is rendered to a
// picture to look at the ink.
void TestLessonWidget::printShowsObjectsScaledToThePage()
{
    const QString renderer = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QVERIFY2(!renderer.isEmpty(), "pdftoppm (poppler-utils) is needed");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeFile(folder.filePath(QStringLiteral("score.ksml")), threePartScore()));

    struct PrintedScore
    {
        // The height of the dark ink below the heading, -1 when the page
        // could not be made.
        int height = -1;
        // Nothing but white from just below that ink to the page number.
        bool blankBelow = false;
    };
    auto printScore = [&](int width, const QString &name) -> PrintedScore {
        PrintedScore printed;
        if (!writeFile(folder.filePath(name + QStringLiteral(".html")),
                       QStringLiteral("<h1>Heading</h1><object type=notation data=score.ksml "
                                      "width=%1 height=400></object>")
                           .arg(width)
                           .toUtf8()))
            return printed;
        TLessonWidget widget(nullptr);
        widget.setSource(QStringLiteral("file:///") + folder.filePath(name + QStringLiteral(".html")));
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(folder.filePath(name + QStringLiteral(".pdf")));
        widget.printPage(&printer);
        QProcess render;
        render.start(renderer, {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                QStringLiteral("-singlefile"), folder.filePath(name + QStringLiteral(".pdf")),
                                folder.filePath(name)});
        if (!render.waitForFinished() || render.exitCode() != 0)
            return printed;
        const QImage page(folder.filePath(name + QStringLiteral(".png")));
        if (page.isNull())
            return printed;
        // Below the heading: the first white row after the first ink.
        const QRect all = WidgetPicture::inkBounds(page, Qt::white);
        int row = all.top();
        while (row < page.height() && !WidgetPicture::inkBounds(page.copy(0, row, page.width(), 1), Qt::white).isNull())
            ++row;
        // Dark ink only, above the page number at the foot.
        const int foot = page.height() * 4 / 5;
        const QRect score = WidgetPicture::inkBounds(page.copy(0, row, page.width(), foot - row),
                                                     Qt::white, 128);
        printed.height = score.isNull() ? 0 : score.height();
        // The faintest grey counts: the window background is only a little
        // darker than the paper.
        const int below = row + score.bottom() + kInkFringe;
        printed.blankBelow =
            WidgetPicture::inkBounds(page.copy(0, below, page.width(), foot - below), Qt::white,
                                     kPaperTolerance)
                .isNull();
        return printed;
    };
    const PrintedScore narrow = printScore(400, QStringLiteral("narrow"));
    const PrintedScore wide = printScore(2400, QStringLiteral("wide"));
    QVERIFY2(narrow.height > 40, qPrintable(QString::number(narrow.height)));
    QVERIFY2(wide.height > 5, qPrintable(QString::number(wide.height)));
    // Shrunk by about 2400 / (page width - 50): well below the narrow one.
    QVERIFY2(wide.height * 2 < narrow.height,
             qPrintable(QStringLiteral("%1 %2").arg(wide.height).arg(narrow.height)));
    QVERIFY(narrow.blankBelow);
    QVERIFY(wide.blankBelow);
}

void TestLessonWidget::printsThePagesChosenInThePrinterDialog_data()
{
    QTest::addColumn<int>("firstPage");
    QTest::addColumn<int>("lastPage");
    QTest::addColumn<int>("printed");
    QTest::newRow("page 2 to 2") << 2 << 2 << 1;
    QTest::newRow("page 2 to 3") << 2 << 3 << 2;
}

// A lesson page of several printed pages, printed as the page's print
// command does it, through the program's printer dialog, gives a PDF of the
// pages chosen there.
void TestLessonWidget::printsThePagesChosenInThePrinterDialog()
{
    QFETCH(int, firstPage);
    QFETCH(int, lastPage);
    const QString pdfInfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    QVERIFY2(!pdfInfo.isEmpty(), "pdfinfo (poppler-utils) is needed");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString lesson = QStringLiteral("<h1>Intervals</h1>");
    for (int paragraph = 0; paragraph < 300; ++paragraph)
        lesson += QStringLiteral("<p>A third spans %1 steps.</p>").arg(paragraph);
    const QString page = folder.filePath(QStringLiteral("long.html"));
    QVERIFY(writeFile(page, lesson.toUtf8()));
    TLessonWidget widget(nullptr);
    widget.setSource(QStringLiteral("file:///") + page);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("lesson.pdf")));
    onNextModal<TPrintDialog>([firstPage, lastPage](TPrintDialog *dialog) {
        for (const auto &[name, value] :
             {std::pair("printRangeTo", lastPage), std::pair("printRangeFrom", firstPage)}) {
            auto *spin = dialog->findChild<QSpinBox *>(QLatin1String(name));
            QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(spin, QString::number(value));
        }
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    TPrintDialog dialog(&printer, &widget);
    QCOMPARE(dialog.exec(), 1);
    widget.printPage(&printer);
    QProcess info;
    info.start(pdfInfo, {printer.outputFileName()});
    QVERIFY(info.waitForFinished());
    const QString facts = QString::fromUtf8(info.readAllStandardOutput());
    QFETCH(int, printed);
    QVERIFY2(facts.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(printed))),
             qPrintable(facts));
}

// Every page of a section of a lesson pack, as the lesson viewer shows it
// from the pack: each object of a size becomes a widget of that
// size, shown in the page, and no marker is left in the text.
void TestLessonWidget::packedPagesInTheViewer_data(const QString &folder)
{
    QTest::addColumn<QString>("page");

    TMappedResourceFile english;
    TMappedResourceFile own;
    QVERIFY(registerPacks(folder, english, own));
    const QStringList pages =
        QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    QVERIFY(!pages.isEmpty());
    for (const QString &page : pages)
        QTest::newRow(qPrintable(page)) << page;
}

void TestLessonWidget::packedPageInTheViewer(const QString &folder)
{
    QFETCH(QString, page);

    if (!m_seed) {
        m_seed = std::make_unique<SeedDatabase>();
        QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
        QCOMPARE(loadReferenceCatalogues(m_seed->database()), QString());
    }
    TMappedResourceFile english;
    TMappedResourceFile own;
    QVERIFY(registerPacks(folder, english, own));
    TLessonViewer viewer(nullptr, nullptr);
    viewer.showSingleLesson(page, QStringLiteral("qrc") + folder + page,
                            QString(), TDuration::British);
    viewer.resize(900, 700);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    TLessonWidget *lesson = viewer.lesson();
    QVERIFY(!lesson->browser()->toPlainText().contains(QStringLiteral("[[object")));
    const HtmlObjectList &records = lesson->objectHandler()->objects();
    QFile file(folder + page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QCOMPARE(int(records.size()), int(text.count("<object ")));
    // The pictures, shared one folder up, load.
    const QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\""));
    for (auto match = picture.globalMatch(QString::fromUtf8(text)); match.hasNext();) {
        const QUrl source(match.next().captured(1));
        QVERIFY2(!lesson->browser()->loadResource(QTextDocument::ImageResource, source).isNull(),
                 qPrintable(source.toString()));
    }
    for (const auto &record : records) {
        QVERIFY2(record->widget, qPrintable(record->type));
        QCOMPARE(record->widget->size(), QSize(record->width, record->height));
        QCOMPARE(record->widget->parentWidget(), lesson->overlay());
    }
    // Scrolled through, every widget is placed and shown.
    QScrollBar *bar = lesson->browser()->verticalScrollBar();
    for (int value = 0; value <= bar->maximum() + bar->pageStep(); value += bar->pageStep()) {
        bar->setValue(value);
        QCoreApplication::processEvents();
    }
    for (const auto &record : records)
        QTRY_VERIFY2(record->widget->isVisible(), qPrintable(record->type));
    // Back at the top, every object in view shows something (the picture
    // is also for people to look at, under the display server).
    bar->setValue(0);
    QCoreApplication::processEvents();
    const QString language = sectionLanguage(folder);
    const WidgetPicture onScreen(&viewer, (language == englishLanguage ? QString() : language + QLatin1Char('-'))
                                              + QDir(folder).dirName() + QLatin1Char('-')
                                              + QFileInfo(page).baseName());
    const QWidget *viewport = lesson->browser()->viewport();
    for (const auto &record : records) {
        const QRect shown(record->widget->mapTo(viewport, QPoint()), record->widget->size());
        if (!viewport->rect().contains(shown))
            continue;
        const QImage part = onScreen.part(record->widget);
        QVERIFY2(!WidgetPicture::inkBounds(part, part.pixelColor(0, 0)).isNull(),
                 qPrintable(record->type));
    }
}

// The reference section.
void TestLessonWidget::referencePagesInTheViewer_data()
{
    packedPagesInTheViewer_data(referencePagesFolder);
}

void TestLessonWidget::referencePagesInTheViewer()
{
    packedPageInTheViewer(referencePagesFolder);
}

// The topics' lessons.
void TestLessonWidget::lessonPagesInTheViewer_data()
{
    packedPagesInTheViewer_data(lessonPagesFolder);
}

void TestLessonWidget::lessonPagesInTheViewer()
{
    packedPageInTheViewer(lessonPagesFolder);
}

// The German and French twins of the topics' lessons, their examples and
// pictures taken from the English pack.
void TestLessonWidget::germanLessonPagesInTheViewer_data()
{
    packedPagesInTheViewer_data(germanLessonPagesFolder);
}

void TestLessonWidget::germanLessonPagesInTheViewer()
{
    packedPageInTheViewer(germanLessonPagesFolder);
}

void TestLessonWidget::germanReferencePagesInTheViewer_data()
{
    packedPagesInTheViewer_data(germanReferencePagesFolder);
}

void TestLessonWidget::germanReferencePagesInTheViewer()
{
    packedPageInTheViewer(germanReferencePagesFolder);
}

// Every page of the English pack has its German twin: a German student
// reads no English page.
void TestLessonWidget::germanPackHoldsATwinOfEveryPage()
{
    TMappedResourceFile english;
    TMappedResourceFile german;
    QVERIFY(registerPacks(germanLessonPagesFolder, english, german));
    QStringList missing;
    int pages = 0;
    for (const QString &section :
         {QStringLiteral("html/"), QStringLiteral("html-display/"), QStringLiteral("reference/")}) {
        const QStringList names = QDir(QStringLiteral(":/lessons/en-US/") + section)
                                      .entryList({QStringLiteral("*.html")}, QDir::Files);
        pages += names.size();
        for (const QString &name : names) {
            if (!QFile::exists(QStringLiteral(":/lessons/de-DE/") + section + name))
                missing << section + name;
        }
    }
    QVERIFY(pages > 0);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
}

void TestLessonWidget::frenchLessonPagesInTheViewer_data()
{
    packedPagesInTheViewer_data(frenchLessonPagesFolder);
}

void TestLessonWidget::frenchLessonPagesInTheViewer()
{
    packedPageInTheViewer(frenchLessonPagesFolder);
}

void TestLessonWidget::frenchReferencePagesInTheViewer_data()
{
    packedPagesInTheViewer_data(frenchReferencePagesFolder);
}

void TestLessonWidget::frenchReferencePagesInTheViewer()
{
    packedPageInTheViewer(frenchReferencePagesFolder);
}

// A page of several objects under a display server, for people to look at.
void TestLessonWidget::pictureOnScreen()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeFile(folder.filePath(QStringLiteral("score.ksml")), threePartScore()));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("page.html")),
                      "<h2>Listening to three parts</h2><p>The score below has three parts. "
                      "Press the button to hear them.</p>"
                      "<p><object type=notation data=score.ksml width=560 height=260></object></p>"
                      "<p>Play: <object type=play_blob width=32 height=32 blobtype=form "
                      "blobname=rondo></object> and read the terms:</p>"
                      "<p><object type=term_info width=420 height=220></object></p>"));
    TLessonWidget widget(nullptr);
    widget.setSource(QStringLiteral("file:///") + folder.filePath(QStringLiteral("page.html")));
    showPage(widget);
    const QList<QWidget *> objects = objectWidgets(widget);
    QCOMPARE(objects.size(), 3);
    for (QWidget *object : objects)
        QTRY_VERIFY(object->isVisible());
    const WidgetPicture picture(&widget, QStringLiteral("lessonwidget"));
    // The score is drawn in dark ink, below the heading and the text.
    const QImage score = picture.part(objects.at(0));
    QVERIFY(!WidgetPicture::inkBounds(score, score.pixelColor(0, 0)).isNull());
    QVERIFY(WidgetPicture::darkest(score) < 100);
    QVERIFY(objects.at(0)->geometry().top() > blockRect(widget, QStringLiteral("Press")).bottom());
    // The text stays visible between the objects.
    QVERIFY(WidgetPicture::darkest(picture.part(widget.browser()->viewport(),
                                                QRect(0, 0, kPageWidth, 30))) < 100);
}

KORVEL_TEST_MAIN(TestLessonWidget)
#include "tst_lessonwidget.moc"
