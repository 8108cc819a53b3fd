#ifndef STUDENT_INPUTDATERANGE_H
#define STUDENT_INPUTDATERANGE_H

#include "core/korvelform.h"

#include <QDate>

#include <memory>

namespace Ui {
class InputDateRange;
}

// Asks for the From and To dates of a custom date range for one use.
class TInputDateRange : public TKorvelForm
{
    Q_OBJECT

public:
    explicit TInputDateRange(QWidget *parent = nullptr);
    ~TInputDateRange() override;

    // Runs the dialog with both dates preset; on OK writes the chosen dates
    // back and returns true, otherwise leaves them alone.
    static bool execute(QDate &from, QDate &to, QWidget *parent);

    void setDates(const QDate &from, const QDate &to);
    QDate dateFrom() const;
    QDate dateTo() const;

protected:
    void retranslate() override;

private slots:
    void on_buttonBox_accepted();

private:
    std::unique_ptr<Ui::InputDateRange> ui;
};

#endif // STUDENT_INPUTDATERANGE_H
