/*
 * Drives the HTML viewer page as a user would, with clicks in its File menu and file dialog and
 * with the keyboard, and checks the address, the text and the playable objects it then shows. The
 * setup stores a small MIDI recording in a seed database, and the pages written by the tests refer
 * to it by name. Sound goes to a recording output, so the test can compare the keys that were
 * played. Each test builds its own page, while the database and the temporary folder are shared by
 * all of them.
 */
#include "admin/adminpagefactory.h"
#include "admin/adminwebkitviewerpage.h"
#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "sound/audiosystem.h"
#include "student/htmlplayblob.h"
#include "student/lessonwidget.h"
#include "student/pages/mainpages.h"
#include "support/filedialoganswer.h"
#include "support/midibytes.h"
#include "support/modalwidget.h"
#include "support/recordingmidioutput.h"
#include "support/seeddatabase.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"

#include <QGuiApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <memory>

namespace {

constexpr int viewerPageKey = 40;
constexpr int viewerPlayTimeoutMs = 20000;

// A drum recording of two notes, one a track.
QByteArray drumFile()
{
    QList<QByteArray> tracks{midiTrackChunk("00 ff 51 03 07 a1 20 00 ff 2f 00"),
                             midiTrackChunk("00 90 24 40 18 80 24 00 00 ff 2f 00"),
                             midiTrackChunk("00 90 26 40 18 80 26 00 00 ff 2f 00")};
    return midiFile(1, 96, tracks);
}

// Replaces the whole file, so a second call with the same path stands for an edit. The file is
// closed on return, before a viewer reads it. False means that it could not be opened or that
// nothing was written.
bool writePage(const QString &path, const QString &body)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(QStringLiteral("<html><body>%1</body></html>").arg(body).toUtf8()) > 0;
}

} // namespace

// The HTML viewer page: registered under key 40 for the page stack, it
// shows a local file chosen through its File menu in the lesson viewer, with
// the page's play objects live, and reads the file again on Refresh.
class TestAdminWebKitViewerPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensFromItsKeyInThePageStack();
    void openedPageHasLivePlayObjects();
    void cancelKeepsThePageAndRefreshReadsAgain();
    void pictureOnScreen();

private:
    // Chooses the file through the File menu and the file dialog, with
    // clicks; an empty path cancels the dialog.
    void openThroughTheMenu(TAdminWebKitViewerPage &page, const QString &path);

    // Held for the whole run, because the play objects need the stored recording long after
    // initTestCase has returned.
    std::unique_ptr<SeedDatabase> m_seed;
    QTemporaryDir m_folder;
};

void TestAdminWebKitViewerPage::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_seed = std::make_unique<SeedDatabase>(mainConnectionName);
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    TSqlQuery insert(m_seed->database());
    // The name is stored as Beat1.mid while the pages ask for beat1.mid, so playing it also relies
    // on a lookup that ignores case.
    QVERIFY(insert.prepare(result, QStringLiteral("INSERT INTO C_DRUMMING (MIDIFILE, "
                                                  "MIDIFILE_BLOB) VALUES ('Beat1.mid', :blob)")));
    insert.bindValue(QStringLiteral(":blob"), drumFile());
    QVERIFY2(insert.exec(result), qPrintable(result.fullText()));
}

void TestAdminWebKitViewerPage::cleanupTestCase()
{
    // Playback is stopped before the database that holds the recording goes away.
    TAudioSystem::instance()->stopAll();
    m_seed.reset();
}

void TestAdminWebKitViewerPage::openThroughTheMenu(TAdminWebKitViewerPage &page,
                                                   const QString &path)
{
    // Both answers are set up before the button is clicked, because the menu and then the dialog
    // open while that click is still being handled. When the click returns, the file has been
    // chosen or the dialog cancelled, and callers can check the page at once.
    onNextModal<QMenu>([](QMenu *menu) {
        QAction *open = menu->actions().first();
        QCOMPARE(open->text(), QStringLiteral("&Open HTML file..."));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(open).center());
    });
    onNextModal<QFileDialog>([path](QFileDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Open html file"));
        QCOMPARE(dialog->nameFilters(),
                 (QStringList{QStringLiteral("HTML files (*.htm *.html)"),
                              QStringLiteral("All files (*.*)")}));
        // Rejecting the dialog takes the same route as a user's Cancel, so the page sees a dialog
        // that ended without a file.
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        chooseFile(dialog, path);
    });
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("btnFileMenu")),
                      Qt::LeftButton);
}

void TestAdminWebKitViewerPage::opensFromItsKeyInThePageStack()
{
    const TAdminPageFactory *factory = TAdminPageFactory::find(viewerPageKey);
    QVERIFY(factory);
    QCOMPARE(factory->id, QStringLiteral("html_viewer"));
    QCOMPARE(QString::fromLatin1(factory->title), QStringLiteral("Html Viewer"));

    TAppSession session(true);
    TMainPages pages(&session, nullptr);
    // Narrower than the page's minimum on purpose: in a stack of 600 pixels the page must still
    // come out at 800 or more.
    pages.resize(600, 500);
    pages.show();
    QVERIFY(pages.showPage(viewerPageKey));
    auto *page = qobject_cast<TAdminWebKitViewerPage *>(pages.currentPage());
    QVERIFY(page);
    QCOMPARE(page->adminKey(), viewerPageKey);
    QVERIFY(page->isExpandable());
    // At least 800 pixels wide, whatever the stack.
    QVERIFY2(page->width() >= 800, qPrintable(QString::number(page->width())));
    // It starts on the maker's home page and lets the user leave at once.
    QCOMPARE(page->url(), QStringLiteral("https://www.velmora.net"));
    QVERIFY(page->saveBeforeLeaving());
    QVERIFY(pages.saveBeforeLeaving());
}

void TestAdminWebKitViewerPage::openedPageHasLivePlayObjects()
{
    SoundDeviceLists devices;
    RecordingMidiOutput *output = devices.addMidiOutput(QStringLiteral("Synth"));
    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
    // Drops whatever opening the output has sent, so that the notes counted below come from the
    // play object.
    output->forget();

    const QString path = m_folder.filePath(QStringLiteral("lesson.html"));
    QVERIFY(writePage(path, QStringLiteral("<p>A rock beat:</p><p><object type=play_blob "
                                           "width=32 height=32 blobtype=drumming "
                                           "blobname=beat1.mid></object></p>")));
    TAdminWebKitViewerPage page(viewerPageKey, nullptr, nullptr);
    page.resize(820, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Created before the file is opened, since a spy records just the signals sent after its
    // construction.
    QSignalSpy selected(&page, &TAdminWebKitViewerPage::selectWebKitViewerPage);
    openThroughTheMenu(page, path);
    QCOMPARE(selected.count(), 1);
    // The address has a fourth slash before the absolute path.
    QCOMPARE(page.url(), QStringLiteral("file:///") + path);
    QVERIFY(page.viewer()->browser()->toPlainText().contains(QStringLiteral("A rock beat:")));

    HtmlPlayBlob *play = nullptr;
    // The play object may appear some time after the text, so the search is repeated until it
    // succeeds. The null check comes first and keeps isVisible from being called on a missing
    // object.
    QTRY_VERIFY((play = page.viewer()->overlay()->findChild<HtmlPlayBlob *>()) != nullptr
                && play->isVisible());
    QTest::mouseClick(play->playButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(output->noteOnKeys().size() >= 2, viewerPlayTimeoutMs);
    QList<int> keys = output->noteOnKeys();
    // The two notes start at the same time on separate tracks, so their order of arrival is not
    // fixed. Sorted, they are 36 and 38, the 0x24 and 0x26 of drumFile.
    std::sort(keys.begin(), keys.end());
    QCOMPARE(keys, (QList<int>{36, 38}));
    // Playing ends and the hub lets go of its current play while the page and the sound devices
    // still exist; both are destroyed at the end of this function.
    TAudioSystem::instance()->stopAll();
    TAudioSystem::instance()->midiHub.setMidiPlay(nullptr);
}

void TestAdminWebKitViewerPage::cancelKeepsThePageAndRefreshReadsAgain()
{
    const QString path = m_folder.filePath(QStringLiteral("notes.htm"));
    QVERIFY(writePage(path, QStringLiteral("<p>First draft</p>")));
    TAdminWebKitViewerPage page(viewerPageKey, nullptr, nullptr);
    page.resize(820, 400);
    page.show();
    // Waits for an active window, not just an exposed one, because this test goes on to use a
    // keyboard shortcut.
    QVERIFY(QTest::qWaitForWindowActive(&page));
    openThroughTheMenu(page, path);
    const QString opened = QStringLiteral("file:///") + path;
    QCOMPARE(page.url(), opened);

    QSignalSpy selected(&page, &TAdminWebKitViewerPage::selectWebKitViewerPage);
    openThroughTheMenu(page, QString());
    // A cancelled dialog still sends the signal once, but the address and the text stay those of
    // the file opened before.
    QCOMPARE(selected.count(), 1);
    QCOMPARE(page.url(), opened);
    QVERIFY(page.viewer()->browser()->toPlainText().contains(QStringLiteral("First draft")));

    // Edited meanwhile, the file shows anew on Ctrl+R; the file itself
    // stays as it was written.
    QVERIFY(writePage(path, QStringLiteral("<p>Second draft</p>")));
    // Read back right after writing, to have the exact bytes for the comparison at the end.
    const QByteArray written = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The file dialog has had the focus in between, so the page is made active again before Ctrl+R
    // is sent to it.
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    QTest::keyClick(&page, Qt::Key_R, Qt::ControlModifier);
    // One signal from the cancelled dialog and one from the refresh, as the spy has counted since
    // before the cancel.
    QCOMPARE(selected.count(), 2);
    QVERIFY(page.viewer()->browser()->toPlainText().contains(QStringLiteral("Second draft")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), written);
}

void TestAdminWebKitViewerPage::pictureOnScreen()
{
    // Other platforms, such as offscreen, skip the test, since its measurements depend on real
    // fonts.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    const QString path = m_folder.filePath(QStringLiteral("shown.html"));
    QVERIFY(writePage(path, QStringLiteral("<h1>Rhythm in rock</h1><p>Listen to the beat and "
                                           "tap along with the bass drum and the snare.</p>"
                                           "<p><object type=play_blob width=32 height=32 "
                                           "blobtype=drumming blobname=beat1.mid></object> "
                                           "Play the beat</p>")));
    TAdminWebKitViewerPage page(viewerPageKey, nullptr, nullptr);
    page.resize(820, 480);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    openThroughTheMenu(page, path);
    HtmlPlayBlob *play = nullptr;
    // The picture is taken once the play object is visible; an earlier one could lack it.
    QTRY_VERIFY((play = page.viewer()->overlay()->findChild<HtmlPlayBlob *>()) != nullptr
                && play->isVisible());
    QCOMPARE(widgetNotShownWhole({page.findChild<QPushButton *>("btnFileMenu"), page.viewer(),
                                  play}),
             QString());
    QVERIFY(saveScreenshot(&page, "adminwebkitviewerpage"));
}

KORVEL_TEST_MAIN(TestAdminWebKitViewerPage)
#include "tst_adminwebkitviewerpage.moc"
