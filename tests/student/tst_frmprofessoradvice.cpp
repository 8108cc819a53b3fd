#include "student/frmprofessoradvice.h"
#include "support/modalwidget.h"
#include "support/testregistry.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// The advice to change level, run modally and answered by real clicks.
class TestFrmProfessorAdvice : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void returnTakesTheAdvice();
};

void TestFrmProfessorAdvice::answers_data()
{
    QTest::addColumn<bool>("moveUp");
    QTest::addColumn<bool>("allowIgnore");
    QTest::addColumn<bool>("decline");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("buttons");

    const QString up = QStringLiteral("Well Done!");
    const QString down = QStringLiteral("Keep Trying");
    QTest::newRow("up, taken") << true << true << false << up
                               << QStringList{"Next Level!", "No Thanks!"};
    QTest::newRow("up, declined") << true << true << true << up
                                  << QStringList{"Next Level!", "No Thanks!"};
    QTest::newRow("up, must take") << true << false << false << up
                                   << QStringList{"Next Level!"};
    QTest::newRow("down, taken") << false << true << false << down
                                 << QStringList{"Previous Level", "No Thanks!"};
    QTest::newRow("down, declined") << false << true << true << down
                                    << QStringList{"Previous Level", "No Thanks!"};
    QTest::newRow("down, must take") << false << false << false << down
                                     << QStringList{"Previous Level"};
}

void TestFrmProfessorAdvice::answers()
{
    QFETCH(bool, moveUp);
    QFETCH(bool, allowIgnore);
    QFETCH(bool, decline);
    QFETCH(QString, heading);
    QFETCH(QStringList, buttons);

    QWidget parent;
    QStringList shown;
    QString title;
    QString shownHeading;
    bool defaultIsAnswer = false;
    onNextModal<TfrmProfessorAdvice>([&](TfrmProfessorAdvice *form) {
        title = form->windowTitle();
        shownHeading = form->heading()->text();
        for (QPushButton *button : {form->previousButton(), form->nextButton(),
                                    form->declineButton()}) {
            if (button->isVisible())
                shown << button->text();
        }
        QPushButton *answer = moveUp ? form->nextButton() : form->previousButton();
        defaultIsAnswer = answer->isDefault();
        QTest::mouseClick(decline ? form->declineButton() : answer, Qt::LeftButton);
    });
    QCOMPARE(TfrmProfessorAdvice::execute(moveUp, allowIgnore, &parent), !decline);
    QCOMPARE(title, QStringLiteral("The Rarozizod!"));
    QCOMPARE(shownHeading, heading);
    QCOMPARE(shown, buttons);
    QVERIFY(defaultIsAnswer);
}

void TestFrmProfessorAdvice::returnTakesTheAdvice()
{
    QWidget parent;
    onNextModal<TfrmProfessorAdvice>([](TfrmProfessorAdvice *form) {
        QVERIFY(form->teacher()->text().contains(QStringLiteral("move on a level")));
        QTest::keyClick(form, Qt::Key_Return);
    });
    QVERIFY(TfrmProfessorAdvice::execute(true, true, &parent));
}

KORVEL_TEST_MAIN(TestFrmProfessorAdvice)
#include "tst_frmprofessoradvice.moc"
