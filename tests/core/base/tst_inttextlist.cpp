/*
 * Checks an ordered list of number and text pairs, together with two scope guards for blocked
 * signals and for a busy flag. List tests build a small list, change it in place and compare the
 * numbers and texts left over. Guard tests open nested blocks and look at the state after each one
 * closes, because the guards do their work in the destructor. The tests share no state, so they
 * can be reordered freely.
 */
#include "core/base/busyflag.h"
#include "core/base/inttextlist.h"
#include "core/base/signalsblocker.h"
#include "support/testregistry.h"

#include <QAction>
#include <QMenu>
#include <QMetaProperty>
#include <QTest>

class TestIntTextList : public QObject
{
    Q_OBJECT

private slots:
    void lookUps();
    void numberedFillAndNamesIgnoringCase();
    void duplicatesTouchOnlyTheFirst();
    void removeAtOutOfRange();
    void sortIsStableByTextThenValue();
    void fillEdgeCases();
    void actionsDoubleAmpersands();
    void gadgetProperties();
    void signalsBlockerNestsAndRestores();
    void signalsBlockerOutlivedObject();
    void busyGuardNests();
};

void TestIntTextList::lookUps()
{
    const TIntTextList list{{1, QStringLiteral("A")}, {2, QStringLiteral("B")}};
    QCOMPARE(list.nameOf(1), QStringLiteral("A"));
    QCOMPARE(list.nameOf(2), QStringLiteral("B"));
    QVERIFY(list.nameOf(3).isEmpty());
    // Number and position are different things: number 2 sits at index 1. A number that is absent
    // gives -1 here and empty text from nameOf().
    QCOMPARE(list.indexOfNumber(2), 1);
    QCOMPARE(list.indexOfNumber(9), -1);
    // Names are found regardless of case.
    QCOMPARE(list.indexOfName(QStringLiteral("b")), 1);
    QCOMPARE(list.names(), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    QCOMPARE(list.numbers(), QList<int>({1, 2}));
    QCOMPARE(list.numberVector(), QVector<int>({1, 2}));
}

void TestIntTextList::numberedFillAndNamesIgnoringCase()
{
    TIntTextList list;
    // Both ends belong to the range, so 1 to 3 makes three entries.
    list.fillNumbered(1, 3, QStringLiteral("Attempt %1"));
    QCOMPARE(list.names(),
             QStringList({QStringLiteral("Attempt 1"), QStringLiteral("Attempt 2"),
                          QStringLiteral("Attempt 3")}));
    // The second argument is what comes back when the name is not found, as the empty list below
    // shows.
    QCOMPARE(list.numberOf(QStringLiteral("attempt 2"), -1), 2);
    QCOMPARE(TIntTextList().numberOf(QStringLiteral("attempt 2"), -1), -1);
}

void TestIntTextList::duplicatesTouchOnlyTheFirst()
{
    TIntTextList list{{5, QStringLiteral("x")}, {5, QStringLiteral("y")}, {6, QStringLiteral("z")}};
    // Numbers need not be unique. Renaming and removing act on the first match, so y keeps its
    // text and moves to index 0 once the renamed entry is gone.
    list.setName(5, QStringLiteral("renamed"));
    QCOMPARE(list.at(0).text, QStringLiteral("renamed"));
    QCOMPARE(list.at(1).text, QStringLiteral("y"));
    list.removeNumber(5);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).text, QStringLiteral("y"));
    // An unknown number is ignored; setName() does not add an entry for it.
    list.removeNumber(42);
    list.setName(42, QStringLiteral("nothing"));
    QCOMPARE(list.size(), 2);
}

void TestIntTextList::removeAtOutOfRange()
{
    TIntTextList list{{1, QStringLiteral("a")}, {2, QStringLiteral("b")}};
    list.removeAt(-1);
    // size() is one past the last valid index, the nearest wrong value at that end.
    list.removeAt(list.size());
    QCOMPARE(list.size(), 2);
    list.removeAt(0);
    QCOMPARE(list.numbers(), QList<int>({2}));
}

void TestIntTextList::sortIsStableByTextThenValue()
{
    TIntTextList list{{3, QStringLiteral("b")}, {1, QStringLiteral("B")}, {2, QStringLiteral("a")}};
    list.sortByName();
    // b and B compare as equal, and value 1 then goes ahead of 3 although 3 came first in the
    // list. A plain case-sensitive sort would put B before a.
    QCOMPARE(list.numbers(), QList<int>({2, 1, 3}));
    QCOMPARE(list.names(), QStringList({QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("b")}));
}

void TestIntTextList::fillEdgeCases()
{
    TIntTextList list{{9, QStringLiteral("old")}};
    // A first number above the last gives an empty range, but the old entry is still cleared.
    list.fillNumbered(5, 4, QStringLiteral("%1"));
    QVERIFY(list.isEmpty());

    // The lower bound comes first here too; the order of the entries alone is reversed.
    list.fillNumberedDescending(1, 3, QStringLiteral("%1"));
    QCOMPARE(list.numbers(), QList<int>({3, 2, 1}));
    QCOMPARE(list.names(), QStringList({QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));

    // A pattern without %1 is used as it stands, which yields equal texts under different numbers.
    list.fillNumbered(1, 2, QStringLiteral("Same"));
    QCOMPARE(list.names(), QStringList({QStringLiteral("Same"), QStringLiteral("Same")}));
}

void TestIntTextList::actionsDoubleAmpersands()
{
    // The menu becomes the parent of the actions and deletes them, so nothing is freed by hand.
    QMenu menu;
    const TIntTextList list{{4, QStringLiteral("Rock & Roll")}, {8, QStringLiteral("Jazz")}};
    const QList<QAction *> actions = list.toActions(&menu);
    QCOMPARE(actions.size(), 2);
    // Qt reads a single ampersand in an action's text as a mnemonic mark, so it has to be doubled
    // to be shown. Code needing the number should take it from data(), not from the text.
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Rock && Roll"));
    QCOMPARE(actions.at(0)->data().toInt(), 4);
    QCOMPARE(actions.at(1)->parent(), &menu);
    // Shown text keeps one ampersand and no mnemonic.
    QCOMPARE(actions.at(0)->iconText(), QStringLiteral("Rock & Roll"));
}

void TestIntTextList::gadgetProperties()
{
    TIntText pair(3, QStringLiteral("three"));
    const QMetaObject &meta = TIntText::staticMetaObject;
    // Properties are looked up by string, so renaming one compiles but yields an invalid property
    // at run time.
    const QMetaProperty value = meta.property(meta.indexOfProperty("value"));
    const QMetaProperty text = meta.property(meta.indexOfProperty("text"));
    QCOMPARE(value.readOnGadget(&pair).toInt(), 3);
    QVERIFY(text.writeOnGadget(&pair, QStringLiteral("drei")));
    QCOMPARE(pair.text, QStringLiteral("drei"));
}

void TestIntTextList::signalsBlockerNestsAndRestores()
{
    QObject object;
    {
        TSignalsBlocker outer(&object, true);
        QVERIFY(object.signalsBlocked());
        {
            TSignalsBlocker inner(&object, true);
            QVERIFY(object.signalsBlocked());
        }
        QVERIFY(object.signalsBlocked());
        {
            // A guard can also lift the block. When a guard ends it puts back the state it found,
            // which is why signals are blocked again after this block and free only after the
            // outer one.
            TSignalsBlocker unblock(&object, false);
            QVERIFY(!object.signalsBlocked());
        }
        QVERIFY(object.signalsBlocked());
    }
    QVERIFY(!object.signalsBlocked());
}

void TestIntTextList::signalsBlockerOutlivedObject()
{
    auto *object = new QObject;
    // The guard is destroyed at the end of the function, after the object. There is nothing to
    // compare; touching the dead object could crash the run.
    TSignalsBlocker blocker(object, true);
    delete object; // the guard must not touch it any more
}

void TestIntTextList::busyGuardNests()
{
    TBusyFlag flag;
    QVERIFY(!flag.isSet());
    {
        TBusyGuard outer(&flag);
        QVERIFY(flag.isSet());
        {
            TBusyGuard inner(&flag);
            QVERIFY(flag.isSet());
        }
        // The end of the inner guard must not clear the flag while the outer one is alive.
        QVERIFY(flag.isSet());
    }
    QVERIFY(!flag.isSet());
    // A null flag is accepted, both here and when the guard is destroyed.
    TBusyGuard none(nullptr);
}

// QMenu is a widget, so the main function made here has to provide a QApplication.
KORVEL_TEST_MAIN(TestIntTextList)
#include "tst_inttextlist.moc"
