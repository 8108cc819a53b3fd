// The notation widget with real events: sizes and alignment, scrolling,
// the play indicator, the tap legend, the palette's choices, MusicXML
// progress and the mouse reaching the score.

#include "core/tapcolours.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationsystem.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "sound/audiosystem.h"
#include "support/musescoredemos.h"
#include "support/notationelement.h"
#include "support/recordingmidioutput.h"
#include "support/referenceimage.h"
#include "support/sounddevicelists.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/taptally.h"
#include "widgets/labelwidget.h"

#include <QBuffer>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

const TKey noKey(TTonalityClass::tonNone, TKeySignature());
const QSize windowSize(600, 400);
// Time for the event loop to deliver queued layout and paint events before a test looks at their
// effect.
constexpr int settleMs = 50;

// The outer list holds parts and each inner list one string per bar, so {{"L4 CDEF", "L2 GA"}} is
// one part of two bars. An empty string still makes a bar.
void fillParts(TNotationScore &score, const QList<QStringList> &parts)
{
    for (const QStringList &bars : parts) {
        TNotationPart *part = score.addPart(-1);
        for (int b = 0; b < bars.size(); ++b) {
            // The bars are shared by the parts, so one is added only when this part is longer than
            // those before it.
            if (score.barCount() <= b)
                score.insertBar(-1);
            part->measure(b)->voice(0)->setMusicString(bars.at(b), 0);
        }
    }
}

QStringList barsOf(int count, const QString &music)
{
    QStringList bars;
    for (int b = 0; b < count; ++b)
        bars.append(music);
    return bars;
}

// A shown widget of the window size holding the parts given.
void showWith(TNotation &notation, const QList<QStringList> &parts)
{
    // The score is filled and laid out in here, so tests set the zoom, justification or vertical
    // alignment before they call this.
    fillParts(notation, parts);
    notation.resize(windowSize);
    notation.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notation));
    // Laid out again once the window is exposed and the widget has its real size.
    notation.relayout();
}

// The middle of bar b of the first system, in content-widget coordinates.
QPoint barCentre(const TNotation &notation, int b)
{
    const TNotationBar *bar = notation.barAt(b);
    // Bar positions are in unzoomed score units and need scaling, whereas the system's top and
    // bottom below are already scaled.
    const int x = notation.scaled(bar->position.x + bar->width() / 2);
    const int y = (notation.scaledSystemTop(0) + notation.scaledSystemBottom(0)) / 2;
    return QPoint(x, y);
}

// The content-widget point over event column n of a bar (just after the
// bar's header when it has no events) at a treble-staff note's height.
QPoint noteEntryPoint(const TNotation &notation, int barIndex, int column, TNoteName name,
                      int octave)
{
    const TNotationBar *bar = notation.barAt(barIndex);
    const TNotationSystem *line = bar->system();
    const TNotationMeasure *m = bar->measure(0);
    const TNotationDivision *division = bar->eventColumn(column);
    // Positions are nested: the system's offset, the bar's within it and the column's within the
    // bar add up to x. For y the measure and the staff position take the column's place.
    const int x = line->position.x + bar->position.x
                  + (division ? division->position.x : bar->eventsStartX + 4);
    const int y = line->position.y + bar->position.y + m->position.y
                  + staffPosition(name, octave, false, TClefTypeClass::ctTreble, 0);
    // The sums are made in score units and scaled once at the end, so rounding does not add up
    // over the parts.
    return QPoint(notation.scaled(x), notation.scaled(y));
}

// Counts paint events of one widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false lets the event go on to the widget, which still paints itself.
        return false;
    }
};

// Notes the show events of the shared progress window.
class ProgressWatcher : public QObject
{
public:
    // The progress window is created inside the reader, out of the test's reach. A filter on the
    // application sees the events of its widgets, whichever window they belong to.
    ProgressWatcher() { qApp->installEventFilter(this); }
    ~ProgressWatcher() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The class is recognised by its name, so its header is not needed here.
        if (event->type() == QEvent::Show && watched->inherits("TProgressForm"))
            ++shown;
        return false;
    }
};

// A one-part MusicXML score of exactly size bytes, padded with a comment.
QByteArray musicXmlOfSize(int size)
{
    const QByteArray head =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<score-partwise version=\"3.1\"><part-list><score-part id=\"P1\">"
        "<part-name>Piano</part-name></score-part></part-list><part id=\"P1\">"
        "<measure number=\"1\"><attributes><divisions>1</divisions><time><beats>4</beats>"
        "<beat-type>4</beat-type></time><clef><sign>G</sign><line>2</line></clef></attributes>"
        "<note><pitch><step>C</step><octave>4</octave></pitch><duration>4</duration>"
        "<type>whole</type></note></measure></part></score-partwise>\n<!--";
    const QByteArray tail = "-->\n";
    // The spaces fall inside the XML comment and do not change the score. The size has to be at
    // least that of head and tail together; below that the padding is empty and the result is
    // longer than asked for.
    return head + QByteArray(size - head.size() - tail.size(), ' ') + tail;
}

bool columnShows(const QImage &image, int x, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y) {
        const QColor pixel = image.pixelColor(x, y);
        // Each channel may be off by up to 7, which allows for small differences in drawing.
        if (qAbs(pixel.red() - colour.red()) < 8 && qAbs(pixel.green() - colour.green()) < 8
            && qAbs(pixel.blue() - colour.blue()) < 8)
            return true;
    }
    return false;
}

// The leftmost column of a pixel in colour, or -1.
int firstColumnOf(const QImage &image, const QColor &colour)
{
    for (int x = 0; x < image.width(); ++x) {
        if (columnShows(image, x, colour))
            return x;
    }
    return -1;
}

// The width of the rightmost run of columns showing colour.
int lastRunWidth(const QImage &image, const QColor &colour)
{
    // Goes left past the columns without the colour, then counts those with it. With the colour in
    // columns 50 to 52 and 70 to 71 the result is 2; without the colour x reaches -1 and the
    // result is 0.
    int x = image.width() - 1;
    while (x >= 0 && !columnShows(image, x, colour))
        --x;
    int width = 0;
    while (x >= 0 && columnShows(image, x, colour)) {
        --x;
        ++width;
    }
    return width;
}

QList<int> notesOn(const RecordingMidiOutput &output)
{
    QList<int> notes;
    for (quint32 word : output.shortWords()) {
        // The status is the low byte, then come the note and the velocity. The word 0x643790 is a
        // note-on for 0x37, note 55, with velocity 100. A note-on with velocity 0 means note-off
        // and is left out.
        if ((word & 0xF0) == 0x90 && ((word >> 16) & 0x7F) > 0)
            notes << int((word >> 8) & 0x7F);
    }
    return notes;
}

// Being set at all is what turns a run of this program into the child run; runTest() does not look
// at the value.
constexpr char hintProbeVariable[] = "KORVEL_NOTATION_HINT_PROBE";

// The child run of the hint test: the content hints of a shown score.
int printContentHints(int argc, char *argv[])
{
    // The child run does not go through the normal test start, so it creates its own application
    // and loads the time signatures itself.
    QApplication application(argc, argv);
    if (!loadTimeSigCatalogue().isEmpty())
        return 1;
    TNotation notation;
    fillParts(notation, {barsOf(3, QStringLiteral("L4 CDEF"))});
    notation.resize(windowSize);
    notation.show();
    if (!QTest::qWaitForWindowExposed(&notation))
        return 1;
    notation.relayout();
    // Height hint, width hint and pixel ratio, separated by spaces. The parent process reads them
    // by position, so the order must match hintsOnADenseScreen().
    QTextStream(stdout) << notation.contentHeightHint(true) << ' '
                        << notation.contentWidthHint(true) << ' '
                        << notation.devicePixelRatio() << '\n';
    return 0;
}

} // namespace

class TestNotation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void bothCasts();
    void alignmentOfAShortScore_data();
    void alignmentOfAShortScore();
    void hintsOnADenseScreen();
    void scrollToRepaints_data();
    void scrollToRepaints();
    void modifiedSignal();
    void pressAloneDoesNothing();
    void disabledWidgetIgnoresTheMouse();
    void selectToDeleteChangesNothing();
    void selectToPlayPlaysTheBar();
    void clicksEnterQuartersIntoAnEmptyBar();
    void leavingClearsSelectionAndPrompt();
    void hiddenPaletteSwitchesThePromptOff_data();
    void hiddenPaletteSwitchesThePromptOff();
    void paletteTakesKeys();
    void musicXmlProgress_data();
    void musicXmlProgress();
    void playIndicator_data();
    void playIndicator();
    void tapLegend();
    void playPositionQueuedFromAnotherThread();
    void referencePictures_data();
    void referencePictures();
};

void TestNotation::initTestCase()
{
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

void TestNotation::bothCasts()
{
    TNotation notation;
    QObject *object = &notation;
    QCOMPARE(qobject_cast<TNotation *>(object), &notation);
    // TNotation has two bases, and the score part need not start at the object's own address.
    // qt_metacast() returns an untyped pointer, so the cast back to TNotationScore is right only
    // if it already points at that base.
    void *score = object->qt_metacast("TNotationScore");
    QCOMPARE(static_cast<TNotationScore *>(score), static_cast<TNotationScore *>(&notation));
    QVERIFY(object->inherits("QScrollArea"));
    QCOMPARE(notation.property("zoom").toInt(), 100);
    // The property and the public field are two ways to one value: writing 150 through the
    // property has to show in the field.
    QVERIFY(notation.setProperty("zoom", 150));
    QCOMPARE(notation.zoom, 150);
}

void TestNotation::alignmentOfAShortScore_data()
{
    QTest::addColumn<int>("valign");
    QTest::addColumn<int>("alignment");
    QTest::newRow("top") << int(TNotationVAlign::Top) << int(Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("centre") << int(TNotationVAlign::Middle)
                            << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("bottom") << int(TNotationVAlign::Bottom)
                            << int(Qt::AlignLeft | Qt::AlignBottom);
}

void TestNotation::alignmentOfAShortScore()
{
    QFETCH(int, valign);
    QFETCH(int, alignment);
    TNotation notation;
    // Set before showWith(), which does the layout that uses it.
    notation.systemsValign = TNotationVAlign(valign);
    showWith(notation, {barsOf(2, QStringLiteral("L4 CDEF"))});
    QCOMPARE(int(notation.alignment()), alignment);
    QTest::qWait(settleMs);
    const QWidget *content = notation.contentWidget();
    const int room = notation.viewport()->height() - content->height();
    // Without spare room the three alignments would all give the same position and the test would
    // show nothing.
    QVERIFY(room > 0);
    // The spare room goes below the content, half above it, or wholly above it. With 200 pixels to
    // spare the tops are 0, 100 and 200; one pixel of difference is allowed for rounding.
    const int expectedTop = valign == int(TNotationVAlign::Top)
                                ? 0
                                : valign == int(TNotationVAlign::Middle) ? room / 2 : room;
    QVERIFY2(qAbs(content->y() - expectedTop) <= 1, qPrintable(QString::number(content->y())));
    QCOMPARE(notation.verticalScrollBar()->maximum(), 0);
}

void TestNotation::hintsOnADenseScreen()
{
    // The device pixel ratio of a window is fixed when the application
    // starts: each ratio runs in a child process of this test.
    QList<QStringList> hints;
    for (const char *factor : {"1", "2"}) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Makes the child print its hints and leave instead of running the tests again, which
        // would start further children.
        environment.insert(QLatin1String(hintProbeVariable), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(factor));
        // In a build with AddressSanitizer, leaks reported at exit would make the exit code
        // non-zero and hide whether the probe itself worked.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), TTestRegistry::childArguments());
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        // simplified() removes the line end and joins runs of spaces, so the split gives exactly
        // the printed fields.
        hints << QString::fromLatin1(child.readAllStandardOutput()).simplified().split(' ');
    }
    // The ratios are checked first: if the scale factor had no effect, comparing the hints would
    // mean nothing.
    QCOMPARE(hints.at(0).value(2), QStringLiteral("1"));
    QCOMPARE(hints.at(1).value(2), QStringLiteral("2"));
    // At a ratio of 2 both hints are 10 larger than at a ratio of 1.
    QCOMPARE(hints.at(1).value(0).toInt(), hints.at(0).value(0).toInt() + 10);
    QCOMPARE(hints.at(1).value(1).toInt(), hints.at(0).value(1).toInt() + 10);
}

void TestNotation::scrollToRepaints_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("repaints");
    // The test has already scrolled to 40, so this row asks for the position it is at.
    QTest::newRow("the current position") << 40 << false;
    QTest::newRow("another position") << 80 << true;
}

void TestNotation::scrollToRepaints()
{
    QFETCH(int, target);
    QFETCH(bool, repaints);
    TNotation notation;
    notation.justified = TNotationJustification::Multi;
    showWith(notation, {barsOf(40, QStringLiteral("L8 CDEFGABC"))});
    // Forty bars have to give more than 80 pixels of scrolling, or the target would be cut short
    // by the scroll bar's range.
    QVERIFY(notation.verticalScrollBar()->maximum() > 80);
    notation.scrollTo(0, 40);
    // The paints caused by showing the window and by the first scroll have to be over before the
    // counter is installed, or they would be counted too.
    QTest::qWait(settleMs);
    PaintCounter counter(notation.contentWidget());
    notation.scrollTo(0, target);
    QTest::qWait(settleMs);
    QCOMPARE(notation.verticalScrollBar()->value(), target);
    QCOMPARE(counter.count > 0, repaints);
}

void TestNotation::modifiedSignal()
{
    TNotation notation;
    QSignalSpy changed(&notation, &TNotation::ModifiedChanged);
    // A new score is already unmodified, so this changes nothing and sends no signal.
    notation.setModified(false);
    QCOMPARE(changed.count(), 0);
    notation.setModified(true);
    // Repeating the value sends no second signal, which leaves the count at 1.
    notation.setModified(true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toBool(), true);
    QVERIFY(notation.isModified());
}

void TestNotation::pressAloneDoesNothing()
{
    TNotation notation;
    showWith(notation, {{QStringLiteral("L4 CDEF")}});
    QSignalSpy clicked(&notation, &TNotation::Clicked);
    const QPoint at = barCentre(notation, 0);
    QTest::mousePress(notation.contentWidget(), Qt::LeftButton, {}, at);
    // Clicked belongs to the release; a press by itself leaves the count at 0.
    QCOMPARE(clicked.count(), 0);
    QTest::mouseRelease(notation.contentWidget(), Qt::LeftButton, {}, at);
    QCOMPARE(clicked.count(), 1);
    // The hover record keeps score units, so the widget position has to be converted back before
    // comparing.
    QCOMPARE(notation.hover.lastX, notation.unscaled(at.x()));
    QCOMPARE(notation.hover.lastY, notation.unscaled(at.y()));
    QCOMPARE(notation.hover.owner.data(), static_cast<QWidget *>(&notation));
}

void TestNotation::disabledWidgetIgnoresTheMouse()
{
    TNotation notation;
    showWith(notation, {{QStringLiteral("L4 CDEF")}});
    notation.setEnabled(false);
    QSignalSpy clicked(&notation, &TNotation::Clicked);
    // The release is the event that would count as a click, so it is enough to send that.
    QTest::mouseRelease(notation.contentWidget(), Qt::LeftButton, {}, barCentre(notation, 0));
    QCOMPARE(clicked.count(), 0);
}

void TestNotation::selectToDeleteChangesNothing()
{
    TNotation notation;
    showWith(notation, {{QStringLiteral("L4 CDEF"), QStringLiteral("L2 GA")}});
    notation.setMouseMode(TNotationMouseMode::SelectToDelete, false);
    const QString before = notation.part(0)->voiceMusicString(0);
    QSignalSpy clicked(&notation, &TNotation::Clicked);
    QSignalSpy modified(&notation, &TNotation::ModifiedChanged);
    const QPoint at = barCentre(notation, 1);
    // The pointer is moved there first, as with a real mouse, so that the widget has seen the
    // position before the release.
    QTest::mouseMove(notation.contentWidget(), at);
    QTest::mouseRelease(notation.contentWidget(), Qt::LeftButton, {}, at);
    // In this mode the widget reports the click but removes nothing itself: the music, the number
    // of bars and the modified state stay as they were.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(modified.count(), 0);
    QCOMPARE(notation.part(0)->voiceMusicString(0), before);
    QCOMPARE(notation.barCount(), 2);
}

void TestNotation::selectToPlayPlaysTheBar()
{
    SoundDeviceLists devices;
    RecordingMidiOutput *output = devices.addMidiOutput(QStringLiteral("Recording"));
    TAudioSystem *sound = TAudioSystem::instance();
    sound->openMidiOutput(nullptr);
    // Discards what was recorded while the output was being opened, so that the notes below come
    // from the playback.
    output->forget();
    TNotation notation;
    // At 240 quarters a minute a bar of four lasts one second, well within the five seconds
    // allowed below.
    notation.playTempo = 240;
    notation.playMode = pmBar;
    showWith(notation, {{QStringLiteral("O4 L4 CDEF"), QStringLiteral("O4 L4 GAB O5 C")}});
    notation.setMouseMode(TNotationMouseMode::SelectToPlay, false);
    const QPoint at = barCentre(notation, 1);
    QTest::mouseMove(notation.contentWidget(), at);
    QTest::mouseRelease(notation.contentWidget(), Qt::LeftButton, {}, at);
    // These are G, A and B of octave 4 and C of octave 5, which is note 60. The first bar's notes
    // must not appear, since playMode limits playing to the bar clicked.
    QTRY_COMPARE_WITH_TIMEOUT(notesOn(*output), (QList<int>{55, 57, 59, 60}), 5000);
    // Nothing may go on playing once the score and the output list of this test are gone.
    sound->stopAll();
}

void TestNotation::clicksEnterQuartersIntoAnEmptyBar()
{
    TNotation notation;
    // A zoom other than 100 makes the test fail if a click is not converted back to score units.
    notation.zoom = 150;
    showWith(notation, {{QString()}});
    notation.setAllPartsEditable(true);
    notation.setMouseMode(TNotationMouseMode::EditingNotes, false);
    notation.setPromptDuration(4, 0);
    QSignalSpy clicked(&notation, &TNotation::Clicked);
    const QList<TNoteName> names = {TNoteNameClass::nnC, TNoteNameClass::nnD,
                                    TNoteNameClass::nnE, TNoteNameClass::nnF};
    for (int i = 0; i < names.size(); ++i) {
        // Worked out anew for each note, because the note just entered changes the bar's columns
        // and their positions.
        const QPoint at = noteEntryPoint(notation, 0, i, names.at(i), 5);
        QTest::mouseMove(notation.contentWidget(), at);
        QTest::mouseRelease(notation.contentWidget(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(clicked.count(), names.size());
    // The expected text goes through a voice as well, so both sides are written by musicString()
    // and differ only if the music does.
    TNotationVoice expected;
    expected.setMusicString(QStringLiteral("O5 L4 CDEF"), 0);
    QCOMPARE(notation.part(0)->measureAt(0)->voiceAt(0)->musicString(), expected.musicString());
}

void TestNotation::leavingClearsSelectionAndPrompt()
{
    TNotation notation;
    showWith(notation, {{QStringLiteral("L4 CDEF"), QStringLiteral("L4 GABC")}});
    notation.setAllPartsEditable(true);
    notation.setSelectionRange(0, 0, 0, 0, 1, -1);
    notation.setMouseMode(TNotationMouseMode::SelectToPlay, false);
    QTest::mouseMove(notation.contentWidget(), barCentre(notation, 0));
    // Set by hand so that the check after the leave event sees a real change from true to false.
    notation.prompt()->positioned = true;
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(notation.contentWidget(), &leave);
    QVERIFY(!notation.isSelectionValid());
    QVERIFY(!notation.prompt()->positioned);
    // -1 marks that the mouse is over no position.
    QCOMPARE(notation.hover.lastX, -1);
}

void TestNotation::hiddenPaletteSwitchesThePromptOff_data()
{
    QTest::addColumn<bool>("paletteShown");
    QTest::newRow("shown palette") << true;
    QTest::newRow("hidden palette") << false;
}

void TestNotation::hiddenPaletteSwitchesThePromptOff()
{
    QFETCH(bool, paletteShown);
    QWidget window;
    auto *notation = new TNotation(&window);
    fillParts(*notation, {{QStringLiteral("L4 CDEF")}});
    notation->setMouseMode(TNotationMouseMode::EditingNotes, false);
    // Both the notation and the palette are children of the window, which deletes them at the end
    // unless the test does so earlier.
    auto *palette = new TfrmNotePalette(TNotePaletteOptions(), &window, Qt::Tool);
    notation->setNotePalette(palette);
    QCOMPARE(notation->notePalette(), palette);
    palette->setVisible(paletteShown);
    // The signal is sent directly instead of pressing buttons. Its 8 has to arrive as the prompt's
    // duration, and its 3 and 2 as the two sides of the tuplet.
    emit palette->selectionChanged(2, 8, 1, false, 0, 3, 2, true);
    TNotationPrompt *cursor = notation->prompt();
    // The same choice switches the prompt on with a palette on screen and off with a hidden one.
    QCOMPARE(cursor->visible, paletteShown);
    if (paletteShown) {
        QCOMPARE(cursor->duration, 8);
        QCOMPARE(cursor->dotCount, 1);
        QCOMPARE(cursor->voiceIndex, 1);
        QCOMPARE(cursor->stemDirection, int(TNotationStemDirection::Down));
        QCOMPARE(cursor->tupletLeft, 3);
        QCOMPARE(cursor->tupletRight, 2);
        QVERIFY(cursor->tieHint);
    }
    // The palette goes while the notation still lives; the notation has to notice and return null,
    // not a pointer to a deleted widget.
    delete palette;
    QVERIFY(notation->notePalette() == nullptr);
}

void TestNotation::paletteTakesKeys()
{
    QWidget window;
    auto *notation = new TNotation(&window);
    fillParts(*notation, {{QStringLiteral("L4 CDEF")}});
    auto *palette = new TfrmNotePalette(&window);
    notation->setNotePalette(palette);
    window.resize(windowSize);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy selections(palette, &TfrmNotePalette::selectionChanged);
    // The key events go to the content widget and not to the palette, so a selection can change
    // only if the notation passes the key on.
    notation->contentWidget()->setFocus();
    QTest::keyClick(notation->contentWidget(), Qt::Key_4, Qt::KeypadModifier);
    notation->setEnabled(false);
    // Taken as the starting count: the same key sent to the disabled widget must not add to it.
    const int whileEnabled = selections.count();
    QTest::keyClick(notation->contentWidget(), Qt::Key_4, Qt::KeypadModifier);
    QCOMPARE(selections.count(), whileEnabled);
}

void TestNotation::musicXmlProgress_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("shown");
    // The two rows stand on either side of the limit: at exactly 512000 bytes there is no progress
    // window, and one byte more brings it up.
    QTest::newRow("512000 bytes") << 512000 << false;
    QTest::newRow("512001 bytes") << 512001 << true;
}

void TestNotation::musicXmlProgress()
{
    QFETCH(int, size);
    QFETCH(bool, shown);
    QByteArray xml = musicXmlOfSize(size);
    QCOMPARE(xml.size(), size);
    QBuffer device(&xml);
    QVERIFY(device.open(QIODevice::ReadOnly));
    TNotation notation;
    // Made before the reading starts, as the window may appear and go again within the call.
    ProgressWatcher watcher;
    QCOMPARE(TNotationDocument::readMusicXml(notation, &device, noKey), QString());
    QCOMPARE(notation.partCount(), 1);
    QCOMPARE(watcher.shown > 0, shown);
}

void TestNotation::playIndicator_data()
{
    QTest::addColumn<bool>("visibleFlag");
    QTest::addColumn<bool>("leaveMode");
    QTest::addColumn<bool>("expectVisible");
    QTest::newRow("in SelectToPlay") << true << false << true;
    QTest::newRow("switched off") << false << false << false;
    QTest::newRow("mode left") << true << true << false;
}

void TestNotation::playIndicator()
{
    QFETCH(bool, visibleFlag);
    QFETCH(bool, leaveMode);
    QFETCH(bool, expectVisible);
    TNotation notation;
    showWith(notation, {{QStringLiteral("L4 CDEF")}});
    // The indicator is not made with the widget. After the calls below it exists even in the row
    // where it is switched off, and is merely not visible.
    QVERIFY(notation.playIndicator() == nullptr);
    notation.setMouseMode(TNotationMouseMode::SelectToPlay, false);
    notation.setPlayIndicatorVisible(visibleFlag);
    // Leaving the play mode hides the indicator although its own flag is still on.
    if (leaveMode)
        notation.setMouseMode(TNotationMouseMode::Nothing, false);
    TLabelWidget *indicator = notation.playIndicator();
    QVERIFY(indicator != nullptr);
    QCOMPARE(indicator->isVisible(), expectVisible);
    QVERIFY(!indicator->image().isNull());
    QVERIFY(indicator->testAttribute(Qt::WA_TransparentForMouseEvents));
    if (expectVisible) {
        // Top right, inside the widget.
        QCOMPARE(indicator->y(), 4);
        QVERIFY(indicator->geometry().right() < notation.width());
        QVERIFY(indicator->x() > notation.width() / 2);
    }
}

void TestNotation::tapLegend()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *notation = new TNotation(&window);
    auto *label = new QLabel(&window);
    layout->addWidget(notation);
    layout->addWidget(label);
    TTapTally tally;
    // Four of the results get a count. Early and WrongSide are left alone, and the checks at the
    // end expect no marker for them.
    tally.counts[TTapEnums::Tap_Missed] = 1;
    tally.counts[TTapEnums::Tap_OnTime] = 5;
    tally.counts[TTapEnums::Tap_Late] = 2;
    tally.counts[TTapEnums::Tap_Extra] = 3;
    notation->setTapCountLabel(label, tally);
    QCOMPARE(notation->tapCounts, tally.counts);
    window.resize(windowSize);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(settleMs);
    const QImage legend = label->grab().toImage();
    const int onTime = firstColumnOf(legend, tapResultColour(TTapEnums::Tap_OnTime));
    const int late = firstColumnOf(legend, tapResultColour(TTapEnums::Tap_Late));
    // Missed has the same colour but stands further right, so the first match from the left is the
    // marker of Extra.
    const int extra = firstColumnOf(legend, tapResultColour(TTapEnums::Tap_Extra));
    QVERIFY(onTime > 0);
    QVERIFY(late > onTime);
    QVERIFY(extra > late);
    // Extra and Missed share a colour: the last marker is Missed's thin
    // line, not Extra's triangle, although Missed's index is lower.
    QCOMPARE(tapResultColour(TTapEnums::Tap_Missed), tapResultColour(TTapEnums::Tap_Extra));
    const int lastMarker = lastRunWidth(legend, tapResultColour(TTapEnums::Tap_Missed));
    QVERIFY2(lastMarker > 0 && lastMarker <= 4, "Missed is drawn last whatever its index");
    QCOMPARE(firstColumnOf(legend, tapResultColour(TTapEnums::Tap_Early)), -1);
    QCOMPARE(firstColumnOf(legend, tapResultColour(TTapEnums::Tap_WrongSide)), -1);
    // The label has to ask for at least the width its markers take, or the layout could cut off
    // the last ones.
    QVERIFY(label->minimumWidth() > extra);
}

void TestNotation::playPositionQueuedFromAnotherThread()
{
    TNotation notation;
    fillParts(notation, {{QStringLiteral("L4 CDEF")}});
    QThread sender;
    QObject relay;
    // Work invoked on the relay runs in the thread it belongs to, so the inner call really comes
    // from the other thread.
    relay.moveToThread(&sender);
    sender.start();
    // The player's timer thread calls the slot through a queued connection.
    QMetaObject::invokeMethod(&relay, [&notation] {
        QMetaObject::invokeMethod(&notation, "PlayPositionChanged", Qt::QueuedConnection,
                                  Q_ARG(int, 256));
    });
    // The queued call is delivered by the event loop of the test's own thread, which this macro
    // keeps running while it waits.
    QTRY_VERIFY(notation.playPosition > 0);
    // The thread has to be finished before the QThread object is destroyed at the end of the
    // function.
    sender.quit();
    sender.wait();
    // The slot converts the position it receives: 256 was sent and 2400 is stored.
    QCOMPARE(notation.playPosition, 2400);
}

void TestNotation::referencePictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("tap legend") << "notation-tap-legend";
    QTest::newRow("two-staff piano demo") << "notation-piano-demo";
    QTest::newRow("note entry") << "notation-note-entry";
}

void TestNotation::referencePictures()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    QString pianoDemo;
    // The demo is exported before any window is made, so a machine without the program skips the
    // row without further work.
    if (name == QLatin1String("notation-piano-demo")) {
        const QString demos = museScoreDemosFolder();
        if (demos.isEmpty())
            QSKIP("musescore3 is not installed (scripts/install-deps.sh installs it)");
        pianoDemo = folder.filePath(QStringLiteral("Reunion.musicxml"));
        QCOMPARE(exportWithMuseScore(QDir(demos).filePath(QStringLiteral("Reunion.mscz")),
                                     pianoDemo),
                 QString());
    }
    // Declared before the window and so destroyed after it, which keeps the style sheet in force
    // for as long as the window exists.
    const StyleSheetInForce styleSheet;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *notation = new TNotation(&window);
    layout->addWidget(notation);
    if (name == QLatin1String("notation-tap-legend")) {
        auto *label = new QLabel(&window);
        layout->addWidget(label);
        fillParts(*notation, {{QStringLiteral("L4 CDEF"), QStringLiteral("L2 GA")}});
        TTapTally tally;
        tally.counts[TTapEnums::Tap_OnTime] = 4;
        tally.counts[TTapEnums::Tap_Early] = 1;
        tally.counts[TTapEnums::Tap_Missed] = 2;
        tally.counts[TTapEnums::Tap_Extra] = 1;
        notation->setTapCountLabel(label, tally);
    } else if (name == QLatin1String("notation-piano-demo")) {
        QCOMPARE(TNotationDocument::readMusicXmlFile(*notation, pianoDemo), QString());
        QCOMPARE(notation->partCount(), 2);
        // The demo is written on two staves, which have to arrive as two parts, the first carrying
        // the brace.
        QVERIFY(notation->part(0)->hasBrace);
        notation->justified = TNotationJustification::Multi;
    } else {
        // A triplet and a tie in the first bar; the prompt over the second.
        fillParts(*notation, {{QStringLiteral("O5 T8:3:2 CDE L8 F L4 G L4 A_"),
                               QStringLiteral("O5 L4 A")}});
        notation->setAllPartsEditable(true);
        auto *palette = new TfrmNotePalette(&window);
        // Placed in the layout, the palette becomes part of the window and so of the picture.
        layout->addWidget(palette);
        notation->setNotePalette(palette);
        notation->setMouseMode(TNotationMouseMode::EditingNotes, false);
        // Gives the prompt a definite choice, so that the picture does not depend on the palette's
        // state at the start.
        emit palette->selectionChanged(1, 4, 0, false, 0, 0, 0, false);
    }
    window.resize(windowSize);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    notation->relayout();
    if (name == QLatin1String("notation-note-entry")) {
        // Ten score units to the right of the bar's middle, scaled so that the distance follows
        // the zoom.
        const QPoint at = barCentre(*notation, 1) + QPoint(notation->scaled(10), 0);
        QTest::mouseMove(notation->contentWidget(), at);
        QVERIFY(notation->prompt()->visible);
    }
    const WidgetPicture picture(&window, name);
    // Saved before the comparison, so the new picture is there to look at when the check fails.
    picture.image().save(QDir::current().filePath(name + QStringLiteral(".png")));
    const QString error = TReferenceImage::check(
        picture.image(), QStringLiteral(KORVEL_TEST_SOURCE_DIR "/references/%1.pgm").arg(name));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

static int runTest(int argc, char *argv[])
{
    // Decided before the application object is made: the child run makes its own, and a process
    // may hold only one.
    if (qEnvironmentVariableIsSet(hintProbeVariable))
        return printContentHints(argc, argv);
    QApplication application(argc, argv);
    TestNotation test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

// A function is registered in place of the class, because the start has to choose between the
// child run and the tests.
KORVEL_TEST_MAIN_FUNCTION(runTest)

#include "tst_notation.moc"
