// The Library page's import of files from disk into a fresh copy of the
// seed, with the files made here: a WAV of a sine, a PNG drawn by the SVG
// renderer, a MusicXML and a compressed MusicXML score, a MIDI file and
// files that are broken in the ways outside files are. One file opens its
// properties and is selected; several large files ask once; every failure
// ends the import with its message and stores nothing, also of the files
// chosen before it; audio arrives converted.

#include "admin/adminpage.h"
#include "admin/library/admincontentfilepage.h"
#include "core/base/taskresult.h"
#include "core/filechooser.h"
#include "data/content/contentextract.h"
#include "data/content/contentfilelist.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "support/dialogcloser.h"
#include "support/librarymedia.h"
#include "support/librarypage.h"
#include "support/libraryseed.h"
#include "support/memorycontentstore.h"
#include "support/messageboxrecorder.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/solidpng.h"
#include "support/soundfixtures.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/ziparchive.h"
#include "widgets/treewidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr int sineRate = 44100;
constexpr int sineSeconds = 2;
// The SVG in svgPng repeats 48 and 32 in its text, so a change here has to be made there too.
constexpr int pictureWidth = 48;
constexpr int pictureHeight = 32;
using Page = TAdminContentFilePage;
using Key = TTreeWidget::Key;
using Answers = QList<QMessageBox::StandardButton>;

const QString rightsQuestionStart =
    QStringLiteral("Please ensure that you have appropriate permissions to use");
// Only the start of the message, compared with startsWith, as more text may follow it.
const QString largeQuestionStart = QStringLiteral("The media file is large");
const QString contentProblem =
    QStringLiteral("There was a problem checking the contents of the file.");

// Stereo sound of 16 bits, so four bytes a frame: two seconds are 88,200 frames or 352,800 bytes
// of samples, and one second is 176,400.
QByteArray sineWave(int seconds)
{
    return pcm16Wave(sineFrames(sineRate * seconds, sineRate, 2, 440.0, 0.5F), sineRate, 2);
}

// A picture as the build draws its own: an SVG rendered, saved as PNG.
QByteArray svgPng()
{
    const QByteArray svg("<svg xmlns='http://www.w3.org/2000/svg' width='48' height='32'>"
                         "<rect width='48' height='32' fill='#2060a0'/>"
                         "<circle cx='24' cy='16' r='10' fill='#f0c020'/></svg>");
    QSvgRenderer renderer(svg);
    QImage image(pictureWidth, pictureHeight, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. The fill gives the drawing a fixed ground, so repeated
    // calls give the same bytes, which oneFileOpensItsPropertiesAndIsSelected relies on when it
    // compares the stored picture with a new one.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // Ends the drawing before the image is read for saving.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Counts the rows in the database; the tests compare contentFiles().count() separately, because
// the list in memory could change without the table, or the table without the list.
int rowCount(const LibrarySeed &seed)
{
    return seed.value(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_FILE")).toInt();
}

TTreeWidget *tree(const QWidget &page)
{
    return page.findChild<TTreeWidget *>(QStringLiteral("fileTree"));
}

} // namespace

// Lets the answers serve as a column of test data, which addColumn and QFETCH need a known
// metatype for. The macro has to stand at global scope, so it comes after the unnamed namespace
// that holds the alias.
Q_DECLARE_METATYPE(Answers)

class TestMediaImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void oneFileOpensItsPropertiesAndIsSelected();
    void kindsArriveWithTheirDetails_data();
    void kindsArriveWithTheirDetails();
    void wavArrivesAsOggOpus();
    void largeFilesAskOnce();
    void declinedQuestionsImportNothing_data();
    void declinedQuestionsImportNothing();
    void failuresStoreNothing_data();
    void failuresStoreNothing();
    void importedFileStaysUnderTheSearch();
    void questionsOnScreen();

private:
    // Returns the full path in the test's folder, or an empty string when the file can't be opened
    // or is written only in part.
    QString writeFile(const QString &name, const QByteArray &bytes);
    // Chooses the paths in the next file dialog.
    void choose(const QStringList &paths);
    // Runs the import with the boxes answered; the properties dialog, when
    // one opens, is closed as its close button does.
    static void import(QWidget &page, TMessageBoxRecorder &boxes,
                       const QList<QMessageBox::StandardButton> &answers);

    // init() makes these anew for each test and each data row, so file numbers, stored items and
    // files on disk don't carry over from one to the next.
    std::unique_ptr<LibrarySeed> m_seed;
    std::unique_ptr<MemoryContentStore> m_store;
    std::unique_ptr<QTemporaryDir> m_folder;
    // Caption and filter as the import last gave them to the file dialog; they are filled only
    // when the dialog is asked for, not by choose() itself.
    QString m_caption;
    QString m_filter;
    // Closes the properties dialog whenever it opens and counts how often it did, which the tests
    // read through shown().
    std::unique_ptr<DialogCloser> m_properties;
};

void TestMediaImport::init()
{
    m_seed = std::make_unique<LibrarySeed>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // These helpers return an error text, so comparing with an empty string makes a failure print
    // its reason.
    QCOMPARE(m_seed->dropOrphanFile(), QString());
    QCOMPARE(m_seed->loadMusicCatalogues(), QString());
    m_store = std::make_unique<MemoryContentStore>();
    m_folder = std::make_unique<QTemporaryDir>();
    m_properties = std::make_unique<DialogCloser>("TContentFileEditor");
    // Both limits are in kilobytes, so 10 MB and a warning from 2 MB. They belong to the
    // program-wide settings and some tests lower them, so each test starts by setting them again.
    TProgramSettings::instance()->media_item_size_limit = 10240;
    TProgramSettings::instance()->media_item_size_warning_limit = 2048;
}

// The answerer goes first, since its lambda holds a pointer to this object. The list of content
// files is shared by the whole process and would otherwise still hold this test's files when the
// next seed is loaded.
void TestMediaImport::cleanup()
{
    TFileChooser::setAnswerer(TFileChooser::Answerer());
    m_properties.reset();
    m_store.reset();
    m_seed.reset();
    contentFiles().clearAll();
}

QString TestMediaImport::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_folder->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TestMediaImport::choose(const QStringList &paths)
{
    // Stands in for the file dialog until it is replaced or cleared in cleanup(). The paths are
    // copied into the lambda, as it runs only later, when the import asks for files.
    TFileChooser::setAnswerer([this, paths](QWidget *, const QString &caption, const QString &,
                                            const QString &filter) {
        m_caption = caption;
        m_filter = filter;
        return paths;
    });
}

// The import runs inside trigger(), boxes included, so the answers have to be set before it and
// the results can be checked as soon as this returns. With an empty list, each box takes its
// default button.
void TestMediaImport::import(QWidget &page, TMessageBoxRecorder &boxes,
                             const QList<QMessageBox::StandardButton> &answers)
{
    boxes.setAnswers(answers);
    page.findChild<QAction *>(QStringLiteral("actionImportFiles"))->trigger();
}

void TestMediaImport::oneFileOpensItsPropertiesAndIsSelected()
{
    const auto page = showLibraryPage(&m_seed->session());
    QVERIFY(page);
    const int rowsBefore = rowCount(*m_seed);
    const QString path = writeFile(QStringLiteral("Sunrise.png"), svgPng());
    choose({path});
    TMessageBoxRecorder boxes;
    // Return on the permissions box, its default button: the import goes on.
    import(*page, boxes, {});

    QCOMPARE(m_caption, QStringLiteral("Select one or more files to import"));
    // Two semicolons separate the entries of a file dialog's filter.
    QCOMPARE(m_filter, TContentFile::importFileFilters().join(QStringLiteral(";;")));
    // The folder of the chosen file is remembered in the session.
    QCOMPARE(m_seed->session().lastFolder(), m_folder->path());
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.last().text.startsWith(
        QStringLiteral("Please ensure that you have appropriate permissions to use this work.")));
    QVERIFY(boxes.last().text.endsWith(QStringLiteral("Do you wish to continue?")));
    QCOMPARE(boxes.last().defaultButton, QMessageBox::Yes);

    QCOMPARE(rowCount(*m_seed), rowsBefore + 1);
    // With exactly one row added, the highest number is taken to be that of the new file.
    const int fileNum =
        m_seed->value(QStringLiteral("SELECT MAX(FILE_NUM) FROM C_CONTENT_FILE")).toInt();
    QCOMPARE(m_properties->shown(), 1);
    // A tree key pairs the kind of row with a number, so a file isn't mistaken for another kind of
    // row with the same number.
    QCOMPARE(tree(*page)->currentKey(), Key(Page::FileRow, fileNum));
    const TContentFile *file = contentFiles().findFile(fileNum);
    QVERIFY(file);
    QCOMPARE(file->FILE_NAME, QStringLiteral("Sunrise.png"));
    QCOMPARE(file->URL, QStringLiteral("Sunrise.png"));
    QCOMPARE(file->title(), QStringLiteral("Sunrise.png"));
    QCOMPARE(file->CONTENT_TYPE, int(TContentFile::KindImage));
    QVERIFY(file->EDITABLE);
    // A picture has no length in time, so its extract carries the width, 48, in START_POS and the
    // height, 32, in END_POS.
    QCOMPARE(file->defaultExtract()->START_POS, pictureWidth);
    QCOMPARE(file->defaultExtract()->END_POS, pictureHeight);
    QCOMPARE(m_store->items.value(file->UUID), svgPng());
    // Rounds up to whole kilobytes: 1 byte and 1,024 bytes both give 1, and 1,025 bytes give 2.
    QCOMPARE(file->SIZE_KB, int((svgPng().size() + 1023) / 1024));
}

void TestMediaImport::kindsArriveWithTheirDetails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    // The unit depends on the kind: bars for a score, milliseconds for MIDI and sound.
    QTest::addColumn<int>("endPos");
    QTest::addColumn<bool>("asNotationBlob");
    // The casts give each value exactly the type of its column; Qt Test stops on a value of
    // another type.
    QTest::newRow("MusicXML") << "chorale.xml" << librarymedia::choraleMusicXml()
                              << int(TContentFile::KindNotation) << int(librarymedia::choraleBars)
                              << true;
    QTest::newRow("compressed MusicXML")
        << "waltz.mxl" << compressedMusicXml(librarymedia::waltzMusicXml())
        << int(TContentFile::KindNotation) << int(librarymedia::waltzBars) << true;
    QTest::newRow("MIDI") << "folk.mid" << librarymedia::folkTuneMidi()
                          << int(TContentFile::KindMidi) << int(librarymedia::folkTuneLengthMs)
                          << false;
    QTest::newRow("Ogg Opus, stored as it is")
        << "tones.opus" << librarymedia::toneRecordingOpus() << int(TContentFile::KindAudio)
        << int(librarymedia::toneLengthMs) << false;
}

// Two files in one import: no properties open and the first is selected.
// Scores are stored as the program's compressed notation, the other kinds
// as they came.
void TestMediaImport::kindsArriveWithTheirDetails()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(int, endPos);
    QFETCH(bool, asNotationBlob);
    const auto page = showLibraryPage(&m_seed->session());
    QVERIFY(page);
    const QByteArray picture = svgPng();
    // The file under test comes first because the import selects the first file, and that is how
    // the test finds it again. The picture is there to make it an import of two.
    choose({writeFile(name, bytes), writeFile(QStringLiteral("picture.png"), picture)});
    TMessageBoxRecorder boxes;
    import(*page, boxes, {QMessageBox::Yes});
    QVERIFY2(boxes.count() == 1, qPrintable(boxes.texts().join('|') + boxes.last().detail));
    QVERIFY(boxes.last().text.startsWith(
        QStringLiteral("Please ensure that you have appropriate permissions to use these works.")));
    QCOMPARE(m_properties->shown(), 0);

    const TTreeWidget::Key current = tree(*page)->currentKey();
    QCOMPARE(current.first, int(Page::FileRow));
    const TContentFile *file = contentFiles().findFile(current.second);
    QVERIFY(file);
    QCOMPARE(file->FILE_NAME, name);
    QCOMPARE(file->CONTENT_TYPE, kind);
    // Within one per cent: a MIDI file's length is that of its last event.
    QVERIFY2(qAbs(file->defaultExtract()->END_POS - endPos) <= endPos / 100,
             qPrintable(QString::number(file->defaultExtract()->END_POS)));
    const QByteArray stored = m_store->items.value(file->UUID);
    if (asNotationBlob)
        QVERIFY(stored.startsWith("KSML"));
    else
        QCOMPARE(stored, bytes);
    // The size is that of the bytes stored, which for a score differ from the bytes of the file
    // chosen.
    QCOMPARE(file->SIZE_KB, int((stored.size() + 1023) / 1024));
    QCOMPARE(m_seed->value(QStringLiteral("SELECT CONTENT_TYPE FROM C_CONTENT_FILE WHERE "
                                          "FILE_NUM = %1")
                               .arg(file->FILE_NUM))
                 .toInt(),
             kind);
    QCOMPARE(m_store->items.size(), 2);
}

void TestMediaImport::wavArrivesAsOggOpus()
{
    const auto page = showLibraryPage(&m_seed->session());
    QVERIFY(page);
    const QByteArray wave = sineWave(sineSeconds);
    choose({writeFile(QStringLiteral("sine.wav"), wave)});
    TMessageBoxRecorder boxes;
    import(*page, boxes, {QMessageBox::Yes});
    QCOMPARE(boxes.count(), 1);
    const TContentFile *file = contentFiles().findFile(tree(*page)->currentKey().second);
    QVERIFY(file);
    QCOMPARE(file->CONTENT_TYPE, int(TContentFile::KindAudio));
    const QByteArray stored = m_store->items.value(file->UUID);
    // An Ogg stream starts with OggS, and OpusHead opens the header of an Opus stream inside it;
    // together they show that the sound was converted and not just wrapped.
    QVERIFY(stored.startsWith("OggS"));
    QVERIFY(stored.contains("OpusHead"));
    // Two seconds of samples take 352,800 bytes, so the result has to stay below about 88 KB,
    // which a mere copy of the samples could not do.
    QVERIFY(stored.size() < wave.size() / 4);
    const int sizeKb = int((stored.size() + 1023) / 1024);
    QCOMPARE(file->SIZE_KB, sizeKb);
    QCOMPARE(m_seed->value(QStringLiteral("SELECT SIZE_KB FROM C_CONTENT_FILE WHERE FILE_NUM = %1")
                               .arg(file->FILE_NUM))
                 .toInt(),
             sizeKb);
    // The length has to come out as 2,000 ms exactly, with nothing added or cut by the conversion.
    QCOMPARE(file->defaultExtract()->END_POS, sineSeconds * 1000);
}

void TestMediaImport::largeFilesAskOnce()
{
    // With a limit of 1 KB, the short recording already counts as large.
    TProgramSettings::instance()->media_item_size_warning_limit = 1;
    const auto page = showLibraryPage(&m_seed->session());
    QVERIFY(page);
    const QByteArray tones = librarymedia::toneRecordingOpus();
    choose({writeFile(QStringLiteral("first.opus"), tones),
            writeFile(QStringLiteral("second.opus"), tones)});
    TMessageBoxRecorder boxes;
    import(*page, boxes, {QMessageBox::Yes, QMessageBox::Yes});
    // The rights question and a single question about size: the second large file is covered by
    // the answer given for the first.
    QVERIFY2(boxes.count() == 2, qPrintable(boxes.texts().join('|')));
    QVERIFY(boxes.boxes().at(1).text.startsWith(largeQuestionStart));
    // Return declines here, whereas the rights box has Yes as its default, so a large import needs
    // a deliberate choice.
    QCOMPARE(boxes.boxes().at(1).defaultButton, QMessageBox::No);
    // Both files hold the same bytes but are kept under their own UUIDs, so neither replaces the
    // other.
    QCOMPARE(m_store->items.size(), 2);
}

void TestMediaImport::declinedQuestionsImportNothing_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<int>("boxCount");
    // No to the first box ends the import there, so the size question is never reached. In the
    // next row it is the second box that is declined.
    QTest::newRow("the rights") << Answers{QMessageBox::No} << 1;
    QTest::newRow("a large file")
        << Answers{QMessageBox::Yes, QMessageBox::No} << 2;
}

// A declined question ends the import without a message.
void TestMediaImport::declinedQuestionsImportNothing()
{
    QFETCH(Answers, answers);
    QFETCH(int, boxCount);
    TProgramSettings::instance()->media_item_size_warning_limit = 1;
    const auto page = showLibraryPage(&m_seed->session());
    QVERIFY(page);
    // Nothing imported means three things at once: no item in the store, no row in the table and
    // no entry in the list in memory.
    const int rowsBefore = rowCount(*m_seed);
    const int filesBefore = contentFiles().count();
    choose({writeFile(QStringLiteral("tones.opus"), librarymedia::toneRecordingOpus())});
    TMessageBoxRecorder boxes;
    import(*page, boxes, answers);
    QCOMPARE(boxes.count(), boxCount);
    QVERIFY(m_store->items.isEmpty());
    QCOMPARE(rowCount(*m_seed), rowsBefore);
    QCOMPARE(contentFiles().count(), filesBefore);
    QCOMPARE(m_properties->shown(), 0);
}

void TestMediaImport::failuresStoreNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // The opening lines of the error's detail text; lines that follow them are not compared, so a
    // row may give only the first.
    QTest::addColumn<QStringList>("detail");
    const QByteArray wave = sineWave(1);
    const QByteArray midi = librarymedia::folkTuneMidi();
    QTest::newRow("unknown extension")
        << "notes.txt" << QByteArray("plain text")
        << QStringList{contentProblem, "The file 'notes.txt' is not in a supported file format."};
    // ADTS audio is offered under its extension; a header alone decodes to
    // nothing.
    QTest::newRow("ADTS header without audio")
        << "take.aac" << QByteArray("\xff\xf1\x50\x80", 4)
        << QStringList{contentProblem, "Unknown sound data starting with fff15080."};
    // The length counts the 8 bytes of a PNG signature and the 13 of the text after it. The file
    // passes for a PNG by its start and fails only when it is decoded.
    QTest::newRow("undecodable image")
        << "broken.png" << QByteArray("\x89PNG\r\n\x1a\nnot a picture", 21)
        << QStringList{contentProblem, "Unable to read image."};
    // Sixty bytes still hold the signature and the 25-byte header chunk, so the size of the
    // picture is readable and the picture data is what is cut short.
    QTest::newRow("truncated image") << "cut.png" << svgPng().left(60)
                                     << QStringList{contentProblem, "Unable to read image."};
    QTest::newRow("picture of 12,000 by 12,000 pixels")
        << "large.png" << largeBlankPng(12000)
        << QStringList{contentProblem, "Unable to read image.",
                       "The picture of 12000 by 12000 pixels is larger than 8192 pixels a side."};
    // The data decides the kind and the extension only says what was expected, so the message
    // names both.
    QTest::newRow("MIDI named as sound")
        << "tune.wav" << midi
        << QStringList{contentProblem, "The file holds MIDI data, not Audio data."};
    // One second of sound is about 172 KB, above the limit of 100 KB set for this test, yet the
    // detail is about the image: the content is judged before the size.
    QTest::newRow("sound named as a picture")
        << "tone.png" << wave << QStringList{contentProblem, "Unable to read image."};
    QTest::newRow("truncated Ogg Opus")
        << "cut.opus" << librarymedia::toneRecordingOpus().left(3000)
        << QStringList{contentProblem};
    QTest::newRow("truncated MIDI file")
        << "cut.mid" << midi.left(30) << QStringList{contentProblem};
    QTest::newRow("truncated score")
        << "cut.xml" << librarymedia::choraleMusicXml().left(400) << QStringList{contentProblem};
    // The one row whose file is sound in content, so its detail starts with the size and not with
    // the content problem.
    QTest::newRow("above the limit")
        << "big.opus" << librarymedia::toneRecordingOpus()
        << QStringList{"The media file is too large.", "Media files are limited to 100kb."};
}

// The failing file comes after a good one, which is not stored either.
void TestMediaImport::failuresStoreNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, detail);
    TProgramSettings::instance()->media_item_size_limit = 100;
    // The warning limit is lowered to the upper limit, so that a file too large fails outright and
    // no size question adds a third box.
    TProgramSettings::instance()->media_item_size_warning_limit = 100;
    const auto page = showLibraryPage(&m_seed->session());
    QVERIFY(page);
    const int rowsBefore = rowCount(*m_seed);
    const int filesBefore = contentFiles().count();
    choose({writeFile(QStringLiteral("good.png"), svgPng()), writeFile(name, bytes)});
    TMessageBoxRecorder boxes;
    import(*page, boxes, {QMessageBox::Yes});
    // One box for the rights and one for the error: the import stops at the failing file and
    // reports once.
    QVERIFY2(boxes.count() == 2, qPrintable(boxes.texts().join('|')));
    QCOMPARE(boxes.last().text, QStringLiteral("Unable to import file '%1'.").arg(name));
    // Cuts the detail to as many lines as the row gives. A row with just the content problem
    // compares the first line and leaves the decoder's own words open.
    QCOMPARE(boxes.last().detail.split(QLatin1Char('\n')).mid(0, detail.size()).join('|'),
             detail.join('|'));
    // good.png was read without trouble before the failure, so an empty store shows that files are
    // kept only once the whole selection has passed.
    QVERIFY(m_store->items.isEmpty());
    QCOMPARE(rowCount(*m_seed), rowsBefore);
    QCOMPARE(contentFiles().count(), filesBefore);
    QCOMPARE(m_properties->shown(), 0);
}

void TestMediaImport::importedFileStaysUnderTheSearch()
{
    const auto page = showLibraryPage(&m_seed->session());
    QVERIFY(page);
    auto *search = page->findChild<QLineEdit *>(QStringLiteral("search"));
    search->setText(QStringLiteral("Minuet"));
    // setText doesn't emit textEdited, so the page hasn't heard of the search yet. Calling the
    // slot by name applies it at once, without waiting for the delay after typing.
    QMetaObject::invokeMethod(page.get(), "on_search_textEditedDelayed");
    choose({writeFile(QStringLiteral("Sunrise.png"), svgPng()),
            writeFile(QStringLiteral("chorale.xml"), librarymedia::choraleMusicXml())});
    TMessageBoxRecorder boxes;
    import(*page, boxes, {QMessageBox::Yes});
    // Makes sure that the loop below has two files to look at; with none stored it would pass
    // without checking anything.
    QVERIFY2(m_store->items.size() == 2, qPrintable(boxes.texts().join('|') + boxes.last().detail));
    // The list also holds the files of the seed. Only the imported ones have their bytes in the
    // memory store, which tells them apart.
    for (const TContentFile *file : contentFiles()) {
        if (m_store->items.contains(file->UUID))
            QVERIFY2(tree(*page)->findItemByKey({Page::FileRow, file->FILE_NUM}),
                     qPrintable(file->FILE_NAME));
    }
    // Neither imported name contains "Minuet". The seed's minuet being shown and its cover hidden
    // proves that the search is still in force, and that the new files aren't visible merely
    // because it was dropped.
    QVERIFY(tree(*page)->findItemByKey({Page::FileRow, LibrarySeed::minuetFile}));
    QVERIFY(!tree(*page)->findItemByKey({Page::FileRow, LibrarySeed::coverFile}));
    QCOMPARE(m_properties->shown(), 0);
}

// The rights question, the large-file question and an import error with
// its detail shown, pictured on a real screen.
void TestMediaImport::questionsOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // A named object, so that the style sheet stays in force until the end of the test.
    const StyleSheetInForce style;
    TProgramSettings::instance()->media_item_size_warning_limit = 1;
    const auto page = showLibraryPage(&m_seed->session());
    QVERIFY(page);
    // The recording brings up the size question and the broken picture the error, which with the
    // rights question makes three boxes in one import.
    choose({writeFile(QStringLiteral("tones.opus"), librarymedia::toneRecordingOpus()),
            writeFile(QStringLiteral("broken.png"), QByteArray("\x89PNG\r\n\x1a\nno", 10))});
    TMessageBoxRecorder boxes;
    QStringList unshown;
    int shot = 0;
    const QStringList names = {"mediaimport-rights", "mediaimport-large", "mediaimport-error"};
    // Runs once for each box while it is on screen. A failed check in here leaves only the lambda,
    // so the findings are collected in unshown and shot and compared after the import.
    boxes.onShow([&](QMessageBox *box) {
        if (box->detailedText().size() > 0) {
            for (QAbstractButton *button : box->buttons()) {
                // The button that unfolds the details has the action role. Clicking it makes the
                // box grow to show them, so that the picture includes the full error.
                if (box->buttonRole(button) == QMessageBox::ActionRole)
                    button->click();
            }
            // The box asks for its larger size at once; the window system
            // gives it later, and the labels are laid out only then.
            QTRY_COMPARE(box->size(), box->minimumSize());
        }
        // A box without details may get its size from the window system
        // only after it is shown, its labels laid out then.
        const auto notWhole = [box] { return widgetNotShownWhole(shownTextWidgets(box)); };
        // Waits with the event loop running, as the labels may be laid out some events after the
        // box is shown; the result is then taken once more for the final check.
        QTRY_VERIFY(notWhole().isEmpty());
        unshown << notWhole();
        // Keeps the index within the names, so an unexpected fourth box shows up in the count
        // below and not as a read past the end.
        if (shot < names.size())
            QVERIFY(saveScreenshot(box, names.at(shot++)));
    });
    import(*page, boxes, {QMessageBox::Yes, QMessageBox::Yes});
    QCOMPARE(boxes.count(), 3);
    QCOMPARE(shot, 3);
    QCOMPARE(unshown.join(QString()), QString());
    QCOMPARE(m_properties->shown(), 0);
}

KORVEL_TEST_MAIN(TestMediaImport)
#include "tst_mediaimport.moc"
