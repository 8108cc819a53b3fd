/*
 * Tests the note palette, a form of buttons for duration, dots, rest, accidental, tuplet, voice,
 * tie and zoom, through clicks, keys and direct calls. An options mask decides which buttons are
 * enabled, and each test reads the outcome from the arguments of the selectionChanged signal,
 * unpacked into a Selection and compared as text. PaletteWindow hosts the palette where clicks or
 * passed-on keys matter, and a pair of helpers writes the palette state to a notation document and
 * reads it back. The tuplet button opens a modal dialog, so its handler has to be installed before
 * the click. The last test compares a picture of each button layout with a stored reference.
 */
#include "notation/io/notationdocument.h"
#include "notation/io/notationxmlreader.h"
#include "notation/io/notationxmlwriter.h"
#include "notation/model/notationscore.h"
#include "notation/view/notepalette.h"
#include "notation/view/tupletdialog.h"
#include "support/modalwidget.h"
#include "support/referenceimage.h"
#include "support/seeddatabase.h"
#include "support/stylesheetinforce.h"
#include "support/widgetpicture.h"
#include "support/testregistry.h"
#include "core/base/taskresult.h"
#include "theory/timesigdata.h"

#include <QBuffer>
#include <QGridLayout>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

using Bit = TNotePaletteOptions::Bit;
using T = TTimeSigClass;

// The twenty lowest bits, one for each mask bit that optionsMaskFollowsTheButtons() steps through.
constexpr int everyButton = 0xFFFFF;

// One emission of selectionChanged.
struct Selection
{
    // These defaults are also what lastSelection() returns when nothing was emitted. A duration of
    // -1 means that no value is checked, as after clearSelection().
    int voice = 1;
    int duration = -1;
    int dots = 0;
    bool rest = false;
    // 0 is no accidental; among the others, double flat is 1, flat is 2 and sharp is 4.
    int accidental = 0;
    // Both parts of the ratio are 0 while the tuplet button is not checked, even though the
    // palette remembers its ratio.
    int tupletLeft = 0;
    int tupletRight = 0;
    bool tie = false;

    // The positions follow the parameter order of the signal. A change in that order has to be
    // repeated here, as the variants would convert without complaint.
    static Selection from(const QList<QVariant> &arguments)
    {
        Selection s;
        s.voice = arguments.at(0).toInt();
        s.duration = arguments.at(1).toInt();
        s.dots = arguments.at(2).toInt();
        s.rest = arguments.at(3).toBool();
        s.accidental = arguments.at(4).toInt();
        s.tupletLeft = arguments.at(5).toInt();
        s.tupletRight = arguments.at(6).toInt();
        s.tie = arguments.at(7).toBool();
        return s;
    }
    // Comparing texts makes a failed QCOMPARE print the whole selection. The flags appear as 0 or
    // 1, so the defaults read "voice 1 duration -1 dots 0 rest 0 accidental 0 tuplet 0:0 tie 0".
    QString text() const
    {
        return QStringLiteral("voice %1 duration %2 dots %3 rest %4 accidental %5 "
                              "tuplet %6:%7 tie %8")
            .arg(voice).arg(duration).arg(dots).arg(rest).arg(accidental).arg(tupletLeft)
            .arg(tupletRight).arg(tie);
    }
};

// A palette shown in a window that notes every key the palette leaves to
// its parent.
class PaletteWindow : public QWidget
{
public:
    explicit PaletteWindow(const TNotePaletteOptions &options)
    {
        // The window owns the palette as its child, so keys the palette ignores travel up to
        // keyPressEvent() below.
        palette = new TfrmNotePalette(this);
        palette->setOptions(options);
        // Gives the window room for the whole palette, so that the buttons can be hit by mouse
        // clicks.
        resize(palette->sizeHint().expandedTo(QSize(120, 170)));
    }

    // Returns null for an unknown name; click() checks for that before it uses the button.
    QToolButton *button(const char *name) const
    {
        return palette->findChild<QToolButton *>(QLatin1String(name));
    }
    void click(const char *name) const
    {
        // QVERIFY2 leaves click() alone when it fails: the failure is recorded and the calling
        // test goes on.
        QToolButton *b = button(name);
        QVERIFY2(b, name);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    TfrmNotePalette *palette;
    int keysPassedOn = 0;

protected:
    // The modifier keys themselves, which a key click presses first, do
    // not count.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() != Qt::Key_Control && event->key() != Qt::Key_Shift)
            ++keysPassedOn;
        // Accepting the event ends its way here, so one key press is counted once.
        event->accept();
    }
};

Selection lastSelection(const QSignalSpy &spy)
{
    // The guard matters because last() must not be called on an empty list.
    return spy.isEmpty() ? Selection() : Selection::from(spy.last());
}

// Wraps the palette state in the two elements that readPaletteDocument() looks for, notation
// outside and palette inside. Equal states must give equal bytes, which the round trip test uses.
QByteArray paletteDocument(const TfrmNotePalette &palette)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TNotationXmlWriter writer(&buffer);
    writer.writeStartDocument(QString(), true);
    writer.writeStartElement(QStringLiteral("notation"));
    writer.writeIntAttribute(QStringLiteral("version"), 2, 0);
    writer.writeStartElement(QStringLiteral("palette"));
    palette.writeState(&writer);
    writer.writeEndElement(true);
    writer.writeEndDocument();
    return buffer.data();
}

// Reads the palette element of a notation document into the palette.
QString readPaletteDocument(QByteArray bytes, TfrmNotePalette &palette)
{
    // QBuffer needs a byte array it may write to and that outlives it, hence the parameter taken
    // by value.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    QString error = reader.readTopElement(QStringLiteral("notation"));
    QString name;
    // Stops at the first error, whether it comes from the reader or from the palette. A document
    // without a palette element leaves the palette as it was and returns an empty string.
    while (error.isEmpty() && reader.readNextStartElement(name)) {
        if (name == QLatin1String("palette"))
            error = palette.readState(&reader);
        else
            reader.skipCurrentElement();
    }
    return error;
}

QStringList visibleButtons(const TfrmNotePalette &palette)
{
    QStringList names;
    for (const QToolButton *b : palette.findChildren<QToolButton *>()) {
        // isVisibleTo() asks whether the button would show if the palette did, so the answer does
        // not depend on the palette being on screen.
        if (b->isVisibleTo(&palette))
            names << b->objectName();
    }
    // Sorted because the caller compares whole lists, and the order of findChildren() follows the
    // object tree rather than the names.
    names.sort();
    return names;
}

} // namespace

// Lets a Selection be stored in a QVariant, which the test data columns need. The macro has to
// stand outside any namespace, hence after the unnamed one.
Q_DECLARE_METATYPE(Selection)

class TestNotePalette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void construction();
    void optionsMaskFollowsTheButtons();
    void edgeCases_data();
    void edgeCases();
    void keypad_data();
    void keypad();
    void tupletRatio_data();
    void tupletRatio();
    void setDurationAndDots_data();
    void setDurationAndDots();
    void voicesAndSilentClearing();
    void restrictDurations_data();
    void restrictDurations();
    void stateRoundTripInADocument();
    void stateErrors_data();
    void stateErrors();
    void followsItsParent();
    void layouts_data();
    void layouts();

private:
    // Created in initTestCase() and kept until cleanupTestCase(), so the database is there for the
    // whole run.
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestNotePalette::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    // Loads the time signatures once, ahead of the tests that name one. When this fails, Qt Test
    // skips the test functions.
    QVERIFY2(TTimeSigData::load(result, m_seed->database()), qPrintable(result.fullText()));
}

void TestNotePalette::cleanupTestCase()
{
    m_seed.reset();
}

void TestNotePalette::construction()
{
    // Built without options, the palette stands alone and starts with a mask and a 3:2 ratio of
    // its own; built with options, as further down, it takes over the mask given.
    TfrmNotePalette palette(nullptr);
    QVERIFY(palette.isStandAlone());
    QCOMPARE(palette.objectName(), QStringLiteral("frmNotePalette"));
    QCOMPARE(palette.buttonLayout(), 0);
    QCOMPARE(palette.enabledOptions().mask, 0x5f08);
    QCOMPARE(palette.tupletLeft(), 3);
    QCOMPARE(palette.tupletRight(), 2);
    const QList<QToolButton *> buttons = palette.findChildren<QToolButton *>();
    // Twenty mask bits with two buttons for zoom make 21, and the size grip button is the 22nd.
    QCOMPARE(buttons.size(), 22);
    for (const QToolButton *b : buttons) {
        // Buttons that took the focus would draw key presses away from the widget being edited.
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        // Zoom and grip buttons trigger something at once and hold no state, so they are the ones
        // that cannot be checked.
        QCOMPARE(b->isCheckable(), !b->objectName().startsWith(QLatin1String("btnZoom"))
                     && b->objectName() != QLatin1String("btnHideSizeGrip"));
        // Every button has its picture but the two text buttons and the grip.
        if (b->objectName().startsWith(QLatin1String("btnDur"))
            || b->objectName().startsWith(QLatin1String("btnDbl")))
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
    }
    auto *zoomIn = palette.findChild<QToolButton *>(QStringLiteral("btnZoomIn"));
    QCOMPARE(zoomIn->text(), QStringLiteral("In"));
    QCOMPARE(palette.findChild<QToolButton *>(QStringLiteral("btnRest"))->property("double"),
             QVariant(QStringLiteral("horizontal")));
    QVERIFY(!palette.findChild<QToolButton *>(QStringLiteral("btnHideSizeGrip"))->isEnabled());

    QSignalSpy spy(&palette, &TfrmNotePalette::selectionChanged);
    // emitSelection() reports the current state without a change, so the starting selection can be
    // read: voice 1 and a whole note.
    palette.emitSelection();
    QCOMPARE(spy.count(), 1);
    const Selection s = lastSelection(spy);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(s.text(), (Selection{1, 1, 0, false, 0, 0, 0, false}.text()));

    const TNotePaletteOptions options(Bit::Whole | Bit::Voice1);
    TfrmNotePalette following(options, nullptr);
    QVERIFY(!following.isStandAlone());
    QCOMPARE(following.enabledOptions().mask, options.mask);
}

void TestNotePalette::optionsMaskFollowsTheButtons()
{
    TNotePaletteOptions options(Bit::Voice1 | Bit::Voice2);
    QVERIFY(!options.isVoice2Only());
    // With voice 1 switched off, voice 2 is the one left, which is what isVoice2Only() reports.
    options.setVoiceEnabled(1, false);
    QVERIFY(options.isVoice2Only());
    QVERIFY(options.isVoiceEnabled(2));
    QVERIFY(!options.isVoiceEnabled(3));
    options.setEnabled(Bit::Sharp | Bit::Flat, true);
    // With several bits, one enabled bit is enough: flat is on and rest is off, yet the pair
    // counts as enabled.
    QVERIFY(options.isEnabled(Bit::Flat | Bit::Rest));
    QVERIFY(!options.isEnabled(Bit::Rest));

    // Each bit enables exactly its button; the zoom bit enables both zoom
    // buttons.
    for (int bit = 1; bit <= 0x80000; bit <<= 1) {
        // A new palette for each bit keeps the buttons enabled by one round from showing up in the
        // next. Reading the mask back from the buttons must give the single bit that was set.
        TfrmNotePalette palette(nullptr);
        palette.setOptions(TNotePaletteOptions(bit));
        QCOMPARE(palette.enabledOptions().mask, bit);
    }
}

void TestNotePalette::edgeCases_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<Selection>("expected");

    const int noThirtySecond = everyButton & ~Bit::ThirtySecond;
    // The casts to int are needed because Qt Test checks that each value has exactly the type of
    // its column.
    QTest::newRow("no value offered leaves the whole note")
        << int(Bit::Voice1) << QStringList() << Selection{1, 1, 0, false, 0, 0, 0, false};
    // The starting voice and value follow the mask: without voice 1 the palette begins on voice 2,
    // and the quarter is the one value offered.
    QTest::newRow("only voice 2 starts on voice 2")
        << int(Bit::Voice2 | Bit::Quarter) << QStringList()
        << Selection{2, 4, 0, false, 0, 0, 0, false};
    // A dot adds half of the value before it, so it needs a shorter note to exist. A dotted 16th
    // is a 16th plus a 32nd, and a double-dotted 8th is an 8th, a 16th and a 32nd. A 32nd can have
    // no dot at all, and without the 32nd button the limits move up by one value, as the next rows
    // show.
    QTest::newRow("32nd clears both dots")
        << everyButton << QStringList({"btnDot2", "btnDur32"})
        << Selection{1, 32, 0, false, 0, 0, 0, false};
    QTest::newRow("16th without the 32nd clears dot 1")
        << noThirtySecond << QStringList({"btnDot1", "btnDur16"})
        << Selection{1, 16, 0, false, 0, 0, 0, false};
    QTest::newRow("16th with the 32nd keeps dot 1")
        << everyButton << QStringList({"btnDot1", "btnDur16"})
        << Selection{1, 16, 1, false, 0, 0, 0, false};
    QTest::newRow("16th clears dot 2")
        << everyButton << QStringList({"btnDot2", "btnDur16"})
        << Selection{1, 16, 0, false, 0, 0, 0, false};
    QTest::newRow("8th without the 32nd clears dot 2")
        << noThirtySecond << QStringList({"btnDot2", "btnDur8"})
        << Selection{1, 8, 0, false, 0, 0, 0, false};
    QTest::newRow("rest clears accidental and tie")
        << everyButton << QStringList({"btnSharp", "btnTie", "btnRest"})
        << Selection{1, 1, 0, true, 0, 0, 0, false};
    // The whole note is shown at the start without having been chosen. The first value clicked
    // therefore keeps a dot set before it, while a change from a chosen value clears it.
    QTest::newRow("first value keeps the dot")
        << everyButton << QStringList({"btnDot1", "btnDur4"})
        << Selection{1, 4, 1, false, 0, 0, 0, false};
    QTest::newRow("later values clear the dots")
        << everyButton << QStringList({"btnDur2", "btnDot1", "btnDur4"})
        << Selection{1, 4, 0, false, 0, 0, 0, false};
    // Accidentals exclude one another, and the last one clicked wins.
    QTest::newRow("an accidental replaces another")
        << everyButton << QStringList({"btnSharp", "btnDblFlat"})
        << Selection{1, 1, 0, false, 1, 0, 0, false};
    // Unlike a duration, an accidental can be switched off again by its own button.
    QTest::newRow("a second click removes the accidental")
        << everyButton << QStringList({"btnNatural", "btnNatural"})
        << Selection{1, 1, 0, false, 0, 0, 0, false};
    QTest::newRow("dot 2 replaces dot 1")
        << everyButton << QStringList({"btnDot1", "btnDot2"})
        << Selection{1, 1, 2, false, 0, 0, 0, false};
    QTest::newRow("voice 2 and a tie")
        << everyButton << QStringList({"btnVoice2", "btnTie", "btnDur8"})
        << Selection{2, 8, 0, false, 0, 0, 0, true};
    // Neither the flat nor the half is in the mask, so both clicks leave the quarter, the one
    // value offered, in place.
    QTest::newRow("a disabled button does nothing")
        << int(Bit::Voice1 | Bit::Quarter | Bit::Sharp) << QStringList({"btnFlat", "btnDur2"})
        << Selection{1, 4, 0, false, 0, 0, 0, false};
}

void TestNotePalette::edgeCases()
{
    QFETCH(int, mask);
    QFETCH(QStringList, clicks);
    QFETCH(Selection, expected);
    // Braces are needed here: with round brackets the line would declare a function.
    PaletteWindow window{TNotePaletteOptions(mask)};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(window.palette, &TfrmNotePalette::selectionChanged);
    for (const QString &name : qAsConst(clicks))
        window.click(qPrintable(name));
    // Ensures one emission even for rows without clicks, so lastSelection() never falls back to
    // its defaults.
    window.palette->emitSelection();
    QCOMPARE(lastSelection(spy).text(), expected.text());
}

void TestNotePalette::keypad_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("mask");
    // "taken" says whether the palette keeps the key; a key it does not take must reach the parent
    // window.
    QTest::addColumn<bool>("taken");
    QTest::addColumn<Selection>("expected");
    QTest::addColumn<int>("zoomIns");
    QTest::addColumn<int>("zoomOuts");
    QTest::addColumn<bool>("emits");

    const int keypad = Qt::KeypadModifier;
    const int control = Qt::ControlModifier;
    const Selection start{1, 1, 0, false, 0, 0, 0, false};
    // Copies the starting selection and changes one field, so each row states just the difference
    // its key makes.
    const auto withDuration = [start](int duration) {
        Selection s = start;
        s.duration = duration;
        return s;
    };
    const auto withAccidental = [start](int accidental) {
        Selection s = start;
        s.accidental = accidental;
        return s;
    };
    Selection rest = start;
    rest.rest = true;
    Selection dotted = start;
    dotted.dots = 1;

    // Without Num Lock the number pad sends End, Down, PageDown and so on in place of digits, so
    // each digit is listed with its twin. Keys 1 to 6 run from the 32nd up to the whole note.
    const struct
    {
        const char *name;
        int key;
        Selection selection;
    } keys[] = {
        {"1", Qt::Key_1, withDuration(32)},      {"End", Qt::Key_End, withDuration(32)},
        {"2", Qt::Key_2, withDuration(16)},      {"Down", Qt::Key_Down, withDuration(16)},
        {"3", Qt::Key_3, withDuration(8)},       {"PageDown", Qt::Key_PageDown, withDuration(8)},
        {"4", Qt::Key_4, withDuration(4)},       {"Left", Qt::Key_Left, withDuration(4)},
        {"5", Qt::Key_5, withDuration(2)},       {"Clear", Qt::Key_Clear, withDuration(2)},
        {"6", Qt::Key_6, withDuration(1)},       {"Right", Qt::Key_Right, withDuration(1)},
        {"7", Qt::Key_7, withAccidental(3)},     {"Home", Qt::Key_Home, withAccidental(3)},
        {"8", Qt::Key_8, withAccidental(4)},     {"Up", Qt::Key_Up, withAccidental(4)},
        {"9", Qt::Key_9, withAccidental(2)},     {"PageUp", Qt::Key_PageUp, withAccidental(2)},
        {"0", Qt::Key_0, rest},                  {"Insert", Qt::Key_Insert, rest},
        {".", Qt::Key_Period, dotted},           {"Delete", Qt::Key_Delete, dotted},
        {"/", Qt::Key_Slash, withAccidental(5)}, {"*", Qt::Key_Asterisk, withAccidental(1)},
        {"-", Qt::Key_Minus, start},
    };
    for (const auto &row : keys) {
        // The zeros are the zoom counts: none of these keys zooms, and each of them emits one
        // selection. That holds for "-" too, although the selection it reports equals the starting
        // one.
        QTest::addRow("keypad %s", row.name)
            << row.key << keypad << everyButton << true << row.selection << 0 << 0 << true;
    }
    // Zoom keys send zoomIn or zoomOut and no selectionChanged.
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << keypad << everyButton << true << start
                              << 1 << 0 << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << everyButton << true << start
                                  << 0 << 1 << false;
    // With its button disabled a keypad key is still taken, so it does not reach the parent, but
    // it has no effect.
    QTest::newRow("keypad + without zoom") << int(Qt::Key_Plus) << keypad
                                           << (everyButton & ~Bit::Zoom) << true << start << 0
                                           << 0 << false;
    QTest::newRow("keypad 2, 16th disabled")
        << int(Qt::Key_2) << keypad << (everyButton & ~Bit::Sixteenth) << true << start << 0
        << 0 << false;
    QTest::newRow("keypad 8, sharp disabled")
        << int(Qt::Key_8) << keypad << (everyButton & ~Bit::Sharp) << true << start << 0 << 0
        << false;
    QTest::newRow("control +") << int(Qt::Key_Plus) << control << everyButton << true << start
                               << 1 << 0 << false;
    // On a US keyboard = is the + key without Shift, so Control with either one zooms in.
    QTest::newRow("control =") << int(Qt::Key_Equal) << control << everyButton << true << start
                               << 1 << 0 << false;
    QTest::newRow("control -") << int(Qt::Key_Minus) << control << everyButton << true << start
                               << 0 << 1 << false;
    // Taken, and one selection is emitted, but its content is the starting one.
    QTest::newRow("control 3") << int(Qt::Key_3) << control << everyButton << true << start << 0
                               << 0 << true;
    // Without the keypad modifier, digits and signs belong to the parent, and so do keypad or
    // Control keys that have no meaning here.
    QTest::newRow("plain 4") << int(Qt::Key_4) << 0 << everyButton << false << start << 0 << 0
                             << false;
    QTest::newRow("plain +") << int(Qt::Key_Plus) << 0 << everyButton << false << start << 0
                             << 0 << false;
    QTest::newRow("keypad A") << int(Qt::Key_A) << keypad << everyButton << false << start << 0
                              << 0 << false;
    QTest::newRow("control 4") << int(Qt::Key_4) << control << everyButton << false << start << 0
                               << 0 << false;
}

void TestNotePalette::keypad()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, mask);
    QFETCH(bool, taken);
    QFETCH(Selection, expected);
    QFETCH(int, zoomIns);
    QFETCH(int, zoomOuts);
    QFETCH(bool, emits);
    PaletteWindow window{TNotePaletteOptions(mask)};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The spies are installed before the key is sent, as they record just what is emitted from
    // then on.
    QSignalSpy selections(window.palette, &TfrmNotePalette::selectionChanged);
    QSignalSpy ins(window.palette, &TfrmNotePalette::zoomIn);
    QSignalSpy outs(window.palette, &TfrmNotePalette::zoomOut);
    QTest::keyClick(window.palette, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Each key press ends in one of two places, so the count in the window is 0 when the palette
    // takes it and 1 when it does not.
    QCOMPARE(window.keysPassedOn, taken ? 0 : 1);
    QCOMPARE(ins.count(), zoomIns);
    QCOMPARE(outs.count(), zoomOuts);
    // A key whose button is disabled changes nothing and says nothing.
    QCOMPARE(selections.count(), emits ? 1 : 0);
    // Called after the counts were checked, since it adds an emission itself. It makes the
    // selection readable for keys that emit nothing.
    window.palette->emitSelection();
    QCOMPARE(lastSelection(selections).text(), expected.text());
}

void TestNotePalette::tupletRatio_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");

    QTest::newRow("accepted 5:4") << true << 5 << 4;
    QTest::newRow("cancelled keeps 3:2") << false << 3 << 2;
}

void TestNotePalette::tupletRatio()
{
    QFETCH(bool, accept);
    QFETCH(int, left);
    QFETCH(int, right);
    PaletteWindow window{TNotePaletteOptions(everyButton)};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(window.palette, &TfrmNotePalette::selectionChanged);
    bool opened = false;
    // Installed before the click because the dialog is modal: the click does not return until the
    // dialog has closed. For the same reason the handler can refer to a local variable of this
    // function.
    onNextModal<TfrmInputTuplet>([&opened, accept](TfrmInputTuplet *dialog) {
        opened = true;
        int l = 0;
        int r = 0;
        // The dialog opens with the ratio the palette holds, 3:2 at the start.
        dialog->values(l, r);
        QCOMPARE(l, 3);
        QCOMPARE(r, 2);
        if (accept) {
            dialog->setValues(5, 4);
            // Closing the dialog takes its values over; reject() is the way that drops them.
            dialog->close();
        } else {
            dialog->reject();
        }
    });
    window.click("btnTuplet");
    QVERIFY(opened);
    // One selection is emitted whether the dialog was accepted or cancelled. Cancelling keeps 3:2
    // and still leaves the button checked.
    QCOMPARE(spy.count(), 1);
    const Selection s = lastSelection(spy);
    QCOMPARE(s.tupletLeft, left);
    QCOMPARE(s.tupletRight, right);
    QVERIFY(window.button("btnTuplet")->isChecked());

    // Unchecking asks nothing and leaves the ratio out of the selection.
    window.click("btnTuplet");
    QCOMPARE(lastSelection(spy).tupletLeft, 0);
    // The ratio stays in the palette while the button is off, though the selection reports 0.
    QCOMPARE(window.palette->tupletLeft(), left);
}

void TestNotePalette::setDurationAndDots_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("dots");
    QTest::addColumn<int>("expectedDuration");
    QTest::addColumn<int>("expectedDots");

    QTest::newRow("dotted half") << everyButton << 2 << 1 << 2 << 1;
    QTest::newRow("double-dotted quarter") << everyButton << 4 << 2 << 4 << 2;
    // The whole note set by the first call remains, because a disabled 8th cannot be selected.
    QTest::newRow("disabled value stays") << (everyButton & ~Bit::Eighth) << 8 << 0 << 1 << 0;
    QTest::newRow("disabled dot stays off") << (everyButton & ~Bit::Dot2) << 4 << 2 << 4 << 0;
    QTest::newRow("unknown value") << everyButton << 3 << 0 << 1 << 0;
}

void TestNotePalette::setDurationAndDots()
{
    QFETCH(int, mask);
    QFETCH(int, duration);
    QFETCH(int, dots);
    QFETCH(int, expectedDuration);
    QFETCH(int, expectedDots);
    TfrmNotePalette palette(nullptr);
    palette.setOptions(TNotePaletteOptions(mask));
    QSignalSpy spy(&palette, &TfrmNotePalette::selectionChanged);
    // Another dot first: the palette keeps one dot at most.
    palette.setDurationAndDots(1, dots == 2 ? 1 : 2);
    palette.setDurationAndDots(duration, dots);
    // Each call emits once, including calls that ask for a disabled or unknown value.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(lastSelection(spy).duration, expectedDuration);
    if (expectedDots != 0 || dots == 0)
        QCOMPARE(lastSelection(spy).dots, expectedDots);
    // Asking for 0 dots clears whatever dot the row left behind.
    palette.setDurationAndDots(expectedDuration, 0);
    QCOMPARE(lastSelection(spy).dots, 0);
}

void TestNotePalette::voicesAndSilentClearing()
{
    PaletteWindow window{TNotePaletteOptions(everyButton)};
    TfrmNotePalette *palette = window.palette;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(palette, &TfrmNotePalette::selectionChanged);

    // The arguments are voice 1, then voice 2. Disabling the checked voice moves the selection to
    // the other one and emits.
    palette->setVoicesEnabled(false, true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(lastSelection(spy).voice, 2);
    QVERIFY(!window.button("btnVoice1")->isEnabled());
    // Once voice 1 is available again the palette goes back to it, which is a change and emits.
    palette->setVoicesEnabled(true, true);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(lastSelection(spy).voice, 1);
    // Voice 1 is checked, so losing voice 2 changes nothing in the selection and the count stays
    // at 2.
    palette->setVoicesEnabled(true, false);
    QCOMPARE(spy.count(), 2);

    window.click("btnTie");
    // Accepts the dialog with the ratio it opens with; the test needs no more than a checked
    // tuplet button.
    onNextModal<TfrmInputTuplet>([](TfrmInputTuplet *dialog) { dialog->close(); });
    window.click("btnTuplet");
    const int before = spy.count();
    // Unchecks both buttons without a signal, which sets it apart from a click on either of them.
    palette->clearTieAndTuplet();
    QCOMPARE(spy.count(), before);
    QVERIFY(!window.button("btnTie")->isChecked());
    QVERIFY(!window.button("btnTuplet")->isChecked());

    // A disabled rest button also blocks its key on the number pad.
    palette->setRestEnabled(false);
    QTest::keyClick(palette, Qt::Key_0, Qt::KeypadModifier);
    QVERIFY(!window.button("btnRest")->isChecked());

    window.click("btnSharp");
    window.click("btnDot1");
    // Takes a duration code. Choosing the 8th this way clears the sharp and the dot set just
    // before, leaving a plain value.
    palette->selectButton(8);
    const Selection s = lastSelection(spy);
    QCOMPARE(s.text(), (Selection{1, 8, 0, false, 0, 0, 0, false}.text()));
    // Leaves no value checked, reported as a duration of -1.
    palette->clearSelection();
    QCOMPARE(lastSelection(spy).duration, -1);
}

void TestNotePalette::restrictDurations_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QString>("grouping");
    QTest::addColumn<int>("checkedBefore");
    QTest::addColumn<QList<int>>("enabled");
    QTest::addColumn<int>("checked");

    // The grouping lists the beats of each group, and the value offered fills a group: one quarter
    // in 4/4 is a quarter, two are a half, and two halves in 2/2 are a whole note.
    QTest::newRow("4/4 in crotchets") << int(T::ts44) << "1,1,1,1" << 1 << QList<int>({4}) << 4;
    QTest::newRow("4/4 in halves") << int(T::ts44) << "2,2" << 1 << QList<int>({2}) << 2;
    // No undotted value lasts three quarters, and the quarter is offered for this uneven grouping.
    QTest::newRow("3+1 keeps the checked quarter")
        << int(T::ts44) << "3,1" << 4 << QList<int>({4}) << 4;
    QTest::newRow("2/2 as one bar") << int(T::ts22) << "2" << 4 << QList<int>({1}) << 1;
    // A group of three 8ths lasts a dotted quarter. Two thirds of that are two 8ths, hence the
    // plain quarter.
    QTest::newRow("6/8 offers two thirds of its beat")
        << int(T::ts68) << "3,3" << 8 << QList<int>({4}) << 4;
    QTest::newRow("4/2 in halves") << int(T::ts42) << "2,2" << 4 << QList<int>({1}) << 1;
    // Four halves make a breve, code 5. Its button is enabled but not checked, so the reported
    // duration is -1.
    QTest::newRow("4/2 offers the breve but checks no breve")
        << int(T::ts42) << "4" << 4 << QList<int>({5}) << -1;
    QTest::newRow("a grouping beyond the bar offers nothing")
        << int(T::ts44) << "5" << 4 << QList<int>() << -1;
}

void TestNotePalette::restrictDurations()
{
    QFETCH(int, timeSig);
    QFETCH(QString, grouping);
    QFETCH(int, checkedBefore);
    QFETCH(QList<int>, enabled);
    QFETCH(int, checked);
    TfrmNotePalette palette(nullptr);
    palette.setOptions(TNotePaletteOptions(everyButton));
    // Done before the spy is installed, so that the single emission counted below comes from
    // restrictDurations().
    palette.setDurationAndDots(checkedBefore, 0);
    QSignalSpy spy(&palette, &TfrmNotePalette::selectionChanged);
    palette.restrictDurations(timeSig, grouping);
    // One emission even when the checked value stays the same, as in the 3+1 row.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(lastSelection(spy).duration, checked);
    // Goes through all seven value buttons, so a button enabled by mistake fails as well as one
    // that is missing.
    for (int duration : {1, 2, 4, 8, 16, 32, 5}) {
        const auto *b =
            palette.findChild<QToolButton *>(QStringLiteral("btnDur%1").arg(duration));
        QVERIFY2(b->isEnabled() == enabled.contains(duration),
                 qPrintable(QString::number(duration)));
    }
}

void TestNotePalette::stateRoundTripInADocument()
{
    // One button is left out, so the enabled mask differs from the full one and must survive the
    // trip as well.
    PaletteWindow window{TNotePaletteOptions(everyButton & ~Bit::DoubleFlat)};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    onNextModal<TfrmInputTuplet>([](TfrmInputTuplet *dialog) {
        dialog->setValues(7, 4);
        dialog->close();
    });
    // The dot is clicked after the 8th, as a change of value can clear dots. The tuplet click runs
    // the handler installed above.
    for (const char *name : {"btnDur8", "btnTuplet", "btnFlat", "btnVoice2", "btnDot1", "btnTie"})
        window.click(name);
    const TNotePaletteOptions enabled = window.palette->enabledOptions();
    const TNotePaletteOptions pressed = window.palette->pressedOptions();
    QCOMPARE(pressed.mask, int(Bit::Eighth | Bit::Tuplet | Bit::Flat | Bit::Voice2 | Bit::Dot1
                               | Bit::Tie));
    QCOMPARE(pressed.tupletLeft, 7);

    const QByteArray document = paletteDocument(*window.palette);
    QVERIFY(document.contains("<palette-enabled"));
    QVERIFY(document.contains("tuplet-left=\"7\""));
    // The score itself passes the palette by.
    TNotationScore score;
    // Reading the same document as a score must succeed, with the palette element as no obstacle.
    QCOMPARE(TNotationDocument::readXml(score, document), QString());

    // Starts from a different mask, so equal options afterwards can come from the document alone.
    TfrmNotePalette copy(TNotePaletteOptions(Bit::Whole), nullptr);
    QSignalSpy spy(&copy, &TfrmNotePalette::selectionChanged);
    QCOMPARE(readPaletteDocument(document, copy), QString());
    QCOMPARE(copy.enabledOptions(), enabled);
    QCOMPARE(copy.pressedOptions(), pressed);
    copy.emitSelection();
    // In order: voice 2, an 8th with one dot, no rest, a flat, seven in the time of four, and a
    // tie.
    QCOMPARE(lastSelection(spy).text(), (Selection{2, 8, 1, false, 2, 7, 4, true}.text()));
    // Writing the copy again must give the same bytes, so nothing is lost or reordered in either
    // direction.
    QCOMPARE(paletteDocument(copy), document);
}

void TestNotePalette::stateErrors_data()
{
    QTest::addColumn<QByteArray>("palette");
    QTest::addColumn<QString>("error");

    // Each row holds the content of the palette element and the exact text that readState() has to
    // return.
    QTest::newRow("other child") << QByteArray("<palette-enabled/><palette-other/>")
                                 << "Unexpected palette element name palette-other";
    QTest::newRow("other attribute") << QByteArray("<palette-pressed note-3=\"yes\"/>")
                                     << "Unrecognised palette attribute name=note-3 value=yes";
    QTest::newRow("not a number") << QByteArray("<palette-enabled tuplet-left=\"x\"/>")
                                  << "Unexpected palette tuplet-left x";
    // A tuplet part of 0 is refused like a word is; the next row does the same with 11, just above
    // the largest part allowed.
    QTest::newRow("a ratio of nought") << QByteArray("<palette-enabled tuplet-right=\"0\"/>")
                                       << "Unexpected palette tuplet-right 0";
    QTest::newRow("a ratio above ten") << QByteArray("<palette-enabled tuplet-left=\"11\"/>")
                                       << "Unexpected palette tuplet-left 11";
    QTest::newRow("a child inside") << QByteArray("<palette-enabled><x/></palette-enabled>")
                                    << "Unexpected palette-enabled sub element name x";
    // An attribute switches its bit on with "yes" and with neither "no" nor "maybe", and unknown
    // words are no error.
    QTest::newRow("no and other values leave the bit off")
        << QByteArray("<palette-enabled note-4=\"no\" note-8=\"maybe\" voice-1=\"yes\"/>")
        << QString();
}

void TestNotePalette::stateErrors()
{
    QFETCH(QByteArray, palette);
    QFETCH(QString, error);
    TfrmNotePalette form(nullptr);
    // Builds by hand the same nesting that paletteDocument() writes, so the reading helper can be
    // used for broken input as well.
    const QByteArray document = "<?xml version=\"1.0\"?><notation version=\"2\"><palette>"
        + palette + "</palette></notation>";
    QCOMPARE(readPaletteDocument(document, form), error);
    // The mask ends up as voice 1 alone, so reading replaces the palette's starting mask instead
    // of adding to it.
    if (error.isEmpty())
        QCOMPARE(form.enabledOptions().mask, int(Bit::Voice1));
}

void TestNotePalette::followsItsParent()
{
    QWidget parent;
    parent.setGeometry(100, 80, 300, 200);
    // Qt::Tool makes the palette a window of its own although it has a parent, so its position is
    // in screen coordinates.
    auto *palette = new TfrmNotePalette(TNotePaletteOptions(everyButton), &parent, Qt::Tool);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // Not the first time the parent shows.
    QVERIFY(!palette->isVisible());
    // Hiding and showing the parent again is what brings the palette up.
    parent.hide();
    parent.show();
    QVERIFY(palette->isVisible());
    parent.move(150, 90);
    // The palette docks at the right edge of the parent. Without a window frame, a parent 300 wide
    // at 150,90 puts it at x 450, y 90; after the resize to 400 the x becomes 550. The comparison
    // retries because window moves arrive through the event loop.
    QTRY_COMPARE(palette->pos(),
                 QPoint(parent.geometry().x() + parent.frameGeometry().width(),
                        parent.geometry().y()));
    const QSize size = palette->size();
    parent.resize(400, 250);
    QTRY_COMPARE(palette->x(), parent.geometry().x() + parent.frameGeometry().width());
    // Resizing the parent moves the palette but must not resize it.
    QCOMPARE(palette->size(), size);
    parent.hide();
    QVERIFY(!palette->isVisible());
}

void TestNotePalette::layouts_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("hidden");

    const QStringList zoom{"btnHideSizeGrip", "btnZoomIn", "btnZoomOut"};
    // The lists of hidden buttons build on each other: first the zoom and grip buttons, then
    // values, dots, rest, tie and tuplet, then the voices, and finally the natural.
    QStringList notAccidentalsOrVoices = zoom;
    notAccidentalsOrVoices << "btnDot1" << "btnDot2" << "btnDur1" << "btnDur16" << "btnDur2"
                           << "btnDur32" << "btnDur4" << "btnDur5" << "btnDur8" << "btnRest"
                           << "btnTie" << "btnTuplet";
    const QStringList notAccidentals =
        notAccidentalsOrVoices + QStringList{"btnVoice1", "btnVoice2"};
    const QStringList notAltering = notAccidentals + QStringList{"btnNatural"};
    QTest::newRow("0 six rows") << 0 << 6 << QStringList();
    QTest::newRow("1 strip") << 1 << 2 << zoom;
    QTest::newRow("2 accidentals") << 2 << 2 << notAccidentals;
    QTest::newRow("3 altering accidentals") << 3 << 2 << notAltering;
    QTest::newRow("4 accidentals and voices") << 4 << 2 << notAccidentalsOrVoices;
}

void TestNotePalette::layouts()
{
    QFETCH(int, layout);
    QFETCH(int, rows);
    QFETCH(QStringList, hidden);
    StyleSheetInForce styleSheet;
    // Two buttons are disabled but not listed as hidden, so the test also shows that disabled
    // buttons keep their place.
    TfrmNotePalette palette(TNotePaletteOptions(everyButton & ~(Bit::Voice2 | Bit::DoubleFlat)),
                            nullptr);
    // Checks a quarter and a dot, so that the pictures contain pressed buttons as well as plain
    // and disabled ones.
    palette.setDurationAndDots(4, 1);
    palette.setButtonLayout(layout);
    QCOMPARE(palette.buttonLayout(), layout);
    QCOMPARE(palette.property("buttonLayout").toInt(), layout);
    palette.show();
    palette.adjustSize();
    QVERIFY(QTest::qWaitForWindowExposed(&palette));

    QStringList expectedVisible;
    // Derives the expected names from the buttons that exist, so a layout hiding one button too
    // many or too few shows up in the comparison.
    for (const QToolButton *b : palette.findChildren<QToolButton *>()) {
        if (!hidden.contains(b->objectName()))
            expectedVisible << b->objectName();
    }
    expectedVisible.sort();
    QCOMPARE(visibleButtons(palette), expectedVisible);
    auto *grid = qobject_cast<QGridLayout *>(palette.layout());
    // Collects the distinct rows in use. The grid also reports items whose widgets are hidden, so
    // buttons a layout leaves out must not occupy further rows.
    QSet<int> gridRows;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        gridRows.insert(row);
    }
    QCOMPARE(gridRows.size(), rows);

    const WidgetPicture picture(&palette, QStringLiteral("notepalette-layout%1").arg(layout));
    // Saved first, so that a failed comparison leaves a picture for each layout to look at.
    QVERIFY(picture.image().save(QStringLiteral("notepalette-layout%1.png").arg(layout)));
    const QString error = TReferenceImage::check(
        picture.image(),
        QStringLiteral(KORVEL_TEST_SOURCE_DIR "/references/notepalette-layout%1.pgm").arg(layout));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

KORVEL_TEST_MAIN(TestNotePalette)
#include "tst_notepalette.moc"
