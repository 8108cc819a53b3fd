/*
 * Checks how a button's object name leads to an icon, which picture that icon gives in each mode
 * and state, and how icons are put on buttons, actions and button boxes. imageOf() renders an icon
 * at 24 x 24 and fileImage() loads the matching resource, so the two can be compared pixel by
 * pixel. The tests share the single TButtonImages::instance() but build their own targets. The
 * last test covers a free function that picks a picture file by device pixel ratio.
 */
#include "core/buttonimages.h"
#include "support/testregistry.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

QImage imageOf(const QIcon &icon, QIcon::Mode mode = QIcon::Normal, QIcon::State state = QIcon::Off)
{
    return icon.pixmap(QSize(24, 24), mode, state).toImage();
}

// Takes the name without its folder, prefix and extension: "add_disabled" loads
// ":/images/buttons/btn_add_disabled.png". The picture is not scaled, so a match also shows that
// the icon hands out the file's pixels at their own size.
QImage fileImage(const QString &name)
{
    QImage image(QStringLiteral(":/images/buttons/btn_%1.png").arg(name));
    // QCOMPARE on images looks at pixel ratio and format as well as at the pixels. Both are
    // brought to one fixed form here, so that only the content decides.
    image.setDevicePixelRatio(1.0);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestButtonImages : public QObject
{
    Q_OBJECT

private slots:
    void everyEntryHasItsImages();
    void lookup_data();
    void lookup();
    void iconStatesFromFiles();
    void helpImageIsACircledQuestionMark();
    void buttonBoxGetsImagesOfItsStandardButtons();
    void actionsAndNullTargets();
    void pixmapForRatio_data();
    void pixmapForRatio();
};

void TestButtonImages::everyEntryHasItsImages()
{
    const QStringList names = {
        "btnAdd", "btnAlarmClockRed", "btnAllExclude", "btnAttempted", "btnAudio", "btnCancel",
        "btnClear", "btnContinue", "btnCopy", "btnCustomLevel", "btnDelete", "btnDisplay",
        "btnDown", "btnDrill", "btnEdit", "btnExclude", "btnExit", "btnEye", "btnFigureChords",
        "btnHelp", "btnHighlight", "btnImage", "btnInclude", "btnInfo", "btnInsert",
        "btnJazzChords", "btnLesson", "btnLock", "btnMidi", "btnMisc", "btnMoveDown", "btnMoveUp",
        "btnMultChoice", "btnNavigator", "btnNext", "btnNew", "btnNo", "btnNotation", "btnOK",
        "btnPrevious", "btnPartAssess", "btnPartEdit", "btnPartHighlight", "btnPartPercussion",
        "btnPartPlay", "btnPartView", "btnPlay", "btnPrint", "btnRangeStart", "btnRangeEnd",
        "btnRepeat", "btnReplay", "btnReset", "btnRun", "btnSkipBack", "btnSkipForward",
        "btnSettings", "btnStart", "btnStop", "btnTap", "btnTest", "btnText", "btnTransparent",
        "btnUp", "btnViewReport", "btnYes", "btnZoomIn", "btnZoomOut", "btnDblFlat",
        "btnDblSharp", "btnFlat", "btnSharp", "btnNatural", "btnDur1", "btnDur2", "btnDur4",
        "btnDur5", "btnDur8", "btnDur16", "btnDur32", "btnRest", "btnTie", "btnDot1", "btnDot2",
        "btnVoice1", "btnVoice2", "btnTuplet"};
    // Catches a name dropped or added by accident while the list is edited; a deliberate change
    // has to adjust this number too.
    QCOMPARE(names.size(), 87);
    for (const QString &name : names)
        QVERIFY2(!TButtonImages::instance()->icon(name).isNull(), qPrintable(name));
}

// There are two kinds of entry. An exact one answers only its full name, so "btnDur1x" finds
// nothing. A prefix one also answers longer names, and the rows fit a range in sort order from the
// key up to the key plus one "z": "btnAddz" is still inside, while "btnAddzz" sorts after it and
// is out. Case counts as well.
void TestButtonImages::lookup_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("imageName"); // empty: no icon

    QTest::newRow("exact entry") << "btnDur1" << "dur_1";
    QTest::newRow("prefix entry with a digit") << "btnDur16" << "dur_16";
    QTest::newRow("exact entry takes no suffix") << "btnDur1x" << "";
    QTest::newRow("exact btnNo") << "btnNo" << "exit";
    // The exact key "btnNo" is also the beginning of this name. The search must not settle for it
    // but go on to the entry "btnNotation".
    QTest::newRow("prefix after an exact neighbour") << "btnNotation2" << "notation";
    QTest::newRow("btnNotes") << "btnNotes" << "";
    QTest::newRow("btnNoSound") << "btnNoSound" << "";
    QTest::newRow("prefix btnRest") << "btnRestart" << "rest";
    QTest::newRow("prefix btnReset") << "btnResetAll" << "reset";
    QTest::newRow("prefix btnYes") << "btnYesNo" << "ok";
    QTest::newRow("btnOK") << "btnOK" << "ok";
    QTest::newRow("case matters: btnOk") << "btnOk" << "";
    QTest::newRow("case matters: btnok") << "btnok" << "";
    QTest::newRow("prefix then z") << "btnAddz" << "add";
    QTest::newRow("prefix then zz") << "btnAddzz" << "";
    // The character 0xE9 has a higher code than "z", so the name falls behind the range of
    // "btnPlay" although it begins with that key.
    QTest::newRow("prefix then a letter after z") << QString("btnPlay") + QChar(0xE9) << "";
    QTest::newRow("past the last key") << "zzz" << "";
    QTest::newRow("empty name") << "" << "";
}

void TestButtonImages::lookup()
{
    QFETCH(QString, objectName);
    QFETCH(QString, imageName);

    const QIcon icon = TButtonImages::instance()->icon(objectName);
    // The rows use an empty image name for "no icon expected"; there is nothing to render then, so
    // the row ends here.
    if (imageName.isEmpty()) {
        QVERIFY(icon.isNull());
        return;
    }
    QVERIFY(!icon.isNull());
    // Both sides are built by the same class, so this checks only the step from object name to
    // image name. Whether the pictures match their files is checked in iconStatesFromFiles().
    QCOMPARE(imageOf(icon), imageOf(TButtonImages::iconFromImageName(imageName)));
}

void TestButtonImages::iconStatesFromFiles()
{
    const QIcon add = TButtonImages::instance()->icon(QStringLiteral("btnAdd"));
    QCOMPARE(imageOf(add), fileImage("add"));
    QCOMPARE(imageOf(add, QIcon::Disabled), fileImage("add_disabled"));
    // The disabled picture serves both the off and the on state, so a checked button that gets
    // disabled does not keep its click picture.
    QCOMPARE(imageOf(add, QIcon::Disabled, QIcon::On), fileImage("add_disabled"));
    QCOMPARE(imageOf(add, QIcon::Normal, QIcon::On), fileImage("add_click"));
    QCOMPARE(imageOf(add, QIcon::Selected), fileImage("add_white"));
    QCOMPARE(imageOf(add, QIcon::Active, QIcon::On), fileImage("add_over"));

    // A coloured image has no state files: the toolkit greys it itself.
    QVERIFY(!QFile::exists(QStringLiteral(":/images/buttons/btn_alarmclock_red_disabled.png")));
    const QIcon clock = TButtonImages::instance()->icon(QStringLiteral("btnAlarmClockRed"));
    // Only a difference is asked for, because the greyed picture is generated at run time and
    // there is no file to compare it with.
    QVERIFY(imageOf(clock, QIcon::Disabled) != imageOf(clock));

    // An unknown image name must give a null icon, not one with empty pictures, since callers tell
    // "no icon" by isNull().
    QVERIFY(TButtonImages::iconFromImageName(QStringLiteral("no_such_image")).isNull());
}

void TestButtonImages::helpImageIsACircledQuestionMark()
{
    // At 16 pixels a filled diamond holding a question mark reads as the
    // glyph a font shows for a character it lacks; a ring around the mark
    // does not. Points are pixel centres around the centre (8, 8).
    const QImage help = TButtonImages::instance()
                            ->icon(QStringLiteral("btnHelp"))
                            .pixmap(QSize(16, 16))
                            .toImage();
    // The coordinates below hold only for a 16 x 16 picture, so another size has to stop the test
    // here.
    QCOMPARE(help.size(), QSize(16, 16));
    // Only opacity is read, so the picture's colours are free to change. Above 128 counts as drawn
    // and below 64 as clear; a half-covered edge pixel in between satisfies neither. Columns 3 and
    // 12 mirror each other: their centres, 3.5 and 12.5, are both 4.5 from the middle, which puts
    // the diagonal points about 6.4 out.
    const auto alpha = [&help](int x, int y) { return help.pixelColor(x, y).alpha(); };
    // The ring, about 7 pixels out, also on the diagonals where a diamond
    // has nothing.
    for (const QPoint &point : {QPoint(3, 3), QPoint(12, 3), QPoint(3, 12), QPoint(12, 12),
                                QPoint(0, 8), QPoint(15, 8), QPoint(8, 0), QPoint(8, 15)})
        QVERIFY2(alpha(point.x(), point.y()) > 128, qPrintable(QStringLiteral("%1,%2").arg(point.x()).arg(point.y())));
    // Clear space between the ring and the mark, which a filled shape
    // would cover.
    for (const QPoint &point : {QPoint(3, 7), QPoint(3, 8), QPoint(12, 7), QPoint(12, 8)})
        QVERIFY2(alpha(point.x(), point.y()) < 64, qPrintable(QStringLiteral("%1,%2").arg(point.x()).arg(point.y())));
    // The mark: its dot below the centre and its hook above.
    QVERIFY(alpha(8, 11) > 128);
    // Columns 7 and 8 lie equally close to the middle line, so the hook may have its top in either
    // of them.
    QVERIFY(alpha(8, 4) > 128 || alpha(7, 4) > 128);
}

void TestButtonImages::buttonBoxGetsImagesOfItsStandardButtons()
{
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help
                         | QDialogButtonBox::Close | QDialogButtonBox::RestoreDefaults
                         | QDialogButtonBox::Reset);
    // The style may already have given the buttons icons. Clearing them first means that an icon
    // found later can only come from applyToButtonBox().
    for (QAbstractButton *button : box.buttons())
        button->setIcon(QIcon());
    TButtonImages::instance()->applyToButtonBox(&box);

    const struct {
        QDialogButtonBox::StandardButton button;
        const char *imageName;
    } expected[] = {{QDialogButtonBox::Ok, "ok"},
                    {QDialogButtonBox::Cancel, "exit"},
                    {QDialogButtonBox::Help, "help"},
                    {QDialogButtonBox::Close, "exit"},
                    {QDialogButtonBox::RestoreDefaults, "reset"}};
    for (const auto &entry : expected) {
        QPushButton *button = box.button(entry.button);
        QCOMPARE(imageOf(button->icon()), fileImage(entry.imageName));
        // Mouse tracking is switched on together with the icon; a button for which no icon is
        // found keeps it off, as actionsAndNullTargets() checks.
        QVERIFY(button->hasMouseTracking());
    }
    // Reset stays without an icon even though the object name "btnReset" has one. In a box the
    // "reset" picture goes to RestoreDefaults.
    QVERIFY(box.button(QDialogButtonBox::Reset)->icon().isNull());
}

void TestButtonImages::actionsAndNullTargets()
{
    TButtonImages *images = TButtonImages::instance();
    QAction action(QStringLiteral("Print"));
    images->applyToAction(&action, QStringLiteral("btnPrint"));
    QCOMPARE(imageOf(action.icon()), fileImage("print"));
    images->applyToAction(&action, QStringLiteral("btnNothing"));
    // An unknown name leaves the target as it was: the print icon from the first call is still
    // there and has not been cleared.
    QCOMPARE(imageOf(action.icon()), fileImage("print"));

    QToolButton button;
    images->applyToButton(&button, QStringLiteral("btnUnknown"));
    QVERIFY(button.icon().isNull());
    QVERIFY(!button.hasMouseTracking());

    // Null targets have to be ignored. These calls have no result to compare; they pass by
    // returning.
    images->applyTo(nullptr);
    images->applyToButton(nullptr, QStringLiteral("btnAdd"));
    images->applyToAction(nullptr, QStringLiteral("btnAdd"));
    images->applyToButtonBox(nullptr);
}

void TestButtonImages::pixmapForRatio_data()
{
    QTest::addColumn<bool>("companion");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("width");

    // The width tells which file was loaded: 10 for the plain picture, 20 for its @2x companion.
    // The companion is taken at ratio 2 but not yet at 1.5, and if it does not exist the plain
    // file is used.
    QTest::newRow("ratio 1") << true << 1.0 << 10;
    QTest::newRow("ratio 1.5 stays single") << true << 1.5 << 10;
    QTest::newRow("ratio 2 takes the companion") << true << 2.0 << 20;
    QTest::newRow("ratio 2 without companion") << false << 2.0 << 10;
}

void TestButtonImages::pixmapForRatio()
{
    QFETCH(bool, companion);
    QFETCH(double, ratio);
    QFETCH(int, width);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("start.v2.png"));
    QImage single(10, 10, QImage::Format_ARGB32);
    single.fill(Qt::red);
    QVERIFY(single.save(path));
    if (companion) {
        QImage twice(20, 20, QImage::Format_ARGB32);
        twice.fill(Qt::blue);
        QVERIFY(twice.save(folder.filePath(QStringLiteral("start.v2@2x.png"))));
    }
    // The leading "::" is needed because the test method of the same name would otherwise hide the
    // free function.
    QCOMPARE(::pixmapForRatio(path, ratio).width(), width);
}

KORVEL_TEST_MAIN(TestButtonImages)
#include "tst_buttonimages.moc"
