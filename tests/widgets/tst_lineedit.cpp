/*
 * Drives the line edits with simulated keys, paste and input method events, and checks the text,
 * cursor, undo history and signals that result. init builds a page with the field under test above
 * a plain QLineEdit, which serves as a place to move the focus to and as a model for the picture.
 * The page has to be active before keys and focus changes behave as they do for a user. Tests of
 * the delayed signal use real waits, so they depend on time.
 */
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/lineedit.h"
#include "widgets/lineeditupper.h"
#include "widgets/uppercasevalidator.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

class TestLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void textSetByCodeIsNeverReported();
    void burstOfTypingGivesOneDelayedSignal();
    void switchingTheDelayOffLetsAPendingSignalArrive();
    void typedLettersTurnUpperCase_data();
    void typedLettersTurnUpperCase();
    void forcingUpperCaseConvertsThePresentText();
    void focusSelectsAllWhenAsked_data();
    void focusSelectsAllWhenAsked();
    void upperLineEditFollowsItsFlag();
    void upperCaseKeepsTheUndoHistory_data();
    void upperCaseKeepsTheUndoHistory();
    void validatorAlwaysAccepts_data();
    void validatorAlwaysAccepts();
    void propertiesForDesignerForms();
    void typedTextLooksLikeUpperCaseText();

private:
    QWidget *m_page = nullptr;
    TLineEdit *m_edit = nullptr;
    // A plain field with none of the special behaviour.
    QLineEdit *m_other = nullptr;
};

void TestLineEdit::init()
{
    m_page = new QWidget;
    auto *layout = new QVBoxLayout(m_page);
    m_edit = new TLineEdit(m_page);
    m_other = new QLineEdit(m_page);
    layout->addWidget(m_edit);
    layout->addWidget(m_other);
    m_page->show();
    QApplication::setActiveWindow(m_page);
    // A widget gets the keyboard focus only in an active window, so setFocus follows this wait.
    QVERIFY(QTest::qWaitForWindowActive(m_page));
    m_edit->setFocus();
}

void TestLineEdit::cleanup()
{
    // Takes along both fields and any further one that a test created on the page.
    delete m_page;
    m_page = nullptr;
}

void TestLineEdit::textSetByCodeIsNeverReported()
{
    m_edit->setDelayedEditedSignal(true);
    QSignalSpy delayed(m_edit, &TLineEdit::textEditedDelayed);
    m_edit->setText(QStringLiteral("by code"));
    // Longer than the field's delay, so a signal wrongly started by setText would have arrived by
    // now.
    QTest::qWait(700);
    QCOMPARE(delayed.count(), 0);
    // Without typing the field has not even a timer among its children.
    QVERIFY(!m_edit->findChild<QTimer *>());
}

void TestLineEdit::burstOfTypingGivesOneDelayedSignal()
{
    m_edit->setDelayedEditedSignal(true);
    QSignalSpy delayed(m_edit, &TLineEdit::textEditedDelayed);
    QElapsedTimer sinceLastKey;
    // Stays below the limit checked at the end if the signal never comes.
    qint64 signalledAfter = -1;
    connect(m_edit, &TLineEdit::textEditedDelayed, this,
            [&] { signalledAfter = sinceLastKey.elapsed(); });

    for (const QChar letter : QStringLiteral("scale")) {
        QTest::keyClick(m_edit, letter.toLatin1());
        // Started after the key was handled, a little later than the field's own wait, so the
        // measured time comes out slightly short.
        sinceLastKey.start();
        QTest::qWait(100);
    }
    // Five letters with 100 ms after each make about half a second since the first; no signal yet
    // shows that each key starts the wait anew.
    QCOMPARE(delayed.count(), 0);
    QTRY_COMPARE(delayed.count(), 1);
    // Time enough for a second signal, which must not come.
    QTest::qWait(700);
    QCOMPARE(delayed.count(), 1);
    QVERIFY2(signalledAfter >= 450, qPrintable(QString::number(signalledAfter)));
    QCOMPARE(m_edit->text(), QStringLiteral("scale"));
}

void TestLineEdit::switchingTheDelayOffLetsAPendingSignalArrive()
{
    m_edit->setDelayedEditedSignal(true);
    QSignalSpy delayed(m_edit, &TLineEdit::textEditedDelayed);
    QTest::keyClick(m_edit, Qt::Key_A);
    // The letter typed before still gets its signal; the one typed afterwards gets none.
    m_edit->setDelayedEditedSignal(false);
    QTRY_COMPARE(delayed.count(), 1);
    QTest::keyClick(m_edit, Qt::Key_B);
    QTest::qWait(700);
    QCOMPARE(delayed.count(), 1);
}

void TestLineEdit::typedLettersTurnUpperCase_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");

    QTest::newRow("at the end") << QStringLiteral("AB") << 2 << QStringLiteral("cd") << QStringLiteral("ABCD") << 4;
    // The cursor ends at 3, right behind the new letter. A conversion by plain setText would leave
    // it at the end, at 5.
    QTest::newRow("in the middle") << QStringLiteral("ABCD") << 2 << QStringLiteral("x")
                                   << QStringLiteral("ABXCD") << 3;
    QTest::newRow("empty field") << QString() << 0 << QStringLiteral("dur") << QStringLiteral("DUR") << 3;
}

void TestLineEdit::typedLettersTurnUpperCase()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);

    m_edit->setForceUppercase(true);
    m_edit->setText(before);
    m_edit->setCursorPosition(cursor);
    QTest::keyClicks(m_edit, typed);
    QCOMPARE(m_edit->text(), after);
    QCOMPARE(m_edit->cursorPosition(), cursorAfter);
}

void TestLineEdit::forcingUpperCaseConvertsThePresentText()
{
    m_edit->setText(QStringLiteral("mixed Case"));
    m_edit->setCursorPosition(3);
    m_edit->setForceUppercase(true);
    QCOMPARE(m_edit->text(), QStringLiteral("MIXED CASE"));
    QCOMPARE(m_edit->cursorPosition(), 3);
    // Set while the flag is on, yet it stays in lower case: the flag converts the text present
    // when it is switched on and what is typed later, not text set by code.
    m_edit->setText(QStringLiteral("lower"));
    m_edit->setForceUppercase(false);
    QCOMPARE(m_edit->text(), QStringLiteral("lower"));
    QTest::keyClicks(m_edit, QStringLiteral("ab"));
    QCOMPARE(m_edit->text(), QStringLiteral("lowerab"));
}

void TestLineEdit::focusSelectsAllWhenAsked_data()
{
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("expected");
    QTest::newRow("on") << true << QStringLiteral("Bach chorales");
    QTest::newRow("off") << false << QString();
}

void TestLineEdit::focusSelectsAllWhenAsked()
{
    QFETCH(bool, selectAll);
    QFETCH(QString, expected);
    m_edit->setSelectAllOnFocus(selectAll);
    m_edit->setText(QStringLiteral("Bach chorales"));
    m_edit->deselect();
    // init left the focus in the tested field, so it has to leave first; otherwise setFocus would
    // change nothing.
    m_other->setFocus();
    QTRY_VERIFY(m_other->hasFocus());
    // Not by Tab, which selects everything in any line edit.
    m_edit->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(m_edit->hasFocus());
    QCOMPARE(m_edit->selectedText(), expected);
}

void TestLineEdit::upperLineEditFollowsItsFlag()
{
    auto *upper = new TLineEditUpper(m_page);
    m_page->layout()->addWidget(upper);
    QVERIFY(upper->forceUpper());
    upper->setFocus();
    QTest::keyClicks(upper, QStringLiteral("school1a"));
    QCOMPARE(upper->text(), QStringLiteral("SCHOOL1A"));

    upper->setForceUpper(false);
    QTest::keyClicks(upper, QStringLiteral("bc"));
    QCOMPARE(upper->text(), QStringLiteral("SCHOOL1Abc"));
    // Switching the flag on again converts the letters typed in between.
    upper->setForceUpper(true);
    QCOMPARE(upper->text(), QStringLiteral("SCHOOL1ABC"));
}

void TestLineEdit::upperCaseKeepsTheUndoHistory_data()
{
    QTest::addColumn<bool>("loginField");
    QTest::addColumn<QString>("way");
    // Two kinds of field times three ways of entering text give six rows.
    for (const bool login : {false, true}) {
        const char *field = login ? "login field" : "search field";
        for (const char *way : {"typed", "pasted", "composed"})
            QTest::addRow("%s, %s", field, way) << login << QString::fromLatin1(way);
    }
}

void TestLineEdit::upperCaseKeepsTheUndoHistory()
{
    QFETCH(bool, loginField);
    QFETCH(QString, way);
    QLineEdit *edit = m_edit;
    if (loginField) {
        edit = new TLineEditUpper(m_page);
        m_page->layout()->addWidget(edit);
    } else {
        m_edit->setForceUppercase(true);
    }
    edit->setFocus();
    if (way == QLatin1String("typed")) {
        QTest::keyClicks(edit, QStringLiteral("rian"));
    } else if (way == QLatin1String("pasted")) {
        QGuiApplication::clipboard()->setText(QStringLiteral("rian"));
        QTest::keySequence(edit, QKeySequence::Paste);
    } else {
        QInputMethodEvent composed;
        // Text committed by an input method arrives without any key event, so a conversion tied to
        // key presses would miss it.
        composed.setCommitString(QStringLiteral("rian"));
        QApplication::sendEvent(edit, &composed);
    }
    QCOMPARE(edit->text(), QStringLiteral("RIAN"));
    QCOMPARE(edit->cursorPosition(), 4);

    // One undo takes away all four letters, and redo brings them back in upper case. The
    // conversion may therefore neither add an undo step of its own nor use setText, which clears
    // the history.
    QTest::keySequence(edit, QKeySequence::Undo);
    QCOMPARE(edit->text(), QString());
    QTest::keySequence(edit, QKeySequence::Redo);
    QCOMPARE(edit->text(), QStringLiteral("RIAN"));
}

void TestLineEdit::validatorAlwaysAccepts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("accepted: unchanged") << QStringLiteral("AB12") << QStringLiteral("AB12");
    QTest::newRow("rejected: upper-cased") << QStringLiteral("ab12") << QStringLiteral("AB12");
    QTest::newRow("rejected without letters") << QStringLiteral("-?") << QStringLiteral("-?");
    QTest::newRow("empty") << QString() << QString();
}

void TestLineEdit::validatorAlwaysAccepts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Matches capitals and digits only, so both ab12 and -? fail the pattern. Neither is refused:
    // the first is turned into AB12, the second has no letters to change.
    const TUppercaseValidator validator(QRegExp(QStringLiteral("[A-Z0-9]*")), nullptr);
    int position = text.length();
    // validate takes both arguments by reference and may rewrite the text; QFETCH made a local
    // copy, so the row's data stays as it was.
    QCOMPARE(validator.validate(text, position), QValidator::Acceptable);
    QCOMPARE(text, expected);
}

void TestLineEdit::propertiesForDesignerForms()
{
    // setProperty returns true only for a property declared in the class; a misspelt or renamed
    // one would become a dynamic property and return false.
    QVERIFY(m_edit->setProperty("forceUppercase", true));
    QVERIFY(m_edit->setProperty("delayedEditedSignal", true));
    QVERIFY(m_edit->setProperty("selectAllOnFocus", true));
    QVERIFY(m_edit->forceUppercase() && m_edit->delayedEditedSignal() && m_edit->selectAllOnFocus());
    TLineEditUpper upper;
    QVERIFY(upper.setProperty("forceUpper", false));
    QVERIFY(!upper.forceUpper());
}

void TestLineEdit::typedTextLooksLikeUpperCaseText()
{
    m_edit->setForceUppercase(true);
    QTest::keyClicks(m_edit, QStringLiteral("search"));
    m_other->setText(QStringLiteral("SEARCH"));
    m_other->setFocus();
    QTRY_VERIFY(m_other->hasFocus());
    // Now neither field has the focus, so no cursor or focus frame can make the pictures differ.
    m_other->clearFocus();
    // Equal cursor positions keep both texts scrolled alike.
    m_edit->setCursorPosition(0);
    m_other->setCursorPosition(0);
    const WidgetPicture picture(m_page, QStringLiteral("lineedit"));
    QCOMPARE(picture.part(m_edit), picture.part(m_other));
}

KORVEL_TEST_MAIN(TestLineEdit)
#include "tst_lineedit.moc"
