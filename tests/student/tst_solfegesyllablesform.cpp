// The syllable-names dialog on a copy of a solfege set: the set of the do
// style in its 17 boxes, the names stored trimmed, Restore Defaults, the
// close refused while a box is empty, and when the edited copy replaces the
// caller's syllables.

#include "data/db/databaseconstants.h"
#include "student/solfegesyllablesform.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using FormAction = std::function<void(TSolfegeSyllablesForm *)>;

// Compared whole with the recorded message, so it must follow the dialog's wording exactly.
const QString emptyBoxWarning = QStringLiteral("You must put text into all of the boxes.");

// Both movable styles, do on a degree and do on the major tonic, share one set; only fixed do has
// its own.
int setOf(int doStyle)
{
    return doStyle == TSolfegeSyllables::FixedDo ? TSolfegeSyllables::FixedSet
                                                 : TSolfegeSyllables::MovableSet;
}

// Syllables of the do style whose first names differ from the defaults in
// both sets.
TSolfegeSyllables changedSyllables(int doStyle)
{
    // The indexes are set, degree less one, and form, so [0][0] is the plain 1st degree, shown in
    // the box "base1". Both sets are altered so that closing() can see whether Restore Defaults
    // reaches the set not on show.
    TSolfegeSyllables syllables;
    syllables.doStyle = doStyle;
    syllables.syllables[TSolfegeSyllables::FixedSet][0][0] = QStringLiteral("Ut");
    syllables.syllables[TSolfegeSyllables::MovableSet][0][0] = QStringLiteral("ut");
    return syllables;
}

} // namespace

// Covers the dialog in two ways: built directly to look at its boxes, and run through execute() to
// see what closing it does to the caller's syllables. For a modal run, the action on the dialog is
// queued before execute() is called.
class TestSolfegeSyllablesForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheSetOfTheDoStyle_data();
    void showsTheSetOfTheDoStyle();
    void closing_data();
    void closing();
    void anEmptyBoxKeepsTheDialogOpen();
    void boxesTakeTheColumnsLength();
    void pictureOnScreen();

private:
    // Lives as long as the test object, so the database stays there for every dialog the tests
    // build.
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestSolfegeSyllablesForm::initTestCase()
{
    // Takes the main connection name and is made before the first dialog.
    m_seed = std::make_unique<SeedDatabase>(mainConnectionName);
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestSolfegeSyllablesForm::showsTheSetOfTheDoStyle_data()
{
    QTest::addColumn<int>("doStyle");
    QTest::newRow("fixed do") << int(TSolfegeSyllables::FixedDo);
    QTest::newRow("do on a degree") << int(TSolfegeSyllables::DoOnDegree);
    QTest::newRow("do on the major tonic") << int(TSolfegeSyllables::DoOnMajorTonic);
}

// Seventeen boxes, one for each chromatic syllable of the set in use; the
// raised 3rd and 7th and the lowered 1st and 4th have none.
void TestSolfegeSyllablesForm::showsTheSetOfTheDoStyle()
{
    QFETCH(int, doStyle);
    TSolfegeSyllables syllables;
    syllables.doStyle = doStyle;
    TSolfegeSyllablesForm form(nullptr);
    form.setSyllables(syllables);
    // Seven degrees in three forms make 21, less the four that have no box.
    QCOMPARE(form.findChildren<QLineEdit *>().size(), 17);
    const int set = setOf(doStyle);
    for (int degree = 1; degree <= TSolfegeSyllables::DegreeCount; ++degree) {
        for (int kind = 0; kind < TSolfegeSyllables::FormCount; ++kind) {
            // The 3rd and 4th degrees, and the 7th and 1st, lie a semitone apart, so raising the
            // lower or lowering the upper gives a neighbour that already has a box.
            const bool missing = (kind == TSolfegeSyllables::RaisedForm
                                  && (degree == 3 || degree == 7))
                                 || (kind == TSolfegeSyllables::LoweredForm
                                     && (degree == 1 || degree == 4));
            // syllableEdit counts degrees from 1 while the array counts from 0, hence degree - 1
            // below. A missing form must give null, not an empty box.
            QLineEdit *box = form.syllableEdit(degree, kind);
            QCOMPARE(box == nullptr, missing);
            if (box)
                QCOMPARE(box->text(), syllables.syllables[set][degree - 1][kind]);
        }
    }
    // Ties the object names to degree and form; closing() finds its boxes by these names.
    QCOMPARE(form.findChild<QLineEdit *>("sharp4")->text(),
             doStyle == TSolfegeSyllables::FixedDo ? QString("Fa #") : QString("fi"));
    QCOMPARE(form.findChild<QLineEdit *>("flat7")->text(),
             doStyle == TSolfegeSyllables::FixedDo ? QString("Si b") : QString("te"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Solfege Syllable Names"));
    QCOMPARE(form.findChild<QLabel *>("windowCaption")->text(), QStringLiteral("Syllable Names"));
}

// An empty "box" means that nothing is typed. "base1" is the name expected for the plain 1st
// degree of the set in use, so it stays "do" when another box such as "sharp4" is edited. Style 0
// uses the fixed set, 1 and 2 the movable one.
void TestSolfegeSyllablesForm::closing_data()
{
    QTest::addColumn<int>("doStyle");
    QTest::addColumn<bool>("startChanged");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("restoreDefaults");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("base1");

    QTest::newRow("untouched") << 0 << false << "" << "" << false << false << "Do";
    // Trimming turns " Do " back into "Do", equal to what was there, so execute() must report no
    // change.
    QTest::newRow("\" Do \" is stored trimmed, no change")
        << 0 << false << "base1" << " Do " << false << false << "Do";
    QTest::newRow("fixed set renamed") << 0 << false << "base1" << "Ut" << false << true << "Ut";
    QTest::newRow("movable set renamed") << 1 << false << "sharp4" << "fa#" << false << true
                                         << "do";
    QTest::newRow("movable set of do on the tonic")
        << 2 << false << "flat2" << "rah" << false << true << "do";
    QTest::newRow("defaults restored over changes")
        << 0 << true << "" << "" << true << true << "Do";
    // Restoring defaults over defaults reports no change, so the result comes from comparing the
    // syllables and not from the button having been clicked.
    QTest::newRow("defaults restored over the defaults")
        << 1 << false << "" << "" << true << false << "do";
}

void TestSolfegeSyllablesForm::closing()
{
    QFETCH(int, doStyle);
    QFETCH(bool, startChanged);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, restoreDefaults);
    QFETCH(bool, changed);
    QFETCH(QString, base1);

    TSolfegeSyllables syllables;
    if (startChanged)
        syllables = changedSyllables(doStyle);
    // Set here as well because an unchanged start does not go through changedSyllables.
    syllables.doStyle = doStyle;
    const TSolfegeSyllables before = syllables;
    const int set = setOf(doStyle);
    TMessageBoxRecorder boxes;
    bool shown = false;
    // Must be queued before execute(), which does not return until the dialog closes. The captured
    // locals are still alive then, since execute() returns inside this function.
    onNextModal<TSolfegeSyllablesForm>([&](TSolfegeSyllablesForm *form) {
        shown = true;
        if (!box.isEmpty())
            typeIntoLineEdit(form->findChild<QLineEdit *>(box), typed);
        if (restoreDefaults)
            QTest::mouseClick(form->restoreDefaultsButton(), Qt::LeftButton);
        form->close();
    });
    QCOMPARE(TSolfegeSyllablesForm::execute(syllables, nullptr), changed);
    // Without this check, a row expecting no change could pass although the action never ran.
    QVERIFY(shown);
    // None of these rows leaves a box empty, so closing must bring up no message.
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(syllables.syllables[set][0][0], base1);
    QCOMPARE(syllables.doStyle, doStyle);
    if (!changed) {
        QVERIFY(syllables.sameSyllables(before, TSolfegeSyllables::FixedSet));
        QVERIFY(syllables.sameSyllables(before, TSolfegeSyllables::MovableSet));
    } else if (restoreDefaults) {
        // The restored copy replaces the caller's in both sets.
        const TSolfegeSyllables defaults;
        // The two sets are numbered 0 and 1, so 1 - set is the one not on show. It began with a
        // changed first name and must be back at its default although the dialog never displayed
        // it.
        QVERIFY(syllables.sameSyllables(defaults, 1 - set));
    } else {
        // A change of the set in use leaves the other set as it was.
        QVERIFY(syllables.sameSyllables(before, 1 - set));
    }
    // Index 3 is the 4th degree; the row types "fa#" and expects it in the raised form there.
    if (box == QLatin1String("sharp4"))
        QCOMPARE(syllables.syllables[set][3][TSolfegeSyllables::RaisedForm], typed);
}

// Clearing "Fa #" and closing: the warning, the dialog still open; a name
// typed in lets it close.
void TestSolfegeSyllablesForm::anEmptyBoxKeepsTheDialogOpen()
{
    TSolfegeSyllables syllables;
    TMessageBoxRecorder boxes;
    bool stayedOpen = false;
    onNextModal<TSolfegeSyllablesForm>([&](TSolfegeSyllablesForm *form) {
        QLineEdit *sharp4 = form->findChild<QLineEdit *>("sharp4");
        // Names are trimmed, so three spaces count as an empty box.
        typeIntoLineEdit(sharp4, QStringLiteral("   "));
        form->close();
        // Read right after the refused close; the QVERIFY has to wait until execute() has
        // returned.
        stayedOpen = form->isVisible();
        typeIntoLineEdit(sharp4, QStringLiteral("Fi"));
        form->close();
    });
    // "Fi" replaces "Fa #", so the second close counts as a change.
    QVERIFY(TSolfegeSyllablesForm::execute(syllables, nullptr));
    QVERIFY(stayedOpen);
    // Exactly one warning: the first close brings it up, and the second passes without another.
    QCOMPARE(boxes.texts(), QStringList{emptyBoxWarning});
    QCOMPARE(syllables.syllables[TSolfegeSyllables::FixedSet][3][TSolfegeSyllables::RaisedForm],
             QStringLiteral("Fi"));
}

// A box never takes more than the seed's syllable column holds.
void TestSolfegeSyllablesForm::boxesTakeTheColumnsLength()
{
    TSolfegeSyllablesForm form(nullptr);
    // Read from the seed database rather than written as a number, so the test follows the column
    // if its length changes.
    const int expected = TSolfegeSyllables::syllableMaxLength(m_seed->database());
    QVERIFY(expected > 0);
    for (const QLineEdit *box : form.findChildren<QLineEdit *>())
        QCOMPARE(box->maxLength(), expected);
}

void TestSolfegeSyllablesForm::pictureOnScreen()
{
    // Text widths depend on the fonts, so the measurements are skipped on other platforms, such as
    // offscreen.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Declared before the form, so it exists when the form is built and is destroyed after it.
    const StyleSheetInForce style;
    TSolfegeSyllablesForm form(nullptr);
    TSolfegeSyllables syllables;
    syllables.doStyle = TSolfegeSyllables::FixedDo;
    form.setSyllables(syllables);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QList<const QWidget *> shown{form.findChild<QLabel *>("windowCaption"),
                                 form.restoreDefaultsButton()};
    for (const QLineEdit *box : form.findChildren<QLineEdit *>()) {
        shown << box;
        // The longest default syllable fits its box.
        QVERIFY2(box->width() > box->fontMetrics().horizontalAdvance(QStringLiteral("Sol #")),
                 qPrintable(box->objectName()));
    }
    // Comparing with an empty string, rather than testing for one, puts the helper's answer into
    // the failure message.
    QCOMPARE(widgetNotShownWhole(shown), QString());
    // The 7th degree at the top, the lowered forms to the left.
    QVERIFY(form.findChild<QLineEdit *>("base7")->y() < form.findChild<QLineEdit *>("base1")->y());
    QVERIFY(form.findChild<QLineEdit *>("flat6")->x() < form.findChild<QLineEdit *>("base6")->x());
    QVERIFY(form.findChild<QLineEdit *>("sharp6")->x() > form.findChild<QLineEdit *>("base6")->x());
    // Comes last, so a picture is saved only when the layout checks have passed.
    QVERIFY(saveScreenshot(&form, "solfegesyllablesform"));
}

KORVEL_TEST_MAIN(TestSolfegeSyllablesForm)
#include "tst_solfegesyllablesform.moc"
