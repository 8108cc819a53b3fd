#include "core/base/taskresult.h"
#include "data/session/user.h"
#include "student/pages/schoolmessagewidget.h"
#include "support/seededsession.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

// The student's message grid on a seed copy: the rows, the pop-up text of
// messages not shown yet, and marking them shown so that they pop up once.
class TestSchoolMessageWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void gridAndPopupText();
    void popupsShowOnce();
    void otherApplicationAndUserSeeNothing();
    void unchangedSaveWritesNothing();

private:
    std::unique_ptr<SeededSession> m_seeded;
};

namespace {

constexpr int messagePupil = 1000001;
constexpr int messageOtherPupil = 1000002;
constexpr int messageApplication = 1;

// Four messages to the pupil, newest first: a pop-up with markup in its
// title and text, a pop-up already shown, a plain message, and an untitled
// pop-up.
const char *const messageRows[] = {
    "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM) VALUES (1000001, 'pupil', 1)",
    "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM) VALUES (1000002, 'other', 1)",
    "INSERT INTO G_SCHOOL_MESSAGE (MESSAGE_NUM, MESSAGE_NAME, MESSAGE_TITLE, MESSAGE_TEXT, "
    "MESSAGE_CREATED_UTC, DELIVER_TYPE, SHOW_POPUP) VALUES (1000001, 'm1', 'Concert <Friday>', "
    "'Bring A & B' || ASCII_CHAR(10) || 'and C', '2026-01-04 10:00:00', 0, 1)",
    "INSERT INTO G_SCHOOL_MESSAGE (MESSAGE_NUM, MESSAGE_NAME, MESSAGE_TITLE, MESSAGE_TEXT, "
    "MESSAGE_CREATED_UTC, DELIVER_TYPE, SHOW_POPUP) VALUES (1000002, 'm2', 'Seen', 'Old news', "
    "'2026-01-03 10:00:00', 0, 1)",
    "INSERT INTO G_SCHOOL_MESSAGE (MESSAGE_NUM, MESSAGE_NAME, MESSAGE_TITLE, MESSAGE_TEXT, "
    "MESSAGE_CREATED_UTC, DELIVER_TYPE, SHOW_POPUP) VALUES (1000003, 'm3', 'Plain', 'No pop-up', "
    "'2026-01-02 10:00:00', 0, 0)",
    "INSERT INTO G_SCHOOL_MESSAGE (MESSAGE_NUM, MESSAGE_NAME, MESSAGE_TITLE, MESSAGE_TEXT, "
    "MESSAGE_CREATED_UTC, DELIVER_TYPE, SHOW_POPUP) VALUES (1000004, 'm4', '', 'Second', "
    "'2026-01-01 10:00:00', 0, 1)",
    "INSERT INTO G_SCHOOL_MESSAGE_APP (MESSAGE_NUM, APP_NUM) VALUES (1000001, 1)",
    "INSERT INTO G_SCHOOL_MESSAGE_APP (MESSAGE_NUM, APP_NUM) VALUES (1000002, 1)",
    "INSERT INTO G_SCHOOL_MESSAGE_APP (MESSAGE_NUM, APP_NUM) VALUES (1000003, 1)",
    "INSERT INTO G_SCHOOL_MESSAGE_APP (MESSAGE_NUM, APP_NUM) VALUES (1000004, 1)",
    "INSERT INTO G_USER_MESSAGE (USER_NUM, MESSAGE_NUM, MESSAGE_VIEWED_UTC) "
    "VALUES (1000001, 1000001, NULL)",
    "INSERT INTO G_USER_MESSAGE (USER_NUM, MESSAGE_NUM, MESSAGE_VIEWED_UTC) "
    "VALUES (1000001, 1000002, '2026-01-03 12:00:00')",
    "INSERT INTO G_USER_MESSAGE (USER_NUM, MESSAGE_NUM, MESSAGE_VIEWED_UTC) "
    "VALUES (1000001, 1000003, NULL)",
    "INSERT INTO G_USER_MESSAGE (USER_NUM, MESSAGE_NUM, MESSAGE_VIEWED_UTC) "
    "VALUES (1000001, 1000004, NULL)",
};

const QString firstPopup = QStringLiteral("<h2>Concert &lt;Friday&gt;</h2>"
                                          "<p>Bring A &amp; B<br/>and C</p>");

void logIn(SeededSession &seeded, int userNum)
{
    TUser user;
    user.USER_NUM = userNum;
    seeded.session().setCurrentUser(user, false, false);
}

} // namespace

void TestSchoolMessageWidget::init()
{
    m_seeded = std::make_unique<SeededSession>();
    QVERIFY2(m_seeded->isValid(), qPrintable(m_seeded->errorText()));
    for (const char *sql : messageRows)
        QCOMPARE(m_seeded->main().exec(QLatin1String(sql)), QString());
    logIn(*m_seeded, messagePupil);
}

void TestSchoolMessageWidget::cleanup()
{
    m_seeded.reset();
}

void TestSchoolMessageWidget::gridAndPopupText()
{
    TSchoolMessageWidget widget;
    TTaskResult result;
    QString popup;
    QVERIFY2(widget.readMessages(result, m_seeded->session(), messageApplication, popup),
             qPrintable(result.fullText()));
    QVERIFY(widget.hasRows());
    QCOMPARE(widget.rowCount(), 4);
    QStringList titles;
    for (int row = 0; row < widget.rowCount(); ++row)
        titles << widget.item(row, TSchoolMessageWidget::TitleColumn)->text();
    QCOMPARE(titles, (QStringList{"Concert <Friday>", "Seen", "Plain", ""}));
    QCOMPARE(widget.item(1, TSchoolMessageWidget::TextColumn)->text(), QStringLiteral("Old news"));
    QCOMPARE(popup, firstPopup + QStringLiteral("<br/><p>Second</p>"));
}

void TestSchoolMessageWidget::popupsShowOnce()
{
    TTaskResult result;
    {
        TSchoolMessageWidget widget;
        QString popup;
        QVERIFY(widget.readMessages(result, m_seeded->session(), messageApplication, popup));
        QVERIFY(!popup.isEmpty());
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        QVERIFY2(widget.markPopupsShown(result), qPrintable(result.fullText()));
        const QDateTime shown = m_seeded->value(QStringLiteral(
            "select MESSAGE_VIEWED_UTC from G_USER_MESSAGE where MESSAGE_NUM = 1000004"))
                                    .toDateTime();
        QVERIFY(shown.isValid());
        QVERIFY(QDateTime(shown.date(), shown.time(), Qt::UTC) >= before);
    }
    QCOMPARE(m_seeded->value(QStringLiteral("select count(*) from G_USER_MESSAGE "
                                            "where MESSAGE_VIEWED_UTC is null")).toInt(),
             1);
    QCOMPARE(m_seeded->value(QStringLiteral("select cast(MESSAGE_VIEWED_UTC as varchar(30)) "
                                            "from G_USER_MESSAGE where MESSAGE_NUM = 1000002"))
                 .toString(),
             QStringLiteral("2026-01-03 12:00:00.0000"));

    // Read again, nothing pops up; the rows are all still listed.
    TSchoolMessageWidget again;
    QString popup;
    QVERIFY(again.readMessages(result, m_seeded->session(), messageApplication, popup));
    QCOMPARE(popup, QString());
    QCOMPARE(again.rowCount(), 4);
}

void TestSchoolMessageWidget::otherApplicationAndUserSeeNothing()
{
    TSchoolMessageWidget widget;
    TTaskResult result;
    QString popup;
    QVERIFY(widget.readMessages(result, m_seeded->session(), 2, popup));
    QVERIFY(!widget.hasRows());
    QCOMPARE(popup, QString());

    logIn(*m_seeded, messageOtherPupil);
    QVERIFY(widget.readMessages(result, m_seeded->session(), messageApplication, popup));
    QVERIFY(!widget.hasRows());
    QVERIFY(widget.markPopupsShown(result));
}

void TestSchoolMessageWidget::unchangedSaveWritesNothing()
{
    // Never read: no connection to write on, so success means no write was tried.
    TSchoolMessageWidget unread;
    TTaskResult result;
    QVERIFY2(unread.saveMessages(result), qPrintable(result.fullText()));

    TSchoolMessageWidget widget;
    QString popup;
    QVERIFY(widget.readMessages(result, m_seeded->session(), messageApplication, popup));
    QVERIFY2(widget.saveMessages(result), qPrintable(result.fullText()));
    QCOMPARE(m_seeded->value(QStringLiteral("select count(*) from G_USER_MESSAGE "
                                            "where MESSAGE_VIEWED_UTC is null")).toInt(),
             3);
}

KORVEL_TEST_MAIN(TestSchoolMessageWidget)
#include "tst_schoolmessagewidget.moc"
