#include "support/personinput.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

constexpr int personInputTickMs = 20;

} // namespace

void onEveryTickUntil(const std::function<bool()> &check, int timeoutMs)
{
    auto *timer = new QTimer;
    timer->setInterval(personInputTickMs);
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, check, timeoutMs] {
        if (check() || clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            delete clock;
        }
    });
    timer->start();
}

void typeIntoLineEdit(QLineEdit *edit, const QString &text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void clickIndicator(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(2, button->height() / 2));
}

void clickListRow(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    if (!item)
        return;
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void clickTableRow(QTableWidget *table, int row)
{
    QTableWidgetItem *item = table->item(row, 0);
    if (!item)
        return;
    table->scrollToItem(item);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(item).center());
}
