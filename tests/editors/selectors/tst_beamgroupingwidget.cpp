/*
 * Checks how TBeamGroupingWidget turns a time signature and a grouping such as "3,3,2" into runs
 * of unit letters, and how keys change those runs. The widget's defaults come from the global time
 * signature data, so each test calls loadCatalogue before it builds a widget. setTimeSig puts the
 * input in, then editor() gives the runs on screen and grouping() the same groups as numbers. Most
 * checks compare both, so that display and value cannot drift apart.
 */
#include "core/base/taskresult.h"
#include "editors/selectors/beamgroupingwidget.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/timesig.h"
#include "theory/timesigdata.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <memory>

namespace {

// 3/4, whose groupings the rows may change.
constexpr int threeFourNum = 7;
// Passed through the test rows as int, because the data column is declared int.
enum ThreeFour { Kept, NoDefaultMarked };

} // namespace

// The beam grouping field: the unit letters a grouping and a time
// signature give, the fallbacks when a grouping yields no group, and the
// keys that split and join groups.
class TestBeamGroupingWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void groupingShowsAsRuns_data();
    void groupingShowsAsRuns();
    void keysSplitAndJoinGroups_data();
    void keysSplitAndJoinGroups();
    void resetShowsTheDefaultAgain();

private:
    // The seed's catalogue, or with no grouping of 3/4 marked as its
    // default; empty on success.
    QString loadCatalogue(int threeFour = Kept);

    // Opened once and only read by the tests; a changed catalogue comes from a second database.
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestBeamGroupingWidget::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

// Kept loads straight from the shared seed. Any other value edits a separate SeedDatabase and
// loads from that, so the rows that want the plain catalogue still find it in m_seed.
QString TestBeamGroupingWidget::loadCatalogue(int threeFour)
{
    TTaskResult result;
    if (threeFour == Kept)
        return TTimeSigData::load(result, m_seed->database()) ? QString() : result.fullText();
    // Closed on return, so the widgets built afterwards work from what load has already read.
    SeedDatabase changed;
    if (!changed.isValid())
        return changed.errorText();
    // Clears the mark on every grouping of the time signature, so that none is left to serve as
    // its default.
    const QString error = changed.exec(
        QStringLiteral("update C_TIME_SIG_GROUPING set DEFAULT_GROUPING = 0 where TIME_SIG_NUM = %1")
            .arg(threeFourNum));
    if (!error.isEmpty())
        return error;
    if (!TTimeSigData::load(result, changed.database()))
        return result.fullText();
    // Confirms that the update took effect. Otherwise the rows without a default could run against
    // the usual 2,2,2 and fail for a misleading reason.
    return TTimeSigData::timeSigItem(TTimeSigClass::ts34).defaultBeaming().isEmpty()
               ? QString()
               : QStringLiteral("3/4 keeps a default beaming");
}

void TestBeamGroupingWidget::groupingShowsAsRuns_data()
{
    QTest::addColumn<int>("threeFour");
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("grouping");
    using T = TTimeSigClass;
    // An int copy, since the type streamed into a row must match its column.
    const int keep = Kept;
    // A 4/4 bar counts eight Q units, so 4,4 fills it exactly; a 3/4 bar counts six.
    QTest::newRow("4/4 as given") << keep << int(T::ts44) << "4,4" << "QQQQ QQQQ" << "4,4";
    QTest::newRow("4/4 default") << keep << int(T::ts44) << "" << "QQQQ QQQQ" << "4,4";
    QTest::newRow("6/8 default") << keep << int(T::ts68) << "" << "QQQ QQQ" << "3,3";
    QTest::newRow("3/3/2 given") << keep << int(T::ts44) << "3,3,2" << "QQQ QQQ QQ" << "3,3,2";
    QTest::newRow("semiquaver units") << keep << int(T::ts816) << "" << "SSS SSS SS" << "3,3,2";
    // Too short a grouping repeats; its last group is not shortened.
    QTest::newRow("repeated") << keep << int(T::ts44) << "3" << "QQQ QQQ QQQ" << "3,3,3";
    // Too long a grouping stops at the group that reaches the bar.
    QTest::newRow("cut") << keep << int(T::ts44) << "5,5,5" << "QQQQQ QQQQQ" << "5,5";
    // Reading ends at x, so the 2 behind it is lost and the 3 alone repeats: 3, 6, 9, where 9 is
    // the first sum to reach 8.
    QTest::newRow("stops at a bad piece") << keep << int(T::ts44) << "3,x,2" << "QQQ QQQ QQQ"
                                          << "3,3,3";
    QTest::newRow("blanks around pieces") << keep << int(T::ts44) << " 2 , 6" << "QQ QQQQQQ"
                                          << "2,6";
    // A given grouping that yields no group shows the default.
    QTest::newRow("given x") << keep << int(T::ts44) << "x" << "QQQQ QQQQ" << "4,4";
    // A zero ends the reading just as x does. If it were merely skipped, the 3 behind it would
    // repeat and show as 3,3,3.
    QTest::newRow("given 0,3") << keep << int(T::ts44) << "0,3" << "QQQQ QQQQ" << "4,4";
    QTest::newRow("given a comma") << keep << int(T::ts34) << "," << "QQ QQ QQ" << "2,2,2";
    // A time signature without a default beaming shows the bar as one
    // group.
    QTest::newRow("no default marked") << int(NoDefaultMarked) << int(T::ts34) << "" << "QQQQQQ"
                                       << "6";
    QTest::newRow("no default, given x") << int(NoDefaultMarked) << int(T::ts34) << "x"
                                         << "QQQQQQ" << "6";
    // A missing default does not matter when the given grouping yields groups: 4 and 2 fill the
    // six units.
    QTest::newRow("no default, given 4,2") << int(NoDefaultMarked) << int(T::ts34) << "4,2"
                                           << "QQQQ QQ" << "4,2";
}

void TestBeamGroupingWidget::groupingShowsAsRuns()
{
    QFETCH(int, threeFour);
    QFETCH(int, timeSig);
    QFETCH(QString, given);
    QFETCH(QString, shown);
    QFETCH(QString, grouping);
    const QString error = loadCatalogue(threeFour);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    TBeamGroupingWidget widget;
    // Fills the widget with another signature first, so that anything the second call fails to
    // replace would show up in the comparison.
    widget.setTimeSig(TTimeSigClass::ts24, QStringLiteral("1,1,1,1"));
    widget.setTimeSig(timeSig, given);
    QCOMPARE(widget.editor()->toPlainText(), shown);
    QCOMPARE(widget.grouping(), grouping);
}

void TestBeamGroupingWidget::keysSplitAndJoinGroups_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("grouping");
    // Positions count the blanks too: in "QQQQ QQQQ" the blank lies between 4 and 5, and 9 is the
    // end. A space at 2 therefore cuts the first group into 2 and 2.
    QTest::newRow("space splits") << "4,4" << 2 << int(Qt::Key_Space) << "QQ QQ QQQQ" << "2,2,4";
    QTest::newRow("space after a blank") << "4,4" << 5 << int(Qt::Key_Space) << "QQQQ QQQQ"
                                         << "4,4";
    QTest::newRow("space before a blank") << "4,4" << 4 << int(Qt::Key_Space) << "QQQQ QQQQ"
                                          << "4,4";
    // A split at either end of the text would make an empty group, so the key is ignored there.
    QTest::newRow("space at the start") << "4,4" << 0 << int(Qt::Key_Space) << "QQQQ QQQQ"
                                        << "4,4";
    QTest::newRow("space at the end") << "4,4" << 9 << int(Qt::Key_Space) << "QQQQ QQQQ" << "4,4";
    // Delete at 4 and Backspace at 5 remove the same blank, which joins 4 and 4 into 8. Next to a
    // letter both keys do nothing, so the number of units in the bar stays the same.
    QTest::newRow("delete joins") << "4,4" << 4 << int(Qt::Key_Delete) << "QQQQQQQQ" << "8";
    QTest::newRow("delete of a letter") << "4,4" << 3 << int(Qt::Key_Delete) << "QQQQ QQQQ"
                                        << "4,4";
    QTest::newRow("backspace joins") << "4,4" << 5 << int(Qt::Key_Backspace) << "QQQQQQQQ" << "8";
    QTest::newRow("backspace of a letter") << "4,4" << 4 << int(Qt::Key_Backspace) << "QQQQ QQQQ"
                                           << "4,4";
    QTest::newRow("letter typed") << "4,4" << 2 << int(Qt::Key_Q) << "QQQQ QQQQ" << "4,4";
}

void TestBeamGroupingWidget::keysSplitAndJoinGroups()
{
    QFETCH(QString, given);
    QFETCH(int, position);
    QFETCH(int, key);
    QFETCH(QString, shown);
    QFETCH(QString, grouping);
    QVERIFY2(loadCatalogue().isEmpty(), "catalogue");
    TBeamGroupingWidget widget;
    widget.setTimeSig(TTimeSigClass::ts44, given);
    widget.show();
    QPlainTextEdit *editor = widget.editor();
    // The text changes only through the widget's own key handling; a writable editor would also
    // take typed letters.
    QVERIFY(editor->isReadOnly());
    // textCursor returns a copy, so a new position counts only after setTextCursor.
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(position);
    editor->setTextCursor(cursor);
    QTest::keyClick(editor, Qt::Key(key));
    QCOMPARE(editor->toPlainText(), shown);
    QCOMPARE(widget.grouping(), grouping);

    // With text selected the keys change nothing.
    cursor.setPosition(1);
    // Selects from 1 to 3. Without the selection, a space at 3 in "QQQQ QQQQ" would give "QQQ Q
    // QQQQ".
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    QTest::keyClick(editor, Qt::Key_Space);
    QCOMPARE(editor->toPlainText(), shown);
}

void TestBeamGroupingWidget::resetShowsTheDefaultAgain()
{
    QVERIFY2(loadCatalogue().isEmpty(), "catalogue");
    TBeamGroupingWidget widget;
    // One group of 6 fills the 3/4 bar and differs from the default 2,2,2, so keeping it and
    // resetting it can be told apart.
    widget.setTimeSig(TTimeSigClass::ts34, QStringLiteral("6"));
    QCOMPARE(widget.grouping(), QStringLiteral("6"));
    // Retranslating must keep the chosen grouping; only resetToDefault may discard it.
    widget.retranslate();
    QCOMPARE(widget.grouping(), QStringLiteral("6"));
    widget.resetToDefault();
    QCOMPARE(widget.editor()->toPlainText(), QStringLiteral("QQ QQ QQ"));
    QCOMPARE(widget.grouping(), QStringLiteral("2,2,2"));
    // One line, as high as a line edit.
    QVERIFY(widget.editor()->maximumHeight() < 3 * widget.fontMetrics().height());
}

KORVEL_TEST_MAIN(TestBeamGroupingWidget)
#include "tst_beamgroupingwidget.moc"
